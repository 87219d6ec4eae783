/*
 * Finds the local database's folder and file, opens the file with checks that turn failures into
 * the storage layer's open errors, and inspects a file's health. getDatabaseFile asks
 * getAppBaseDirectory for a base folder, trying the documents folder, then the application data
 * folder, then a home-based path, and makes the database subfolder there. DatabaseConnection keeps
 * a function that locates the file and calls it anew at each open(), recording the path it used.
 * inspectDatabaseFile and passesQuickCheck catch SQLite errors and report them as values instead.
 */
#include "database/database_file.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include "core/bidi_text.h"
#include "database/database_errors.h"
#include "database/interrupted_restore.h"
#include "database/sqlite_connection.h"
#include "database/table_change_hub.h"
#include "platform/system_error.h"
#include "platform/user_folders.h"

using namespace Qt::StringLiterals;

namespace {

// Gives true only for a folder that exists or was just made. An empty path, or a file of that
// name, gives false, and nothing is made in a file's place.
bool ensureFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists())
        return info.isDir();
    return QDir().mkpath(path);
}

// Why a folder of the program's files could not be made, right after the attempt.
DatabaseDiskError folderError(const QString& path)
{
    const int systemError = lastSystemError();
    const QFileInfo info(path);
    // A file where the folder should be is told as in the way. Otherwise the system error picks
    // the kind, and an error it does not name becomes no permission.
    const DiskFaultKind kind = info.exists() && !info.isDir()
                                   ? DiskFaultKind::InTheWay
                                   : diskFaultKindOfSystemError(systemError).value_or(DiskFaultKind::NoPermission);
    return DatabaseDiskError(DiskFault{kind, path});
}

// A folder that takes no new file takes no journal either: every write would fail, so the
// opening says so at once.
void refuseUnwritableFolder(const QString& filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    // Opening a uniquely named temporary file is the test of writing; QTemporaryFile removes the
    // file when probe goes out of scope.
    QTemporaryFile probe(folder + u"/.tovlira-write-check-XXXXXX"_s);
    if (probe.open())
        return;
    const int systemError = lastSystemError();
    qWarning().noquote() << u"[DatabaseConnection] the folder %1 takes no file: %2"_s.arg(folder, probe.errorString());
    throw DatabaseDiskError(
        DiskFault{diskFaultKindOfSystemError(systemError).value_or(DiskFaultKind::ReadOnly), folder});
}

QString tryCandidate(const std::function<QString()>& candidate)
{
    // Any exception from a source counts as no folder, so the caller tries the next source. An
    // unset source or an empty path also gives an empty string.
    try {
        if (!candidate)
            return QString();
        const QString path = candidate();
        return ensureFolder(path) ? QDir(path).absolutePath() : QString();
    } catch (...) {
        return QString();
    }
}

std::optional<ForeignKeyViolation> firstForeignKeyViolation(SqliteConnection& connection)
{
    SqliteStatement check(connection.raw(), QStringLiteral("PRAGMA foreign_key_check"));
    if (!check.step())
        return std::nullopt;
    // Only the first reported row is read; columns 0 and 2 of foreign_key_check are the child
    // table and the parent table.
    return ForeignKeyViolation{.table = check.text(0), .parent = check.text(2)};
}

std::optional<QString> firstSharedEmail(SqliteConnection& connection)
{
    SqliteStatement emails(connection.raw(), QStringLiteral("SELECT email FROM profiles"));
    QSet<QString> seen;
    while (emails.step()) {
        // Addresses are compared the way Email builds them, trimmed and lower-cased, so two
        // spellings of one address count as shared; the first repeat found is returned.
        const QString email = emails.text(0).trimmed().toLower();
        if (seen.contains(email))
            return email;
        seen.insert(email);
    }
    return std::nullopt;
}

} // namespace

AppFolderSources AppFolderSources::system()
{
    return {
        [] { return UserFolders::writableLocation(QStandardPaths::DocumentsLocation); },
        [] { return UserFolders::writableLocation(QStandardPaths::AppDataLocation); },
        [](const char* name) { return qEnvironmentVariable(name); },
    };
}

QString getAppBaseDirectory(const AppFolderSources& sources)
{
    if (QString path = tryCandidate(sources.documents); !path.isEmpty())
        return path;
    if (QString path = tryCandidate(sources.applicationSupport); !path.isEmpty())
        return path;
    // With no environment source, every variable reads empty and the path falls back to the
    // current folder.
    auto variable = [&](const char* name) { return sources.environment ? sources.environment(name) : QString(); };
    QString home = variable("HOME");
    if (home.isEmpty())
        home = variable("USERPROFILE");
    if (home.isEmpty())
        home = QStringLiteral(".");
    // For example, HOME=/home/a gives /home/a/.local/share/ followed by databaseFolderName;
    // cleanPath removes doubled or trailing separators.
    const QString path = QDir::cleanPath(home + QStringLiteral("/.local/share/") + QLatin1String(databaseFolderName));
    if (!ensureFolder(path))
        throw folderError(path);
    return QDir(path).absolutePath();
}

