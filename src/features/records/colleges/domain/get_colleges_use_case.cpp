/*
 * Reads the counted college list once from the administration repository; the params are ignored.
 */
#include "features/records/colleges/domain/get_colleges_use_case.h"

GetCollegesUseCase::GetCollegesUseCase(std::shared_ptr<CollegeAdminRepository> repository)
    : m_repository(std::move(repository))
{
}

CollegeListResult GetCollegesUseCase::call(const NoParams&) const
{
    return m_repository->getColleges();
}
