#pragma once

#include <QDate>

#include "features/reports/data/movement_source_rows.h"
#include "features/reports/data/report_source_rows.h"
#include "features/reports/data/usage_statistics.h"

// The report queries over the stored exams; nothing is written and nothing is cached. Both
// throw ServerException.
class ReportsDataSource {
public:
    virtual ~ReportsDataSource() = default;

    // The tables a statistics report reads, of the exams the filter matches in storage order.
    [[nodiscard]] virtual ReportSourceRows getUsageStatistics(const UsageStatisticsFilter& filter,
                                                              const ReportReads& reads) = 0;
    // The exams of the days from start to end (both included) by day, with their seat ranges,
    // every hall and every college: the columns the movement report shows.
    [[nodiscard]] virtual MovementSourceRows getStudentMovementData(const QDate& startDate, const QDate& endDate) = 0;
};
