#pragma once

// The program's services as its start registers them, over a database file and the preferences,
// key and other files of a folder: for the benchmarks that run the program's window.

#include <memory>

#include <QDir>
#include <QString>

#include "app/startup/composition_root.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "platform/application_exit.h"
#include "platform/gui/desktop_file_picker.h"
#include "platform/gui/desktop_launcher.h"
#include "platform/key_file_data_protector.h"
#include "platform/process_installer_starter.h"

inline void registerProgramServices(const QString& databaseFile, const QString& folder)
{
    const QDir files(folder);
    configureDependencies(locator(),
                          std::make_shared<PreferencesStore>(files.filePath(QStringLiteral("preferences.ini"))),
                          openConnection(databaseFile));
    locator().registerInstance<ExternalLauncher>(std::make_shared<DesktopLauncher>());
    locator().registerInstance<FilePicker>(std::make_shared<DesktopFilePicker>());
    locator().registerInstance<ProcessExit>(std::make_shared<ApplicationExit>());
    locator().registerInstance<InstallerStarter>(std::make_shared<ProcessInstallerStarter>());
    locator().registerInstance<DataProtector>(
        std::make_shared<KeyFileDataProtector>(files.filePath(QStringLiteral("drive_credentials.key"))));
}
