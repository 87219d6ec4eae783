/*
 * Passes a new college straight to the administration repository's addCollege; the checks and the
 * stored result come from the repository.
 */
#include "features/records/colleges/domain/add_college_use_case.h"

AddCollegeUseCase::AddCollegeUseCase(std::shared_ptr<CollegeAdminRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<CollegeManagement> AddCollegeUseCase::call(const CollegeManagement& college) const
{
    return m_repository->addCollege(college);
}
