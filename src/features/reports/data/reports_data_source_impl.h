#pragma once

#include <memory>

#include "features/reports/data/reports_data_source.h"

class DatabaseHandle;

// Reads a query's exams, then their counts by college, then the seat ranges of all of them in one
// read, then those ranges' figures by hall, then the halls and the colleges, each only when asked
// for; statements come from the table descriptors and rows are read as the tables' typed rows. The
// movement report reads only the columns it shows, each exam joined to its ranges in one read.
class ReportsDataSourceImpl : public ReportsDataSource {
public:
    explicit ReportsDataSourceImpl(std::shared_ptr<DatabaseHandle> handle);

    [[nodiscard]] ReportSourceRows getUsageStatistics(const UsageStatisticsFilter& filter,
                                                      const ReportReads& reads) override;
    [[nodiscard]] MovementSourceRows getStudentMovementData(const QDate& startDate, const QDate& endDate) override;

private:
    std::shared_ptr<DatabaseHandle> m_handle;
};
