#pragma once

#include <memory>

#include "core/result.h"
#include "features/reports/domain/report_params.h"
#include "features/reports/domain/reports_repository.h"

// The students' movement over a range of at most 32 calendar days.
class GetStudentMovementReportUseCase {
public:
    // The largest difference of the range's first and last day the report accepts.
    static constexpr int maximumDaySpan = 31;

    explicit GetStudentMovementReportUseCase(std::shared_ptr<ReportsRepository> repository);

    [[nodiscard]] Result<StudentMovementReport> call(const StudentMovementParams& params) const;

private:
    std::shared_ptr<ReportsRepository> m_repository;
};
