/*
 * Registers the college, user and hall modules, then makes the three per-feature repository
 * interfaces resolve to one lazily built AdminRepository. That repository is built over one
 * AdminDataSource, which takes the database, the UUID generator and the local user service.
 */
#include "features/admin/admin_module.h"

#include "core/identifiers.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/accounts/accounts_module.h"
#include "features/accounts/data/local_user_service.h"
#include "features/admin/data/admin_data_source_impl.h"
#include "features/admin/data/admin_repository_impl.h"
#include "features/records/colleges/colleges_module.h"
#include "features/records/halls/halls_module.h"

namespace {

// Each half's use cases ask for their half; the one AdminRepository serves them all.
template <class... Halves> void serveHalves(ServiceLocator& services)
{
    (services.registerLazySingleton<Halves>([&services] { return services.get<AdminRepository>(); }), ...);
}

} // namespace

void registerAdminModule(ServiceLocator& services)
{
    registerCollegeAdminModule(services);
    registerUserAdministration(services);
    registerHallsModule(services);
    // These lambdas call get<AdminRepository>() only when a half is first requested, so
    // AdminRepository can be registered on the next line.
    serveHalves<CollegeAdminRepository, UserAdminRepository, HallAdminRepository>(services);
    services.registerLazyBuilt<AdminRepository, AdminRepositoryImpl, AdminDataSource>();
    services.registerLazyBuilt<AdminDataSource, AdminDataSourceImpl, DatabaseHandle, UuidGenerator, LocalUserService>();
}
