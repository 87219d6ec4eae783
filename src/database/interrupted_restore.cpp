#include "database/interrupted_restore.h"

#include <QFile>
#include <QFileInfo>

#include "database/database_errors.h"
#include "database/database_file.h"

using namespace Qt::StringLiterals;

void removeWithSideFiles(const QString& path)
{
    for (const QLatin1StringView suffix : {""_L1, "-journal"_L1, "-wal"_L1, "-shm"_L1})
        QFile::remove(path + suffix);
}

void recoverInterruptedRestore(const QString& databaseFile, FileReplacer& replacer)
{
    const QString previous = databaseFile + previousFileSuffix;
    if (!QFileInfo::exists(databaseFile) && QFileInfo(previous).isFile()) {
        if (const std::optional<QString> failure = replacer.replace(previous, databaseFile))
            throw DatabaseOpenError(QStringLiteral("The database file %1 cannot be brought back from %2: %3")
                                        .arg(databaseFile, previous, *failure));
    }
    removeWithSideFiles(databaseFile + restoreCopySuffix);
}

std::unique_ptr<DatabaseConnection> openRecoveredConnection(std::function<QString()> locateFile,
                                                            std::shared_ptr<FileReplacer> replacer)
{
    return std::make_unique<DatabaseConnection>([locateFile = std::move(locateFile), replacer = std::move(replacer)] {
        const QString file = locateFile();
        recoverInterruptedRestore(file, *replacer);
        return file;
    });
}
