/*
 * Builds one LocalDatabase on the given connection, wraps it in a DatabaseHandle, and seeds
 * defaults through that handle before the locator gets it.
 */
#include "database/database_module.h"

#include "core/service_locator.h"
#include "database/database_handle.h"
#include "database/seed_defaults.h"

void registerDatabase(ServiceLocator& services, std::unique_ptr<DatabaseConnection> connection)
{
    auto database = std::make_shared<DatabaseHandle>(std::make_shared<LocalDatabase>(std::move(connection)));
    seedDefaults(database->db());
    services.registerInstance<DatabaseHandle>(std::move(database));
}