QString getDatabaseFile(const AppFolderSources& sources)
{
    // With the home fallback the folder name appears twice in the path, since that base already
    // ends in it.
    const QString folder = getAppBaseDirectory(sources) + QLatin1Char('/') + QLatin1String(databaseFolderName);
    if (!ensureFolder(folder))
        throw folderError(folder);
    return folder + QLatin1Char('/') + QLatin1String(databaseFileName);
}

DatabaseConnection::DatabaseConnection(std::function<QString()> locateFile, std::chrono::milliseconds busyWait,
                                       SqliteConnection::Mode mode)
    : m_locateFile(std::move(locateFile)), m_busyWait(busyWait), m_mode(mode)
{
}

std::unique_ptr<SqliteConnection> DatabaseConnection::open()
{
    m_filePath = m_locateFile();
    if (QFileInfo(m_filePath).isDir())
        throw DatabaseDiskError(DiskFault{DiskFaultKind::InTheWay, m_filePath});
    // Only modes other than read-only and shared-memory have their folder probed before the engine
    // is called.
    if (m_mode != SqliteConnection::Mode::ReadOnly && m_mode != SqliteConnection::Mode::SharedMemory)
        refuseUnwritableFolder(m_filePath);
    try {
        return std::make_unique<SqliteConnection>(m_filePath, m_mode, m_busyWait);
    } catch (const SqliteError& error) {
        // The opening's first statement waits for a lock another program holds beyond the wait.
        if (error.isInUse())
            throw DatabaseInUseError(m_filePath);
        // Only errors other than in use are logged. A disk fault is raised with its kind, and any
        // other error becomes a generic open error whose text names the file.
        qWarning().noquote() << u"[DatabaseConnection] opening %1 failed: %2"_s.arg(m_filePath, error.toString());
        if (const std::optional<DiskFault> fault = error.diskFault())
            throw DatabaseDiskError(*fault);
        throw DatabaseOpenError(
            u"تعذر فتح ملف قاعدة البيانات (%1). تأكد أنه ملف قاعدة بيانات هذا البرنامج ثم أعد المحاولة."_s.arg(
                isolatedPath(m_filePath)));
    }
}

std::unique_ptr<DatabaseConnection> openConnection()
{
    return openRecoveredConnection([] { return getDatabaseFile(); });
}

std::unique_ptr<DatabaseConnection> openConnection(const QString& filePath, std::chrono::milliseconds busyWait)
{
    return std::make_unique<DatabaseConnection>([filePath] { return filePath; }, busyWait);
}

std::unique_ptr<DatabaseConnection> openExistingConnection(std::function<QString()> locateFile)
{
    return std::make_unique<DatabaseConnection>(std::move(locateFile), SqliteConnection::defaultBusyWait,
                                                SqliteConnection::Mode::ReadWrite);
}

DatabaseFileInfo inspectDatabaseFile(const QString& filePath)
{
    DatabaseFileInfo info;
    // A missing path or a non-file sets only the error text and returns before any connection is
    // made.
    if (!QFileInfo(filePath).isFile()) {
        info.error = QStringLiteral("The file %1 does not exist").arg(filePath);
        return info;
    }
    try {
        SqliteConnection connection(filePath, SqliteConnection::Mode::ReadWrite);
        {
            // A first statement makes the engine read the file, so a file that cannot be read as a
            // database fails inside the try.
            SqliteStatement one(connection.raw(), QStringLiteral("SELECT 1"));
            (void)one.step();
        }
        {
            SqliteStatement version(connection.raw(), QStringLiteral("PRAGMA user_version"));
            info.userVersion = version.step() ? version.integer(0) : 0;
        }
        const ProgramSchema* schema = ProgramSchema::atVersion(info.userVersion);
        info.knownVersion = schema != nullptr;
        if (schema)
            info.schemaDifference = schema->differenceFrom(connection);
        // A schema of another's making is not read further: its objects are not this program's.
        if (info.knownVersion && !info.schemaDifference) {
            SqliteStatement integrity(connection.raw(), QStringLiteral("PRAGMA integrity_check"));
            info.integrityCheck = integrity.step() ? integrity.text(0) : QString();
        }
        // Each check runs only after the ones before it passed. An unknown or differing schema
        // leaves integrityCheck empty, so no key check or e-mail check follows.
        if (info.integrityCheck == QLatin1String("ok"))
            info.foreignKeyViolation = firstForeignKeyViolation(connection);
        if (info.integrityCheck == QLatin1String("ok") && !info.foreignKeyViolation)
            info.sharedEmail = firstSharedEmail(connection);
        // Reached only when no statement threw; any SqliteError instead leaves opens false and
        // keeps the engine's bare message.
        info.opens = true;
    } catch (const SqliteError& error) {
        info.opens = false;
        info.error = error.message();
    }
    return info;
}

bool passesQuickCheck(const QString& filePath)
{
    try {
        SqliteConnection connection(filePath, SqliteConnection::Mode::ReadOnly);
        SqliteStatement check(connection.raw(), QStringLiteral("PRAGMA quick_check"));
        // True only when the first row of the quick check reads exactly ok; a failed open or
        // statement gives false.
        return check.step() && check.text(0) == QLatin1String("ok");
    } catch (const SqliteError&) {
        return false;
    }
}
