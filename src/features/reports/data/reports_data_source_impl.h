#pragma once

#include <memory>

#include "features/reports/data/reports_data_source.h"

class DatabaseHandle;

// Reads each query's exams, then the seat ranges of all of them in one read, then the halls and
// the colleges.
class ReportsDataSourceImpl : public ReportsDataSource {
public:
    explicit ReportsDataSourceImpl(std::shared_ptr<DatabaseHandle> handle);

    [[nodiscard]] UsageStatistics getUsageStatistics(const UsageStatisticsFilter& filter) override;
    [[nodiscard]] ReportSourceRows getStudentMovementData(const QDate& startDate, const QDate& endDate) override;

private:
    std::shared_ptr<DatabaseHandle> m_handle;
};
