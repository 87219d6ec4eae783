#pragma once

#include <memory>

#include <QString>

#include "core/core_module.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_module.h"
#include "support/temp_folder.h"

// The preferences store and the database file of a test's temporary folder.
[[nodiscard]] inline std::shared_ptr<PreferencesStore> testPreferences(const TempFolder& folder)
{
    return std::make_shared<PreferencesStore>(folder.file(QStringLiteral("preferences.ini")));
}

[[nodiscard]] inline std::unique_ptr<DatabaseConnection> testDatabase(const TempFolder& folder)
{
    return openConnection(folder.file(QStringLiteral("tovlira.db")));
}

// The core basics and the seeded database over the folder's files, registered as the composition
// root registers them over the program's own; a test's chain then adds the modules it needs.
inline void registerTestBasics(ServiceLocator& services, const TempFolder& folder)
{
    registerPreferences(services, testPreferences(folder));
    registerUuidGenerator(services);
    registerDatabase(services, testDatabase(folder));
}
