#include "features/maintenance/data/local_backup_service.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <sqlite3.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStorageInfo>

#include "core/background_work.h"
#include "core/bidi_text.h"
#include "core/disk_fault.h"
#include "core/exceptions.h"
#include "database/database_errors.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "database/interrupted_restore.h"
#include "features/maintenance/data/maintenance_error.h"
#include "platform/system_error.h"

using namespace Qt::StringLiterals;

namespace {

const QString missingDatabaseMessage = u"قاعدة البيانات الحالية غير موجودة لم يتمكن من أخذ نسخة احتياطية"_s;
const QString missingSourceMessage = u"ملف النسخة الاحتياطية المحدد غير موجود"_s;
const QString unsoundBackupMessage = u"النسخة الاحتياطية الناتجة لم تجتز فحص السلامة"_s;
const QString invalidFileMessage = u"الملف المستورد ليس ملف قاعدة بيانات صالح أو تالف: "_s;

// A disk step that failed at the path, told by its fault's kind with the path in the platform's own
// form; the system's own words go to the log.
MaintenanceError diskStepFailed(const QString& path, std::optional<DiskFaultKind> kind, const QString& detail)
{
    qWarning().noquote() << u"A disk step failed at"_s << path << u":"_s << detail;
    if (kind)
        return MaintenanceError(DiskFault{.kind = *kind, .path = path}.userText());
    return MaintenanceError(
        u"تعذر إكمال العملية على %1. أعد المحاولة، وإن تكرر ذلك فتحقق من القرص."_s.arg(isolatedPath(path)));
}

// A read or write of the file that failed, told at the place the user knows it by.
MaintenanceError fileStepFailed(const QFile& file, const QString& place)
{
    const int systemError = lastSystemError();
    return diskStepFailed(place, diskFaultKindOfFile(file.error(), systemError),
                          file.fileName() + u": "_s + file.errorString());
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

void createFolder(const QString& path)
{
    if (QDir().mkpath(path))
        return;
    const int systemError = lastSystemError();
    const QFileInfo place(path);
    throw diskStepFailed(path,
                         place.exists() && !place.isDir() ? std::optional(DiskFaultKind::InTheWay)
                                                          : diskFaultKindOfSystemError(systemError),
                         u"the folder cannot be created"_s);
}

// Beside a backup's name while it is being written; the listing does not show it.
constexpr QLatin1StringView partialBackupSuffix{".partial"};

constexpr qint64 copyBlockSize = 1024 * 1024;
constexpr int snapshotPagesPerStep = 1024;

// All the bytes into the file. A short write is carried on, so a disk that refuses the rest says
// why in the file's error.
bool writeWhole(QFile& file, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// The file's bytes into a new file, every read and write checked, then flushed to disk: a copy
// that is not whole on disk never counts as made.
void copyFile(const QString& from, const QString& to, FileReplacer& disk, const ProgressReport& progress)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << u"Cannot open"_s << from << u"to read it:"_s << source.errorString();
        throw MaintenanceError(
            u"تعذر فتح الملف %1 لقراءته. تأكد من أن لديك صلاحية قراءته ثم أعد المحاولة."_s.arg(isolatedPath(from)));
    }
    QFile copy(to);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw fileStepFailed(copy, folderOf(to));
    const qint64 total = std::max<qint64>(source.size(), 1);
    qint64 copied = 0;
    QByteArray block(copyBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(block.data(), block.size());
        if (read < 0)
            throw fileStepFailed(source, from);
        if (read == 0)
            break;
        if (!writeWhole(copy, block.constData(), read))
            throw fileStepFailed(copy, folderOf(to));
        copied += read;
        if (progress)
            progress(static_cast<double>(copied) / static_cast<double>(total));
    }
    copy.close();
    if (copy.error() != QFileDevice::NoError)
        throw fileStepFailed(copy, folderOf(to));
    if (const std::optional<SystemRefusal> failure = disk.flush(to))
        throw diskStepFailed(folderOf(to), diskFaultKindOfSystemError(failure->code), to + u": "_s + failure->reason);
}

// Moves the file in. Once it stands at the target, a failed sync of the folder is a warning, not a
// failure: the change is made and stays made while the machine runs.
std::optional<QString> moveIn(FileReplacer& replacer, const QString& source, const QString& target)
{
    const Replacement replacement = replacer.replace(source, target);
    const QString folder = folderOf(target);
    if (!replacement.moved)
        throw diskStepFailed(folder, diskFaultKindOfSystemError(replacement.failure->code),
                             source + u" -> "_s + target + u": "_s + replacement.failure->reason);
    if (!replacement.failure)
        return std::nullopt;
    qWarning().noquote() << u"The folder"_s << folder << u"was not synced after the rename:"_s
                         << replacement.failure->reason;
    return DiskFault{.kind = diskFaultKindOfSystemError(replacement.failure->code).value_or(DiskFaultKind::InputOutput),
                     .path = folder,
                     .saved = true}
        .userText();
}

// SQLite's online backup of the live file through a read connection of its own (never the one the
// window uses), in steps that report progress. A write of another connection between two steps
// starts the copy again, so what it gives is the database as one moment saw it; after such a
// restart the rest is taken in one step, so a busy database cannot keep it going for ever.
void writeSnapshot(const QString& live, const QString& path, const ProgressReport& progress)
{
    removeWithSideFiles(path);
    SqliteConnection source(live, SqliteConnection::Mode::ReadOnly);
    SqliteConnection target(path, SqliteConnection::Mode::ReadWriteCreate);
    sqlite3_backup* backup = sqlite3_backup_init(target.raw(), "main", source.raw(), "main");
    if (!backup)
        throw SqliteError(sqlite3_extended_errcode(target.raw()), QString::fromUtf8(sqlite3_errmsg(target.raw())),
                          u"backup"_s, sqlite3_system_errno(target.raw()), path);
    int pagesPerStep = snapshotPagesPerStep;
    int rc = SQLITE_OK;
    int remainingBefore = std::numeric_limits<int>::max();
    while (rc == SQLITE_OK) {
        rc = sqlite3_backup_step(backup, pagesPerStep);
        const int remaining = sqlite3_backup_remaining(backup);
        const int total = std::max(sqlite3_backup_pagecount(backup), 1);
        if (remaining > remainingBefore)
            pagesPerStep = -1;
        remainingBefore = remaining;
        if (progress)
            progress(static_cast<double>(total - remaining) / total);
    }
    const int finished = sqlite3_backup_finish(backup);
    const int failure = rc == SQLITE_DONE ? finished : rc;
    if (failure != SQLITE_OK)
        throw SqliteError(failure, QString::fromUtf8(sqlite3_errstr(failure)), u"backup"_s,
                          sqlite3_system_errno(target.raw()), path);
}

// The room left on the disk of a folder; none when it cannot be told.
std::optional<qint64> roomIn(const QString& folder)
{
    const QStorageInfo disk(folder);
    if (!disk.isValid())
        return std::nullopt;
    return disk.bytesAvailable();
}

// Runs a step that writes about neededBytes into the folder. A disk fault of the engine's is told
// by its kind at the folder; any other error is one for want of room when the disk had less than
// that before the step began.
template <class F> auto writingInto(const QString& folder, qint64 neededBytes, F&& step)
{
    const std::optional<qint64> roomBefore = roomIn(folder);
    try {
        return step();
    } catch (const MaintenanceError&) {
        throw;
    } catch (const std::exception& error) {
        std::optional<DiskFaultKind> kind;
        if (const std::optional<DiskFault> fault = diskFaultOf(error))
            kind = fault->kind;
        else if (dynamic_cast<const DiskFullError*>(&error) || (roomBefore && *roomBefore < neededBytes))
            kind = DiskFaultKind::Full;
        if (!kind)
            throw;
        throw diskStepFailed(folder, kind, errorText(error));
    }
}

// What the schema of the chosen file holds that this program does not make, in plain words.
QString schemaReason(const SchemaDifference& difference)
{
    using Kind = SchemaDifference::Kind;
    const QString name = difference.objectName;
    switch (difference.kind) {
    case Kind::Trigger:
        return u"الملف يحتوي على مُشغِّل (trigger) باسم \"%1\" لا ينشئه هذا البرنامج"_s.arg(name);
    case Kind::View:
        return u"الملف يحتوي على عرض (view) باسم \"%1\" لا ينشئه هذا البرنامج"_s.arg(name);
    case Kind::VirtualTable:
        return u"الملف يحتوي على جدول افتراضي باسم \"%1\" لا ينشئه هذا البرنامج"_s.arg(name);
    case Kind::ForeignTable:
        return u"الملف يحتوي على جدول باسم \"%1\" لا ينشئه هذا البرنامج"_s.arg(name);
    case Kind::MissingTable:
        return u"الملف لا يحتوي على جداول هذا البرنامج (الجدول \"%1\" غير موجود)"_s.arg(name);
    case Kind::OtherColumns:
        return u"أعمدة الجدول \"%1\" أو أنواعها تختلف عن أعمدة هذا البرنامج"_s.arg(name);
    case Kind::OtherConstraints:
        return u"قيود الجدول \"%1\" أو مفاتيحه تختلف عن قيود هذا البرنامج"_s.arg(name);
    case Kind::ForeignIndex:
        return u"الملف يحتوي على فهرس باسم \"%1\" لا ينشئه هذا البرنامج"_s.arg(name);
    }
    return {};
}

// The first finding of SQLite's integrity check in plain words: rows that break a rule of their
// table are named by it; anything else is damage.
QString integrityReason(const QString& finding)
{
    static const QRegularExpression brokenCheck(u"^CHECK constraint failed in (\\S+)$"_s);
    static const QRegularExpression missingValue(u"^NULL value in ([^.\\s]+)\\.(\\S+)$"_s);
    if (const QRegularExpressionMatch match = brokenCheck.match(finding); match.hasMatch())
        return u"بعض صفوف الجدول \"%1\" تخالف قيود هذا البرنامج"_s.arg(match.captured(1));
    if (const QRegularExpressionMatch match = missingValue.match(finding); match.hasMatch())
        return u"بعض صفوف الجدول \"%1\" تترك الحقل المطلوب \"%2\" فارغاً"_s.arg(match.captured(1), match.captured(2));
    return u"فحص سلامة الملف يُظهر أنه تالف"_s;
}

// Why a file is not a sound database of this program, in plain words (the engine's own text goes
// to the log only).
QString refusalReason(const DatabaseFileInfo& info)
{
    if (!info.opens) {
        qWarning().noquote() << u"The chosen file does not open as a database:"_s << info.error;
        return u"الملف ليس قاعدة بيانات SQLite أو لا يمكن قراءته"_s;
    }
    if (info.userVersion > LocalDatabase::schemaVersion)
        return u"إصدار مخطط الملف (%1) أحدث من إصدار هذا البرنامج (%2)"_s.arg(info.userVersion)
            .arg(LocalDatabase::schemaVersion);
    if (!info.knownVersion)
        return u"إصدار مخطط الملف (%1) غير معروف"_s.arg(info.userVersion);
    if (info.schemaDifference)
        return schemaReason(*info.schemaDifference);
    if (info.integrityCheck != "ok"_L1)
        return integrityReason(info.integrityCheck);
    if (info.sharedEmail)
        return u"الملف يحتوي على أكثر من حساب بالبريد الإلكتروني \"%1\"، فلا يمكن تسجيل الدخول به"_s.arg(
            *info.sharedEmail);
    return u"بعض صفوف الجدول \"%1\" تشير إلى سجلات غير موجودة في الجدول \"%2\""_s.arg(info.foreignKeyViolation->table,
                                                                                      info.foreignKeyViolation->parent);
}

// A file that passed the check but cannot be opened and brought up to date.
MaintenanceError unusableFile(const std::exception& error)
{
    qWarning().noquote() << u"The chosen file cannot be opened as the database:"_s << errorText(error);
    return MaintenanceError(invalidFileMessage + u"تعذر فتح الملف وتحديث مخططه"_s);
}

} // namespace

