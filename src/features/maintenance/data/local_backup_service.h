#pragma once

#include <exception>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QString>

#include "core/background_work.h"
#include "platform/file_replacer.h"

class DatabaseHandle;

// A change that is made. diskWarning is the sentence to add to its success when the disk failed
// after the file was put under its name (the folder's sync after the rename): the file stands
// there, though a power cut may yet take its name back.
struct BackupOutcome {
    QFileInfo file;
    std::optional<QString> diskWarning;
};
struct RestoreOutcome {
    std::optional<QString> diskWarning;
};

// A restore's checked copy beside the live file, waiting to take its place, and the backup that
// keeps the live file (none when there was no live file).
struct PreparedRestore {
    QString target;
    QString candidate;
    std::optional<QString> kept;
    std::optional<QString> diskWarning;
};

// How a piece of work that ran off the window's thread ended: its outcome or its error.
template <class T> using Finished = std::expected<T, std::exception_ptr>;

// Where the live database file and the backups folder are, asked anew at each operation. By
// default the program's own: getDatabaseFile() and "Tovlira Backups" beside its folder.
struct BackupLocations {
    std::function<QString()> databaseFile;
    std::function<QString()> backupsFolder;

    [[nodiscard]] static BackupLocations system();
};

// Snapshots of the database in the backups folder, and the restore that puts a validated copy
// of any file in the live file's place and swaps the database under the shared handle. Failures
// are MaintenanceError (its Arabic message; a disk fault told by its kind); the live file is never left
// missing and a refused file never touches it.
class LocalBackupService : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView filePrefix{"backup_tovlira_"};
    static constexpr QLatin1StringView fileExtension{".db"};

    explicit LocalBackupService(std::shared_ptr<DatabaseHandle> database,
                                BackupLocations locations = BackupLocations::system(),
                                std::shared_ptr<FileReplacer> replacer = systemFileReplacer(),
                                QObject* parent = nullptr);
    ~LocalBackupService() override;

    [[nodiscard]] QString databaseFile() const;
    // Created with its parents when missing.
    [[nodiscard]] QString backupDirectory() const;
    // The folder's own backup files, newest first.
    [[nodiscard]] std::vector<QFileInfo> listBackups() const;
    // A consistent snapshot of the live database (SQLite's online backup), written under a temporary
    // name, flushed to disk, checked with PRAGMA quick_check and only then given its backup name.
    // A failure leaves no file behind; a full disk is a MaintenanceError that says so. It reads the
    // live file through a connection of its own, so it may run on any thread.
    BackupOutcome createBackup(const ProgressReport& progress = {});
    // Removes what a backup that died half-way left in the backups folder (its temporary file and
    // that file's journal); for the start, under the running copy's lock.
    void removeUnfinishedBackups() const;
    // Refuses a missing source and any file that is not a sound database of this program (not
    // SQLite, damaged, newer, or a schema other than the one this program makes at the file's
    // version: a trigger, view, virtual table, other table, column, constraint or index) or whose
    // rows break its rules (CHECK, NOT NULL, a reference to no row), checked on a writable scratch
    // copy of the file's own bytes (none of its side files); otherwise
    // keeps the live file as a backup, puts the copy in its place in one step of the file system,
    // swaps a fresh database in and emits databaseRestored. A failure removes the copy, and a copy
    // that fails once in place gives its place back to the file it replaced. Once the copy stands
    // in the live file's place the restore is done, whatever the disk says after that.
    // The whole restore on the thread that uses the database: the two halves below.
    RestoreOutcome restoreBackup(const QString& sourcePath);
    // The restore's first half, which touches neither the live database nor its connection and so
    // may run on any thread: the checked copy and the backup of the live file.
    [[nodiscard]] PreparedRestore prepareRestore(const QString& sourcePath, const ProgressReport& progress = {});
    // Its second half, on the thread that uses the database: the copy takes the live file's place
    // and a fresh database is swapped in.
    RestoreOutcome finishRestore(const PreparedRestore& prepared);

    // A backup and a restore off the window's thread, one at a time: their progress (0 to 1) and
    // their end come back to this object's thread, the restore's swap included, which happens even
    // when nobody waits for the outcome any more.
    void startBackup(std::function<void(double)> onProgress,
                     std::function<void(const Finished<BackupOutcome>&)> onDone);
    void startRestore(const QString& sourcePath, std::function<void(double)> onProgress,
                      std::function<void(const Finished<RestoreOutcome>&)> onDone);
    // One of them runs.
    [[nodiscard]] bool isWorking() const;

    // "backup_tovlira_" + the local time as yyyy-MM-ddTHH-mm-ss-zzz (then the microseconds when
    // not zero) + ".db".
    [[nodiscard]] static QString backupFileName(const QDateTime& localTime, int microseconds);

signals:
    void databaseRestored();

private:
    [[nodiscard]] QString newBackupPath() const;
    void copyValidated(const QString& sourcePath, const QString& candidatePath, const ProgressReport& progress) const;
    [[nodiscard]] std::optional<QString> putInPlace(const QString& candidate, const QString& target);
    void bringBack(const QString& kept, const QString& candidate, const QString& target);
    void reopenDatabase();

    std::shared_ptr<DatabaseHandle> m_database;
    BackupLocations m_locations;
    std::shared_ptr<FileReplacer> m_replacer;
    // Last, so that it is destroyed first: it waits for its work, which uses the members above.
    std::unique_ptr<BackgroundWork> m_work;
};
