#pragma once

#include <functional>
#include <memory>

#include <QLatin1StringView>
#include <QString>

#include "platform/file_replacer.h"

class DatabaseConnection;

// Beside the database file during a restore: the validated copy waiting to replace it, and the
// file moved aside by an earlier version of the restore.
inline constexpr QLatin1StringView restoreCopySuffix{".restore"};
inline constexpr QLatin1StringView previousFileSuffix{".previous"};

// Removes a file of SQLite's together with the journal, WAL and shared-memory files beside it, so
// none of them is replayed into a later file of the same name.
void removeWithSideFiles(const QString& path);

// Mends what a restore that stopped half-way left, before the file is opened or seeded: a missing
// file comes back from its ".previous" side file, and a leftover ".restore" copy is removed with its side files. So a
// start never seeds a new database while the old one lies beside it. DatabaseOpenError when the
// side file cannot be moved back.
void recoverInterruptedRestore(const QString& databaseFile, FileReplacer& replacer);

// A start's connection: the located file, mended as above just before it is first opened.
[[nodiscard]] std::unique_ptr<DatabaseConnection>
openRecoveredConnection(std::function<QString()> locateFile,
                        std::shared_ptr<FileReplacer> replacer = systemFileReplacer());
