/*
 * Brings the database file back after a restore that stopped half-way, and puts that mending in
 * front of a start's connection. openRecoveredConnection hands DatabaseConnection a callback that
 * locates the file and runs recoverInterruptedRestore on it whenever the connection asks for the
 * path, so the mending happens before SQLite opens it.
 */
#include "database/interrupted_restore.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "core/disk_fault.h"
#include "database/database_errors.h"
#include "database/database_file.h"

using namespace Qt::StringLiterals;

void removeWithSideFiles(const QString& path)
{
    // The empty suffix removes the file itself; a missing side file only makes QFile::remove fail,
    // which is ignored.
    for (const QLatin1StringView suffix : {""_L1, "-journal"_L1, "-wal"_L1, "-shm"_L1})
        QFile::remove(path + suffix);
}

void recoverInterruptedRestore(const QString& databaseFile, FileReplacer& replacer)
{
    const QString previous = databaseFile + previousFileSuffix;
    // A present database file is never overwritten, so only a file gone missing is brought back
    // from a regular ".previous" file.
    if (!QFileInfo::exists(databaseFile) && QFileInfo(previous).isFile()) {
        const Replacement back = replacer.replace(previous, databaseFile);
        if (!back.moved) {
            qWarning().noquote() << "The database file" << databaseFile << "cannot be brought back from" << previous
                                 << ":" << back.failure->reason;
            // Throws DatabaseDiskError for the database file; an error code with no known
            // disk-fault kind counts as InputOutput.
            const DiskFaultKind kind =
                diskFaultKindOfSystemError(back.failure->code).value_or(DiskFaultKind::InputOutput);
            throw DatabaseDiskError(DiskFault{.kind = kind, .path = databaseFile});
        }
        // Back in place: the start goes on, though its folder's sync failed.
        if (back.failure)
            qWarning().noquote() << "The database file" << databaseFile
                                 << "is back, but its folder was not synced:" << back.failure->reason;
    }
    // Runs whether or not anything was moved back, so a copy left at any stage is removed.
    removeWithSideFiles(databaseFile + restoreCopySuffix);
}

std::unique_ptr<DatabaseConnection> openRecoveredConnection(std::function<QString()> locateFile,
                                                            std::shared_ptr<FileReplacer> replacer)
{
    return std::make_unique<DatabaseConnection>([locateFile = std::move(locateFile), replacer = std::move(replacer)] {
        // The path is located inside the callback, at open time, not when the connection is built.
        const QString file = locateFile();
        recoverInterruptedRestore(file, *replacer);
        return file;
    });
}
