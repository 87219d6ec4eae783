/*
 * Lets a permitted user fetch per-hall analytics over optional dates and one optional college. A
 * refused role gets the permission failure without any repository call.
 */
#include "features/reports/domain/get_hall_analytics_use_case.h"

#include "features/reports/domain/report_permission.h"

GetHallAnalyticsUseCase::GetHallAnalyticsUseCase(std::shared_ptr<ReportsRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<std::vector<HallAnalyticsItem>> GetHallAnalyticsUseCase::call(const HallAnalyticsParams& params) const
{
    return permittedReport(params.user, [&] {
        return m_repository->getHallAnalytics(params.startDate, params.endDate, params.collegeId);
    });
}