BackupLocations BackupLocations::system()
{
    return {
        .databaseFile = [] { return getDatabaseFile(); },
        .backupsFolder = [] { return getAppBaseDirectory() + u"/Tovlira Backups"_s; },
    };
}

LocalBackupService::~LocalBackupService() = default;

LocalBackupService::LocalBackupService(std::shared_ptr<DatabaseHandle> database, BackupLocations locations,
                                       std::shared_ptr<FileReplacer> replacer, QObject* parent)
    : QObject(parent), m_database(std::move(database)), m_locations(std::move(locations)),
      m_replacer(std::move(replacer)), m_work(std::make_unique<BackgroundWork>())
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

BackupOutcome LocalBackupService::createBackup(const ProgressReport& progress)
{
    const QString live = databaseFile();
    if (!QFileInfo(live).isFile())
        throw MaintenanceError(missingDatabaseMessage);
    const QString target = newBackupPath();
    // The snapshot only gets its listed name once it is whole, on disk and sound; until then, and
    // after a failure, no backup file is listed.
    const QString partial = target + partialBackupSuffix;
    BackupOutcome outcome;
    try {
        writingInto(QFileInfo(target).absolutePath(), QFileInfo(live).size(), [&] {
            writeSnapshot(live, partial, progressPart(progress, 0, 0.9));
            if (!passesQuickCheck(partial))
                throw MaintenanceError(unsoundBackupMessage);
            outcome.diskWarning = moveIn(*m_replacer, partial, target);
        });
    } catch (...) {
        removeWithSideFiles(partial);
        throw;
    }
    outcome.file = QFileInfo(target);
    if (progress)
        progress(1);
    return outcome;
}

