/*
 * Declares the use case that holds a shared repository and, through call, checks the user's role
 * before asking it for per-college course and student counts.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/result.h"
#include "features/reports/domain/report_params.h"
#include "features/reports/domain/reports_repository.h"

// Each college's courses examined and students over a period.
class GetEExamStatsUseCase {
public:
    explicit GetEExamStatsUseCase(std::shared_ptr<ReportsRepository> repository);

    [[nodiscard]] Result<std::vector<EExamStatItem>> call(const EExamStatsParams& params) const;

private:
    std::shared_ptr<ReportsRepository> m_repository;
};
