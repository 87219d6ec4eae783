/*
 * Add-hall use case; passes the hall straight to the repository's addHall.
 */
#include "features/records/halls/domain/add_hall_use_case.h"

#include "features/records/halls/domain/hall_admin_repository.h"

AddHallUseCase::AddHallUseCase(std::shared_ptr<HallAdminRepository> repository) : m_repository(std::move(repository)) {}

Result<HallManagement> AddHallUseCase::call(const HallManagement& params) const
{
    return m_repository->addHall(params);
}
