#pragma once

#include <memory>
#include <vector>

#include "core/result.h"
#include "features/reports/domain/report_params.h"
#include "features/reports/domain/reports_repository.h"

// Every hall's exams, students and average occupancy over a period.
class GetHallAnalyticsUseCase {
public:
    explicit GetHallAnalyticsUseCase(std::shared_ptr<ReportsRepository> repository);

    [[nodiscard]] Result<std::vector<HallAnalyticsItem>> call(const HallAnalyticsParams& params) const;

private:
    std::shared_ptr<ReportsRepository> m_repository;
};
