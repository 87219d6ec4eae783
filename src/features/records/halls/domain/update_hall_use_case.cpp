/*
 * Hands the changed hall straight to the repository's updateHall and returns its Result unchanged,
 * with no checks of its own.
 */
#include "features/records/halls/domain/update_hall_use_case.h"

#include "features/records/halls/domain/hall_admin_repository.h"

UpdateHallUseCase::UpdateHallUseCase(std::shared_ptr<HallAdminRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<HallManagement> UpdateHallUseCase::call(const HallManagement& params) const
{
    return m_repository->updateHall(params);
}
