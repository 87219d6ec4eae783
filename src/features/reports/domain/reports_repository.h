/*
 * Declares the interface the report use cases call after their permission check, so
 * implementations compute without checking roles. Each method's Result carries either the rows or
 * a failure.
 */
#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QStringList>

#include "core/result.h"
#include "features/reports/domain/report_rows.h"
#include "features/reports/domain/student_movement_report.h"

// The five reports, computed on demand from the stored exams; failures come back as values.
class ReportsRepository {
public:
    // Virtual so an implementation held through a shared_ptr<ReportsRepository> is destroyed as
    // its own type.
    virtual ~ReportsRepository() = default;

    [[nodiscard]] virtual Result<std::vector<HallUtilizationItem>>
    getDailyHallUtilization(const QDate& date, const std::optional<QString>& collegeId) = 0;
    [[nodiscard]] virtual Result<std::vector<HallAnalyticsItem>>
    getHallAnalytics(const std::optional<QDate>& startDate, const std::optional<QDate>& endDate,
                     const std::optional<QString>& collegeId) = 0;
    [[nodiscard]] virtual Result<std::vector<CollegeDistributionItem>>
    getCollegeDistribution(const std::optional<QDate>& startDate, const std::optional<QDate>& endDate) = 0;
    [[nodiscard]] virtual Result<std::vector<EExamStatItem>>
    getEExamStats(const std::optional<QDate>& startDate, const std::optional<QDate>& endDate,
                  const std::optional<QStringList>& collegeIds) = 0;
    // Both dates are required here. The use case calls this only after rejecting an end before the
    // start or a span above 31 days.
    [[nodiscard]] virtual Result<StudentMovementReport> getStudentMovementReport(const QDate& startDate,
                                                                                 const QDate& endDate) = 0;
};
