#pragma once

#include <QList>
#include <QStringList>

#include "core/export/saved_file.h"
#include "core/result.h"

class ExternalLauncher;

// Writes the rows as "<fileName>.csv" (UTF-8 with a byte-order mark) to the downloads folder (the
// documents folder when there is none), or to the user's own temporary folder (userTempFolder(),
// readable by its user alone) when that write fails, then opens it with the default application.
// Gives the written file and whether a program opened it, or a failure when no folder took the
// file. A file that was written but not opened is still reported as written: no second copy is
// made.
[[nodiscard]] Result<SavedFile> saveCsvFile(const QString& fileName, const QList<QStringList>& rows,
                                            ExternalLauncher& launcher);

// The same with the registered launcher.
[[nodiscard]] Result<SavedFile> saveCsvFile(const QString& fileName, const QList<QStringList>& rows);

// Writes bytes to the file atomically, replacing an older one; false when that fails.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& bytes);
// The same, the file then readable and writable by its user alone.
[[nodiscard]] bool writeOwnFile(const QString& path, const QByteArray& bytes);