PreparedRestore LocalBackupService::prepareRestore(const QString& sourcePath, const ProgressReport& progress)
{
    if (!QFileInfo(sourcePath).isFile())
        throw MaintenanceError(missingSourceMessage);
    PreparedRestore prepared{.target = databaseFile()};
    createFolder(QFileInfo(prepared.target).absolutePath());
    // A failed restore takes its copy with it, so no leftover fills the disk.
    prepared.candidate = prepared.target + restoreCopySuffix;
    try {
        writingInto(QFileInfo(prepared.candidate).absolutePath(), QFileInfo(sourcePath).size(),
                    [&] { copyValidated(sourcePath, prepared.candidate, progressPart(progress, 0, 0.6)); });
        if (QFileInfo(prepared.target).isFile()) {
            const BackupOutcome kept = createBackup(progressPart(progress, 0.6, 1));
            prepared.kept = kept.file.filePath();
            prepared.diskWarning = kept.diskWarning;
        }
    } catch (...) {
        removeWithSideFiles(prepared.candidate);
        throw;
    }
    return prepared;
}

RestoreOutcome LocalBackupService::finishRestore(const PreparedRestore& prepared)
{
    RestoreOutcome outcome{.diskWarning = prepared.diskWarning};
    try {
        if (std::optional<QString> warning = putInPlace(prepared.candidate, prepared.target))
            outcome.diskWarning = std::move(warning);
    } catch (...) {
        removeWithSideFiles(prepared.candidate);
        throw;
    }
    try {
        (void)m_database->db().customSelect(u"SELECT 1"_s);
    } catch (const std::exception& error) {
        // A file that fails once in place does not stay live: the one it replaced comes back.
        if (prepared.kept)
            bringBack(*prepared.kept, prepared.candidate, prepared.target);
        throw unusableFile(error);
    }
    emit databaseRestored();
    return outcome;
}

