#pragma once

#include <memory>
#include <vector>

#include "core/result.h"
#include "features/reports/domain/report_params.h"
#include "features/reports/domain/reports_repository.h"

// The seat ranges of one day's exams, hall by hall.
class GetDailyHallUtilizationUseCase {
public:
    explicit GetDailyHallUtilizationUseCase(std::shared_ptr<ReportsRepository> repository);

    [[nodiscard]] Result<std::vector<HallUtilizationItem>> call(const DailyHallUtilizationParams& params) const;

private:
    std::shared_ptr<ReportsRepository> m_repository;
};
