/*
 * Lets a permitted user fetch the college distribution for an optional date range. permittedReport
 * checks the role first, so a refused user never reaches the repository.
 */
#include "features/reports/domain/get_college_distribution_use_case.h"

#include "features/reports/domain/report_permission.h"

GetCollegeDistributionUseCase::GetCollegeDistributionUseCase(std::shared_ptr<ReportsRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<std::vector<CollegeDistributionItem>>
GetCollegeDistributionUseCase::call(const CollegeDistributionParams& params) const
{
    return permittedReport(params.user,
                           [&] { return m_repository->getCollegeDistribution(params.startDate, params.endDate); });
}