RestoreOutcome LocalBackupService::restoreBackup(const QString& sourcePath)
{
    return finishRestore(prepareRestore(sourcePath));
}

void LocalBackupService::startBackup(std::function<void(double)> onProgress,
                                     std::function<void(const Finished<BackupOutcome>&)> onDone)
{
    auto outcome = std::make_shared<BackupOutcome>();
    m_work->start([this, outcome](const ProgressReport& progress) { *outcome = createBackup(progress); },
                  std::move(onProgress),
                  [outcome, onDone = std::move(onDone)](std::exception_ptr failure) {
                      onDone(failure ? Finished<BackupOutcome>(std::unexpected(failure)) : *outcome);
                  });
}

void LocalBackupService::startRestore(const QString& sourcePath, std::function<void(double)> onProgress,
                                      std::function<void(const Finished<RestoreOutcome>&)> onDone)
{
    auto prepared = std::make_shared<PreparedRestore>();
    m_work->start([this, prepared,
                   sourcePath](const ProgressReport& progress) { *prepared = prepareRestore(sourcePath, progress); },
                  std::move(onProgress),
                  // The swap happens here, on the thread that uses the database, whether or not anyone still
                  // waits for the outcome.
                  [this, prepared, onDone = std::move(onDone)](std::exception_ptr failure) {
                      if (failure)
                          return onDone(std::unexpected(failure));
                      try {
                          onDone(finishRestore(*prepared));
                      } catch (...) {
                          onDone(std::unexpected(std::current_exception()));
                      }
                  });
}

