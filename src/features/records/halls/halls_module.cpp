/*
 * Registers the halls feature's objects with the service locator. Each call names the type, the
 * type built, and then the services passed to its constructor in parameter order.
 */
#include "features/records/halls/halls_module.h"

#include "core/identifiers.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/records/halls/data/hall_section_ds.h"
#include "features/records/halls/domain/add_hall_use_case.h"
#include "features/records/halls/domain/delete_hall_use_case.h"
#include "features/records/halls/domain/get_halls_use_case.h"
#include "features/records/halls/domain/hall_admin_repository.h"
#include "features/records/halls/domain/update_hall_use_case.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"

void registerHallsModule(ServiceLocator& services)
{
    // HallManagementCubit takes the four use cases in exactly this order: get, add, update,
    // delete.
    services.registerFactoryBuilt<HallManagementCubit, HallManagementCubit, GetHallsUseCase, AddHallUseCase,
                                  UpdateHallUseCase, DeleteHallUseCase>();
    // All four use cases are built over the same registered HallAdminRepository type.
    services.registerLazyBuilt<GetHallsUseCase, GetHallsUseCase, HallAdminRepository>();
    services.registerLazyBuilt<AddHallUseCase, AddHallUseCase, HallAdminRepository>();
    services.registerLazyBuilt<UpdateHallUseCase, UpdateHallUseCase, HallAdminRepository>();
    services.registerLazyBuilt<DeleteHallUseCase, DeleteHallUseCase, HallAdminRepository>();
    services.registerFactoryBuilt<HallSectionsCubit, HallSectionsCubit, HallSectionDS>();
    // The sections data source is built from the database handle and the id generator,
    // independently of the hall repository.
    services.registerLazyBuilt<HallSectionDS, HallSectionDS, DatabaseHandle, UuidGenerator>();
}
