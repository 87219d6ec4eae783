/*
 * Writes CSV rows to a file and opens it. saveCsvFile() encodes the rows after a UTF-8 byte-order
 * mark. It tries the Downloads folder (or Documents when there is none), then the user's temporary
 * folder, and opens the first file it manages to write. writeFileAtomically() writes through
 * QSaveFile, so a failed write leaves any earlier file in place. writeOwnFile() then limits the
 * file to reading and writing by its owner.
 */
#include "core/export/save_csv_file.h"

#include <utility>

#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include "core/export/csv_writer.h"
#include "core/service_locator.h"
#include "platform/external_launcher.h"
#include "platform/user_folders.h"
#include "platform/user_temp_folder.h"

namespace {

QString exportFolder()
{
    QString folder = UserFolders::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = UserFolders::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

// The user's own folders keep the file as written; the temporary one, shared by the programs
// the file is for, is made the user's alone.
bool writeInto(const QString& folder, const QString& path, const QByteArray& bytes, bool ownFile)
{
    // mkpath() creates the folder and any missing parents, and is true when the folder already
    // exists.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    return ownFile ? writeOwnFile(path, bytes) : writeFileAtomically(path, bytes);
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write cancels the save instead of committing a partial file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeOwnFile(const QString& path, const QByteArray& bytes)
{
    // The permissions are set only once commit() has put the file under its final name, and a
    // failure to set them makes the write count as failed.
    return writeFileAtomically(path, bytes) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

Result<SavedFile> saveCsvFile(const QString& fileName, const QList<QStringList>& rows, ExternalLauncher& launcher)
{
    // The three bytes are the UTF-8 byte-order mark, placed before the encoded text.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + CsvWriter::encode(rows).toUtf8();
    const QString name = fileName + QStringLiteral(".csv");
    const std::pair<QString, bool> places[] = {{exportFolder(), false}, {userTempFolder(), true}};
    // The first place that takes the file is used, and a failure there falls through to the next
    // one; only when both fail is the failure below returned.
    for (const auto& [folder, ownFile] : places) {
        const QString path = QDir(folder).filePath(name);
        if (!writeInto(folder, path, bytes, ownFile))
            continue;
        return SavedFile{.path = path, .opened = launcher.open(QUrl::fromLocalFile(path))};
    }
    return fail(ServerFailure(QStringLiteral("تعذر حفظ الملف ") + name, QStringLiteral("file_write_failed")));
}

Result<SavedFile> saveCsvFile(const QString& fileName, const QList<QStringList>& rows)
{
    return saveCsvFile(fileName, rows, *locator().get<ExternalLauncher>());
}
