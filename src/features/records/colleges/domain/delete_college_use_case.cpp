/*
 * Forwards the id in its params to the repository's deleteCollege and returns that refusal or
 * success unchanged.
 */
#include "features/records/colleges/domain/delete_college_use_case.h"

DeleteCollegeUseCase::DeleteCollegeUseCase(std::shared_ptr<CollegeAdminRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<void> DeleteCollegeUseCase::call(const DeleteCollegeParams& params) const
{
    return m_repository->deleteCollege(params.id);
}
