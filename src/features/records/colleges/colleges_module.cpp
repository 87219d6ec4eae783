/*
 * Registers the colleges types with the service locator in two groups. The lookup group wires the
 * read-only repository over its data source over the database handle. The admin group wires the
 * management cubit and its five use cases, each use case built over whatever
 * CollegeAdminRepository the locator holds.
 */
#include "features/records/colleges/colleges_module.h"

#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/records/colleges/data/college_data_source_impl.h"
#include "features/records/colleges/data/college_repository_impl.h"
#include "features/records/colleges/domain/add_college_use_case.h"
#include "features/records/colleges/domain/delete_college_use_case.h"
#include "features/records/colleges/domain/get_colleges_use_case.h"
#include "features/records/colleges/domain/update_college_use_case.h"
#include "features/records/colleges/domain/watch_colleges_use_case.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"

void registerCollegeLookupModule(ServiceLocator& services)
{
    // The repository is registered ahead of the data source it is built from; both registrations
    // are lazy.
    services.registerLazyBuilt<CollegeRepository, CollegeRepositoryImpl, CollegeDataSource>();
    services.registerLazyBuilt<CollegeDataSource, CollegeDataSourceImpl, DatabaseHandle>();
}

void registerCollegeAdminModule(ServiceLocator& services)
{
    // The cubit is registered as a factory, unlike the lazily built use cases, and takes all five
    // use cases in its constructor.
    services
        .registerFactoryBuilt<CollegeManagementCubit, CollegeManagementCubit, GetCollegesUseCase, WatchCollegesUseCase,
                              AddCollegeUseCase, UpdateCollegeUseCase, DeleteCollegeUseCase>();
    services.registerLazyBuilt<GetCollegesUseCase, GetCollegesUseCase, CollegeAdminRepository>();
    services.registerLazyBuilt<WatchCollegesUseCase, WatchCollegesUseCase, CollegeAdminRepository>();
    services.registerLazyBuilt<AddCollegeUseCase, AddCollegeUseCase, CollegeAdminRepository>();
    services.registerLazyBuilt<UpdateCollegeUseCase, UpdateCollegeUseCase, CollegeAdminRepository>();
    services.registerLazyBuilt<DeleteCollegeUseCase, DeleteCollegeUseCase, CollegeAdminRepository>();
}