bool LocalBackupService::isWorking() const
{
    return m_work->isRunning();
}

void LocalBackupService::removeUnfinishedBackups() const
{
    const QDir folder(m_locations.backupsFolder());
    for (const QString& name : folder.entryList({filePrefix + u"*"_s + partialBackupSuffix}, QDir::Files))
        removeWithSideFiles(folder.filePath(name));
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

void LocalBackupService::copyValidated(const QString& sourcePath, const QString& candidatePath,
                                       const ProgressReport& progress) const
{
    // Only the chosen file's own bytes: neither its side files nor those an earlier copy left
    // under the copy's name are replayed into what goes live.
    removeWithSideFiles(candidatePath);
    copyFile(sourcePath, candidatePath, *m_replacer, progressPart(progress, 0, 0.5));
    const DatabaseFileInfo info = inspectDatabaseFile(candidatePath);
    if (progress)
        progress(0.9);
    if (!info.isProgramDatabase())
        throw MaintenanceError(invalidFileMessage + refusalReason(info));
    // The opening brings an older schema up to date before the copy goes live; a copy that has
    // gone meanwhile fails here rather than being made anew, empty.
    try {
        LocalDatabase check(openExistingConnection([candidatePath] { return candidatePath; }));
        (void)check.customSelect(u"SELECT 1"_s);
        check.close();
    } catch (const DiskFullError&) {
        throw; // no fault of the file's
    } catch (const std::exception& error) {
        if (diskFaultOf(error))
            throw; // nor is this
        throw unusableFile(error);
    }
}

std::optional<QString> LocalBackupService::putInPlace(const QString& candidate, const QString& target)
{
    if (const std::shared_ptr<LocalDatabase> live = m_database->database())
        live->close();
    // One step of the file system: a restore that dies here leaves the old file or the new one.
    // Whichever stands at the target after it is the one opened again.
    std::optional<QString> warning;
    try {
        warning = moveIn(*m_replacer, candidate, target);
    } catch (...) {
        reopenDatabase();
        throw;
    }
    reopenDatabase();
    return warning;
}

void LocalBackupService::bringBack(const QString& kept, const QString& candidate, const QString& target)
{
    try {
        copyFile(kept, candidate, *m_replacer, {});
        (void)putInPlace(candidate, target);
    } catch (...) {
        removeWithSideFiles(candidate);
        throw;
    }
}

void LocalBackupService::reopenDatabase()
{
    m_database->swap(std::make_shared<LocalDatabase>(openExistingConnection(m_locations.databaseFile)));
}
