#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "core/service_locator.h"
#include "database/database.h"
#include "features/accounts/accounts_module.h"
#include "features/maintenance/data/google_drive_backup_service.h"
#include "features/maintenance/maintenance_module.h"
#include "platform/key_file_data_protector.h"
#include "support/recording_launcher.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

// The core chain over a temporary folder: the seeded database, the accounts core services, the
// backup service with its backups folder beside the database file, and a Drive service whose
// endpoints lead nowhere until a test points them at its fake server.
struct BackupServices {
    BackupServices()
    {
        registerTestBasics(services, folder);
        registerAccountsCoreServices(services);
        registerMaintenanceCoreServices(services, {.databaseFile = [this] { return liveFile(); },
                                                   .backupsFolder = [this] { return backupsFolder(); }});
        handle = services.get<DatabaseHandle>();
        backups = services.get<LocalBackupService>();
    }

    [[nodiscard]] QString liveFile() const { return folder.file(QStringLiteral("tovlira.db")); }
    [[nodiscard]] QString backupsFolder() const { return folder.file(QStringLiteral("Tovlira Backups")); }

    void addCollege(const QString& id)
    {
        LocalCollegesCompanion college;
        college.id = id;
        college.name = QStringLiteral("كلية ") + id;
        handle->db().insert(handle->db().colleges(), college);
    }
    [[nodiscard]] QStringList collegeIds() const
    {
        QStringList ids;
        for (const QueryRow& row : handle->db().customSelect(QStringLiteral("SELECT id FROM colleges ORDER BY id")))
            ids << row.value(0).toString();
        return ids;
    }

    // A file with the given bytes, beside the live one.
    [[nodiscard]] QString fileWith(const QByteArray& bytes) const
    {
        const QString path = folder.file(QStringLiteral("source.bin"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }
    // A copy of the live file, changed by the statements run on the copy.
    [[nodiscard]] QString editedCopy(const QStringList& statements = {}) const
    {
        const QString path = folder.file(QStringLiteral("copy.db"));
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(liveFile(), path));
        LocalDatabase copy(openConnection(path));
        for (const QString& statement : statements)
            copy.customStatement(statement);
        copy.close();
        return path;
    }
    [[nodiscard]] QString damagedCopy() const
    {
        QFile file(editedCopy());
        file.open(QIODevice::ReadWrite);
        file.seek(2 * 4096 + 16);
        file.write(QByteArray(3 * 4096, '\xA5'));
        return file.fileName();
    }
    [[nodiscard]] QString foreignDatabase() const
    {
        const QString path = folder.file(QStringLiteral("foreign.db"));
        SqliteConnection connection(path, SqliteConnection::Mode::ReadWriteCreate);
        EXPECT_FALSE(SqliteStatement(connection.raw(), QStringLiteral("CREATE TABLE notes (text TEXT)")).step());
        return path;
    }

    // Over the locator's preferences unless others are given.
    [[nodiscard]] std::shared_ptr<GoogleDriveBackupService>
    driveService(DriveSettings settings = {}, std::shared_ptr<PreferencesStore> preferences = {}) const
    {
        return std::make_shared<GoogleDriveBackupService>(
            std::move(settings), preferences ? std::move(preferences) : services.get<PreferencesStore>(),
            std::make_shared<KeyFileDataProtector>(folder.file(QStringLiteral("drive.key"))), launcher);
    }

    TempFolder folder;
    mutable ServiceLocator services;
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<DatabaseHandle> handle;
    std::shared_ptr<LocalBackupService> backups;
};
