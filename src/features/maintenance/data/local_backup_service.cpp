#include "features/maintenance/data/local_backup_service.h"

#include <algorithm>
#include <chrono>

#include <QDir>
#include <QFile>

#include "core/exceptions.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "features/maintenance/data/maintenance_error.h"

using namespace Qt::StringLiterals;

namespace {

const QString missingDatabaseMessage = u"قاعدة البيانات الحالية غير موجودة لم يتمكن من أخذ نسخة احتياطية"_s;
const QString missingSourceMessage = u"ملف النسخة الاحتياطية المحدد غير موجود"_s;
const QString invalidFileMessage = u"الملف المستورد ليس ملف قاعدة بيانات صالح أو تالف: "_s;

void createFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw FileSystemError(u"Creation failed"_s, path, u"the folder cannot be created"_s);
}

void copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.copy(to))
        throw FileSystemError(u"Cannot copy file to '%1'"_s.arg(to), from, source.errorString());
}

void renameFile(const QString& from, const QString& to)
{
    QFile file(from);
    if (!file.rename(to))
        throw FileSystemError(u"Cannot rename file to '%1'"_s.arg(to), from, file.errorString());
}

// Why a file is not a sound database of this program.
QString refusalReason(const DatabaseFileInfo& info)
{
    if (!info.opens)
        return info.error;
    if (info.userVersion > LocalDatabase::schemaVersion)
        return u"the file's schema version %1 is newer than this program's %2"_s.arg(info.userVersion)
            .arg(LocalDatabase::schemaVersion);
    if (info.integrityCheck != "ok"_L1)
        return u"integrity check: %1"_s.arg(info.integrityCheck);
    if (!info.hasAllTables)
        return u"the file does not hold this program's tables"_s;
    return u"unknown schema version %1"_s.arg(info.userVersion);
}

// Puts the candidate in the target's place; the previous file stays aside until then and comes
// back when the move fails, so the target always exists with one of the two contents.
void replaceFile(const QString& target, const QString& candidate)
{
    const QString side = target + u".previous"_s;
    QFile::remove(side);
    const bool hadTarget = QFile::exists(target);
    if (hadTarget)
        renameFile(target, side);
    try {
        renameFile(candidate, target);
    } catch (...) {
        if (hadTarget)
            QFile::rename(side, target);
        QFile::remove(candidate);
        throw;
    }
    if (hadTarget)
        QFile::remove(side);
}

} // namespace

BackupLocations BackupLocations::system()
{
    return {
        .databaseFile = [] { return getDatabaseFile(); },
        .backupsFolder = [] { return getAppBaseDirectory() + u"/Tovlira Backups"_s; },
    };
}

LocalBackupService::LocalBackupService(std::shared_ptr<DatabaseHandle> database, BackupLocations locations,
                                       QObject* parent)
    : QObject(parent), m_database(std::move(database)), m_locations(std::move(locations))
{
}

QString LocalBackupService::databaseFile() const
{
    return m_locations.databaseFile();
}

QString LocalBackupService::backupDirectory() const
{
    const QString folder = m_locations.backupsFolder();
    createFolder(folder);
    return folder;
}

std::vector<QFileInfo> LocalBackupService::listBackups() const
{
    std::vector<QFileInfo> backups;
    for (const QFileInfo& entry : QDir(backupDirectory()).entryInfoList(QDir::Files)) {
        const QString name = entry.fileName();
        if (name.startsWith(filePrefix) && name.endsWith(fileExtension))
            backups.push_back(entry);
    }
    std::ranges::stable_sort(
        backups, [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    return backups;
}

QFileInfo LocalBackupService::createBackup()
{
    const QString source = databaseFile();
    if (!QFileInfo(source).isFile())
        throw MaintenanceError(missingDatabaseMessage);
    const QString target = newBackupPath();
    createFolder(QFileInfo(target).absolutePath());
    copyFile(source, target);
    // A copy may carry the source's times; the backup's time is the moment it was made.
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    return QFileInfo(target);
}

void LocalBackupService::restoreBackup(const QString& sourcePath)
{
    if (!QFileInfo(sourcePath).isFile())
        throw MaintenanceError(missingSourceMessage);
    const QString target = databaseFile();
    createFolder(QFileInfo(target).absolutePath());
    const QString candidate = target + u".restore"_s;
    copyValidated(sourcePath, candidate);
    if (QFileInfo(target).isFile())
        createBackup();

    if (const std::shared_ptr<LocalDatabase> live = m_database->database())
        live->close();
    try {
        replaceFile(target, candidate);
    } catch (...) {
        reopenDatabase();
        throw;
    }
    reopenDatabase();
    try {
        (void)m_database->db().customSelect(u"SELECT 1"_s);
    } catch (const std::exception& error) {
        throw MaintenanceError(invalidFileMessage + errorText(error));
    }
    emit databaseRestored();
}

QString LocalBackupService::backupFileName(const QDateTime& localTime, int microseconds)
{
    QString stamp = localTime.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    if (microseconds != 0)
        stamp += u"%1"_s.arg(microseconds, 3, 10, QLatin1Char('0'));
    stamp.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char('-'));
    return filePrefix + stamp + fileExtension;
}

QString LocalBackupService::newBackupPath() const
{
    using namespace std::chrono;
    const QDir folder(backupDirectory());
    auto now = time_point_cast<microseconds>(system_clock::now());
    // Two copies within one microsecond still get two names.
    for (;;) {
        const qint64 micros = now.time_since_epoch().count();
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(micros / 1000);
        const QString path = folder.filePath(backupFileName(local, static_cast<int>(micros % 1000)));
        if (!QFileInfo::exists(path))
            return path;
        now += microseconds(1);
    }
}

void LocalBackupService::copyValidated(const QString& sourcePath, const QString& candidatePath) const
{
    QFile::remove(candidatePath);
    copyFile(sourcePath, candidatePath);
    const DatabaseFileInfo info = inspectDatabaseFile(candidatePath);
    if (!info.isProgramDatabase()) {
        QFile::remove(candidatePath);
        throw MaintenanceError(invalidFileMessage + refusalReason(info));
    }
    // The opening brings an older schema up to date before the copy goes live.
    try {
        LocalDatabase check(openConnection(candidatePath));
        (void)check.customSelect(u"SELECT 1"_s);
        check.close();
    } catch (const std::exception& error) {
        QFile::remove(candidatePath);
        throw MaintenanceError(invalidFileMessage + errorText(error));
    }
}

void LocalBackupService::reopenDatabase()
{
    m_database->swap(std::make_shared<LocalDatabase>(std::make_unique<DatabaseConnection>(m_locations.databaseFile)));
}
