#include "core/export/save_csv_file.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include "core/export/csv_writer.h"
#include "core/service_locator.h"
#include "platform/external_launcher.h"
#include "platform/user_folders.h"

namespace {

QString exportFolder()
{
    QString folder = UserFolders::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = UserFolders::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}

bool writeInto(const QString& folder, const QString& path, const QByteArray& bytes)
{
    return !folder.isEmpty() && QDir().mkpath(folder) && writeFileAtomically(path, bytes);
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

Result<QString> saveCsvFile(const QString& fileName, const QList<QStringList>& rows, ExternalLauncher& launcher)
{
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + CsvWriter::encode(rows).toUtf8();
    const QString name = fileName + QStringLiteral(".csv");
    for (const QString& folder : {exportFolder(), QDir::tempPath()}) {
        const QString path = QDir(folder).filePath(name);
        if (!writeInto(folder, path, bytes))
            continue;
        launcher.open(QUrl::fromLocalFile(path));
        return path;
    }
    return fail(ServerFailure(QStringLiteral("تعذر حفظ الملف ") + name, QStringLiteral("file_write_failed")));
}

Result<QString> saveCsvFile(const QString& fileName, const QList<QStringList>& rows)
{
    return saveCsvFile(fileName, rows, *locator().get<ExternalLauncher>());
}
