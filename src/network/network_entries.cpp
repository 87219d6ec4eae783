// The library's entries, the only names it exports: what the program finds in it when a feature
// first needs the network.

#include <memory>

#include "features/maintenance/data/maintenance_network.h"
#include "network/http_drive_backup_service.h"
#include "network/http_update_service.h"
#include "network/local_server_channel.h"
#include "platform/local_channel.h"

// C linkage keeps the name unmangled, so it matches LocalChannel::entryName when it is looked up
// in the loaded library.
extern "C" Q_DECL_EXPORT const LocalChannel* tovlira_local_channel()
{
    // A function-local static is built once on the first call. The pointer handed out stays valid
    // while the library is loaded.
    static const LocalChannel channel{.listen = &LocalServerChannel::listen,
                                      .askToFront = &LocalServerChannel::askToFront};
    return &channel;
}

extern "C" Q_DECL_EXPORT const MaintenanceNetwork* tovlira_maintenance_network()
{
    // Each factory moves its arguments into the HTTP service it builds. It returns the service as
    // its base type, so callers work through the interfaces alone.
    static const MaintenanceNetwork network{
        .updateService = [](UpdateSettings settings, QString runningVersion, std::shared_ptr<InstallerStarter> starter,
                            std::shared_ptr<ProcessExit> exit) -> std::shared_ptr<UpdateService> {
            // std::make_shared<HttpUpdateService> converts to std::shared_ptr<UpdateService> on
            // return.
            return std::make_shared<HttpUpdateService>(std::move(settings), std::move(runningVersion),
                                                       std::move(starter), std::move(exit));
        },
        .driveService = [](DriveSettings settings, std::shared_ptr<PreferencesStore> preferences,
                           std::shared_ptr<DataProtector> protector,
                           std::shared_ptr<ExternalLauncher> launcher) -> std::shared_ptr<GoogleDriveBackupService> {
            return std::make_shared<HttpDriveBackupService>(std::move(settings), std::move(preferences),
                                                            std::move(protector), std::move(launcher));
        }};
    return &network;
}
