/*
 * Declares the repository that answers each report request through one shared ReportsDataSource
 * and wraps every answer in a Result. The four table reports share the statistics template and
 * differ only in the filter and report description they pass. The movement report makes its own
 * data source call.
 */
#pragma once

#include <memory>

#include "features/reports/data/reports_data_source.h"
#include "features/reports/domain/reports_repository.h"

// Each table report reads the tables it needs and computes only its own rows; the movement
// report is built from its own read.
class ReportsRepositoryImpl : public ReportsRepository {
public:
    explicit ReportsRepositoryImpl(std::shared_ptr<ReportsDataSource> dataSource);

    [[nodiscard]] Result<std::vector<HallUtilizationItem>>
    getDailyHallUtilization(const QDate& date, const std::optional<QString>& collegeId) override;
    [[nodiscard]] Result<std::vector<HallAnalyticsItem>>
    getHallAnalytics(const std::optional<QDate>& startDate, const std::optional<QDate>& endDate,
                     const std::optional<QString>& collegeId) override;
    [[nodiscard]] Result<std::vector<CollegeDistributionItem>>
    getCollegeDistribution(const std::optional<QDate>& startDate, const std::optional<QDate>& endDate) override;
    [[nodiscard]] Result<std::vector<EExamStatItem>>
    getEExamStats(const std::optional<QDate>& startDate, const std::optional<QDate>& endDate,
                  const std::optional<QStringList>& collegeIds) override;
    [[nodiscard]] Result<StudentMovementReport> getStudentMovementReport(const QDate& startDate,
                                                                         const QDate& endDate) override;

private:
    // Sends the filter and report.reads to one getUsageStatistics call and maps the rows with
    // report.itemsOf.
    template <class Item>
    [[nodiscard]] Result<std::vector<Item>> statistics(const UsageStatisticsFilter& filter,
                                                       const StatisticsReport<Item>& report);

    // Every report call goes through this one source, shared with its other holders.
    std::shared_ptr<ReportsDataSource> m_dataSource;
};
