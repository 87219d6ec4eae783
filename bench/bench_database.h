#pragma once

#include <memory>

#include <sqlite3.h>

#include <QString>
#include <QTemporaryDir>

#include "core/core_module.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_file.h"
#include "database/database_module.h"

// What a holder benchmark starts from: a database file in a temporary folder with the program's
// identifiers and database services over it (and its preferences where the holders read them),
// and a slot for the bare connection of the floors, closed with it. The benchmark registers the
// modules it measures and fills the file.
struct BenchDatabase {
    enum class Preferences { None, InFolder };

    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("bench.db"));
    ServiceLocator services;
    sqlite3* bare = nullptr;

    explicit BenchDatabase(Preferences preferences = Preferences::None)
    {
        if (preferences == Preferences::InFolder)
            registerPreferences(services,
                                std::make_shared<PreferencesStore>(folder.filePath(QStringLiteral("preferences.ini"))));
        registerUuidGenerator(services);
        registerDatabase(services, openConnection(file));
    }
    ~BenchDatabase() { sqlite3_close(bare); }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;
};
