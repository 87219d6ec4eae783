/*
 * Wires the maintenance feature into the service locator in two groups. The core group registers
 * the local backup, Drive backup and update services as lazy singletons, each built from its
 * settings and from services already in the locator. The module group registers the page holders,
 * whose constructors take those core services as arguments. Nothing is built while registering:
 * every settings read and every get runs inside a lambda, at the first request for that service.
 */
#include "features/maintenance/maintenance_module.h"

#include "core/app_config.h"
#include "core/export/branding_service.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/maintenance/data/google_drive_backup_service.h"
#include "features/maintenance/data/system_health_service.h"
#include "features/maintenance/data/update_service.h"
#include "features/maintenance/presentation/state/backup_page_cubit.h"
#include "features/maintenance/presentation/state/branding_page_cubit.h"
#include "features/maintenance/presentation/state/settings_page_cubit.h"
#include "features/maintenance/presentation/state/silent_update_check_cubit.h"
#include "features/maintenance/presentation/state/system_health_cubit.h"
#include "platform/data_protector.h"
#include "platform/external_launcher.h"
#include "platform/installer_starter.h"
#include "platform/logo_reader.h"
#include "platform/process_exit.h"

void registerMaintenanceCoreServices(ServiceLocator& services, BackupLocations backupLocations)
{
    // services is captured by reference, so the locator must outlive the first request that builds
    // this service; backupLocations is copied into the lambda.
    services.registerLazySingleton<LocalBackupService>([&services, backupLocations] {
        auto backups = std::make_shared<LocalBackupService>(services.get<DatabaseHandle>(), backupLocations);
        // The signal is connected once, when the backup service is first built, so every restore
        // through this singleton reaches the auth service.
        QObject::connect(backups.get(), &LocalBackupService::databaseRestored, services.get<LocalAuthService>().get(),
                         &LocalAuthService::recheckCurrentUser);
        return backups;
    });
    services.registerLazySingleton<GoogleDriveBackupService>([&services] {
        // DriveSettings::fromConfig runs at the first request, not at registration, so
        // configuration read before then is what counts.
        return std::make_shared<GoogleDriveBackupService>(DriveSettings::fromConfig(), services.get<PreferencesStore>(),
                                                          services.get<DataProtector>(),
                                                          services.get<ExternalLauncher>());
    });
    services.registerLazySingleton<UpdateService>([&services] {
        // AppConfig::appVersion is handed over as the running version that the settings page later
        // shows.
        return std::make_shared<UpdateService>(UpdateSettings::fromConfig(), AppConfig::appVersion(),
                                               services.get<InstallerStarter>(), services.get<ProcessExit>());
    });
}

void registerMaintenanceModule(ServiceLocator& services)
{
    // The trailing types follow the constructor's parameters in order, as BackupPageCubit's two
    // services show.
    services.registerFactoryBuilt<BackupPageCubit, BackupPageCubit, LocalBackupService, GoogleDriveBackupService>();
    services.registerFactoryBuilt<SettingsPageCubit, SettingsPageCubit, UpdateService>();
    services.registerFactoryBuilt<SilentUpdateCheckCubit, SilentUpdateCheckCubit, UpdateService>();
    services.registerFactoryBuilt<BrandingPageCubit, BrandingPageCubit, BrandingService, LogoReader>();
    services.registerFactoryBuilt<SystemHealthCubit, SystemHealthCubit, SystemHealthService>();
    // Unlike the factories above, the header names this a lazy singleton, so one health service is
    // shared by every health card holder.
    services.registerLazyBuilt<SystemHealthService, SystemHealthService, DatabaseHandle, LocalAuthService>();
}
