/*
 * Lets a permitted user fetch the per-college exam statistics over optional dates and colleges,
 * once permittedReport has checked the role.
 */
#include "features/reports/domain/get_e_exam_stats_use_case.h"

#include "features/reports/domain/report_permission.h"

GetEExamStatsUseCase::GetEExamStatsUseCase(std::shared_ptr<ReportsRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<std::vector<EExamStatItem>> GetEExamStatsUseCase::call(const EExamStatsParams& params) const
{
    return permittedReport(
        params.user, [&] { return m_repository->getEExamStats(params.startDate, params.endDate, params.collegeIds); });
}
