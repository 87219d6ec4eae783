/*
 * Turns the data source's stored rows into report results. Each table report passes a filter and
 * its StatisticsReport, whose reads pick the tables and whose itemsOf builds the items. The
 * movement report uses its own read and builder. Every call runs under reportRules and returns a
 * Result.
 */
#include "features/reports/data/reports_repository_impl.h"

#include "core/guarded.h"
#include "features/reports/data/student_movement_builder.h"

namespace {

// The only failure rule these reports use; the data source's queries throw ServerException.
constexpr FailureRule reportRules[] = {serverFailureRule};

} // namespace

ReportsRepositoryImpl::ReportsRepositoryImpl(std::shared_ptr<ReportsDataSource> dataSource)
    : m_dataSource(std::move(dataSource))
{
}

template <class Item>
Result<std::vector<Item>> ReportsRepositoryImpl::statistics(const UsageStatisticsFilter& filter,
                                                            const StatisticsReport<Item>& report)
{
    // Reads only the tables report.reads asks for, then itemsOf computes the items from those
    // rows; both steps run inside guarded.
    return guarded(reportRules, [&] { return report.itemsOf(m_dataSource->getUsageStatistics(filter, report.reads)); });
}

Result<std::vector<HallUtilizationItem>>
ReportsRepositoryImpl::getDailyHallUtilization(const QDate& date, const std::optional<QString>& collegeId)
{
    // The same start and end date give one day's exams. An absent or empty college id matches
    // every college.
    return statistics({.startDate = date, .endDate = date, .collegeId = collegeId}, hallUtilizationReport);
}

Result<std::vector<HallAnalyticsItem>> ReportsRepositoryImpl::getHallAnalytics(const std::optional<QDate>& startDate,
                                                                               const std::optional<QDate>& endDate,
                                                                               const std::optional<QString>& collegeId)
{
    return statistics({.startDate = startDate, .endDate = endDate, .collegeId = collegeId}, hallAnalyticsReport);
}

Result<std::vector<CollegeDistributionItem>>
ReportsRepositoryImpl::getCollegeDistribution(const std::optional<QDate>& startDate,
                                              const std::optional<QDate>& endDate)
{
    return statistics({.startDate = startDate, .endDate = endDate}, collegeDistributionReport);
}

Result<std::vector<EExamStatItem>> ReportsRepositoryImpl::getEExamStats(const std::optional<QDate>& startDate,
                                                                        const std::optional<QDate>& endDate,
                                                                        const std::optional<QStringList>& collegeIds)
{
    // Only the id list is set, so an absent or empty list matches every college; absent dates
    // leave that side open.
    return statistics({.startDate = startDate, .endDate = endDate, .collegeIds = collegeIds}, eExamStatsReport);
}

Result<StudentMovementReport> ReportsRepositoryImpl::getStudentMovementReport(const QDate& startDate,
                                                                              const QDate& endDate)
{
    return guarded(reportRules, [&] {
        return buildStudentMovementReport(m_dataSource->getStudentMovementData(startDate, endDate));
    });
}
