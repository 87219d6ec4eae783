#pragma once

#include <memory>
#include <vector>

#include "core/result.h"
#include "features/reports/domain/report_params.h"
#include "features/reports/domain/reports_repository.h"

// Each college's exams, students and share of all exams over a period.
class GetCollegeDistributionUseCase {
public:
    explicit GetCollegeDistributionUseCase(std::shared_ptr<ReportsRepository> repository);

    [[nodiscard]] Result<std::vector<CollegeDistributionItem>> call(const CollegeDistributionParams& params) const;

private:
    std::shared_ptr<ReportsRepository> m_repository;
};
