/*
 * Delete-hall use case; passes the params' id to the repository's deleteHall.
 */
#include "features/records/halls/domain/delete_hall_use_case.h"

#include "features/records/halls/domain/hall_admin_repository.h"

DeleteHallUseCase::DeleteHallUseCase(std::shared_ptr<HallAdminRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<void> DeleteHallUseCase::call(const DeleteHallParams& params) const
{
    return m_repository->deleteHall(params.id);
}
