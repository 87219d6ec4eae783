/*
 * Get-halls use case; ignores its params and returns the repository's getHalls.
 */
#include "features/records/halls/domain/get_halls_use_case.h"

#include "features/records/halls/domain/hall_admin_repository.h"

GetHallsUseCase::GetHallsUseCase(std::shared_ptr<HallAdminRepository> repository) : m_repository(std::move(repository))
{
}

Result<std::vector<HallManagement>> GetHallsUseCase::call(const NoParams&) const
{
    return m_repository->getHalls();
}
