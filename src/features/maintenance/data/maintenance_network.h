#pragma once

#include <memory>

#include <QString>

#include "features/maintenance/data/google_drive_backup_service.h"
#include "features/maintenance/data/update_service.h"

// What the network library makes for maintenance, under the entry name below: plain functions,
// so that the program and the library share no more than these declarations.
struct MaintenanceNetwork {
    static constexpr const char* entryName = "tovlira_maintenance_network";

    std::shared_ptr<UpdateService> (*updateService)(UpdateSettings settings, QString runningVersion,
                                                    std::shared_ptr<InstallerStarter> starter,
                                                    std::shared_ptr<ProcessExit> exit);
    std::shared_ptr<GoogleDriveBackupService> (*driveService)(DriveSettings settings,
                                                              std::shared_ptr<PreferencesStore> preferences,
                                                              std::shared_ptr<DataProtector> protector,
                                                              std::shared_ptr<ExternalLauncher> launcher);
};
