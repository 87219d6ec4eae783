#include "platform/user_temp_folder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/user_folders.h"

using namespace Qt::StringLiterals;

namespace {

#ifndef Q_OS_WIN
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The folder below `base`, made or set so that only its user may enter it; empty when it cannot be.
QString ownFolderIn(const QString& base)
{
    if (base.isEmpty())
        return {};
    const QString folder = QDir(base).filePath(u"tovlira-exports"_s);
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, ownerOnly))
        return {};
    // A link to another account's folder would take the files there.
    const QFileInfo made(folder);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return made.isDir() && !made.isSymLink() && !(made.permissions() & others) ? folder : QString();
}
#endif

} // namespace

QString userTempFolder()
{
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    for (const auto location : {QStandardPaths::RuntimeLocation, QStandardPaths::CacheLocation}) {
        if (QString folder = ownFolderIn(UserFolders::writableLocation(location)); !folder.isEmpty())
            return folder;
    }
    return {};
#endif
}
