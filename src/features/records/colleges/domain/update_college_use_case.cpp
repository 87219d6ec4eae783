/*
 * Hands a renamed college to the repository's updateCollege and returns that Result unchanged.
 */
#include "features/records/colleges/domain/update_college_use_case.h"

UpdateCollegeUseCase::UpdateCollegeUseCase(std::shared_ptr<CollegeAdminRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<CollegeManagement> UpdateCollegeUseCase::call(const CollegeManagement& college) const
{
    return m_repository->updateCollege(college);
}
