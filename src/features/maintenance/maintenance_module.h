#pragma once

#include "features/maintenance/data/local_backup_service.h"

class ServiceLocator;

// The backup service (its restore re-checks the signed-in user) and the update service (over the
// registered installer starter and process exit), lazy singletons of the core group; tests give
// their own backup folders.
void registerMaintenanceCoreServices(ServiceLocator& services,
                                     BackupLocations backupLocations = BackupLocations::system());
// The backup, settings and branding pages' holders, the overview's silent update check and the
// health card's holder, factories; the health check's service, a lazy singleton.
void registerMaintenanceModule(ServiceLocator& services);
