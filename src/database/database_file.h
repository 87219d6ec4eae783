#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QString>

#include "database/program_schema.h"
#include "database/sqlite_connection.h"

// Where the candidate folders of getAppBaseDirectory come from. By default the documents and
// application-support folders come from UserFolders and the variables from the environment;
// tests inject their own to force the fall-backs. A function that gives an empty text means
// "not found".
struct AppFolderSources {
    std::function<QString()> documents;
    std::function<QString()> applicationSupport;
    std::function<QString(const char* name)> environment;

    [[nodiscard]] static AppFolderSources system();
};

// The folder name of the database under the base folder, the file name and the name of the last
// fall-back under the home folder.
inline constexpr const char* databaseFolderName = "LocalTovlira";
inline constexpr const char* databaseFileName = "tovlira.db";

// The base folder of the program's files, created when missing: the documents folder, else the
// application-support folder, else <HOME|USERPROFILE|.>/.local/share/LocalTovlira. Failures of the
// first two are swallowed; a failure of the last throws DatabaseOpenError.
[[nodiscard]] QString getAppBaseDirectory(const AppFolderSources& sources = AppFolderSources::system());
// <base>/LocalTovlira/tovlira.db; the folder is created when missing (else DatabaseOpenError), the
// file is not touched.
[[nodiscard]] QString getDatabaseFile(const AppFolderSources& sources = AppFolderSources::system());

// A lazily opened connection: nothing happens until the database's first statement asks for it.
class DatabaseConnection {
public:
    explicit DatabaseConnection(std::function<QString()> locateFile,
                                std::chrono::milliseconds busyWait = SqliteConnection::defaultBusyWait,
                                SqliteConnection::Mode mode = SqliteConnection::Mode::ReadWriteCreate);

    // Locates the file and opens it (creating it when missing, unless the mode says otherwise).
    // Throws DatabaseOpenError with a clear message when the place is a directory or cannot be
    // opened.
    [[nodiscard]] std::unique_ptr<SqliteConnection> open();
    // The file of the last open(), empty before.
    [[nodiscard]] const QString& filePath() const { return m_filePath; }

private:
    std::function<QString()> m_locateFile;
    std::chrono::milliseconds m_busyWait;
    SqliteConnection::Mode m_mode;
    QString m_filePath;
};

// The program's connection: the file of getDatabaseFile(), opened on first use after what an
// interrupted restore left beside it has been mended (recoverInterruptedRestore).
[[nodiscard]] std::unique_ptr<DatabaseConnection> openConnection();
// A connection to a given file (tests, tools, the restore's check of a backup); busyWait is how
// long a statement waits for another program's lock.
[[nodiscard]] std::unique_ptr<DatabaseConnection>
openConnection(const QString& filePath, std::chrono::milliseconds busyWait = SqliteConnection::defaultBusyWait);
// A connection to a file that must already be there: a missing file fails to open instead of
// being made anew (the restore's copy and the file it put in place).
[[nodiscard]] std::unique_ptr<DatabaseConnection> openExistingConnection(std::function<QString()> locateFile);

// A row whose reference leads to no row of the table it names (PRAGMA foreign_key_check).
struct ForeignKeyViolation {
    QString table;
    QString parent;

    bool operator==(const ForeignKeyViolation&) const = default;
};

// What a file holds: for the restore's check of a scratch copy before the live file is touched.
struct DatabaseFileInfo {
    bool opens = false;        // an SQLite file whose "SELECT 1" and schema can be read
    QString error;             // the engine's message when it does not open
    QString integrityCheck;    // the first line of PRAGMA integrity_check ("ok" when sound)
    qint64 userVersion = 0;    // PRAGMA user_version
    bool knownVersion = false; // version 1 or 2
    // How its schema differs from the one this program makes at its version, when it does.
    std::optional<SchemaDifference> schemaDifference;
    // The first orphan row, when its integrity is "ok".
    std::optional<ForeignKeyViolation> foreignKeyViolation;
    // An e-mail that two profiles hold (letter case and surrounding spaces aside), when the rows are
    // otherwise sound: the program signs in by e-mail, though the schema does not keep them apart.
    std::optional<QString> sharedEmail;

    // Opens, a known version, this program's schema, integrity "ok", no orphan row and no e-mail
    // held twice.
    [[nodiscard]] bool isProgramDatabase() const
    {
        return opens && knownVersion && !schemaDifference && integrityCheck == QLatin1String("ok") &&
               !foreignKeyViolation && !sharedEmail;
    }
};
// Opens the file read-write without creating it, since SQLite checks CHECK constraints in its
// integrity check only there: so it is given a scratch copy, not a file that must stay as it is
// (a file in WAL mode gets its side files).
[[nodiscard]] DatabaseFileInfo inspectDatabaseFile(const QString& filePath);

// PRAGMA quick_check of the file, read without changing it, says "ok".
[[nodiscard]] bool passesQuickCheck(const QString& filePath);
