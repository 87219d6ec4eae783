/*
 * Lets a permitted user fetch one day's hall utilization, optionally for one college. The role
 * check in permittedReport runs before the repository and stops the call on refusal.
 */
#include "features/reports/domain/get_daily_hall_utilization_use_case.h"

#include "features/reports/domain/report_permission.h"

GetDailyHallUtilizationUseCase::GetDailyHallUtilizationUseCase(std::shared_ptr<ReportsRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<std::vector<HallUtilizationItem>>
GetDailyHallUtilizationUseCase::call(const DailyHallUtilizationParams& params) const
{
    return permittedReport(params.user,
                           [&] { return m_repository->getDailyHallUtilization(params.date, params.collegeId); });
}
