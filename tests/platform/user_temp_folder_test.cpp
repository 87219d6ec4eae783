#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/user_folders.h"
#include "platform/user_temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

#ifndef Q_OS_WIN
constexpr QFile::Permissions othersPermissions =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

QString exportsIn(QStandardPaths::StandardLocation location)
{
    return QDir(UserFolders::writableLocation(location)).filePath(u"tovlira-exports"_s);
}

// The folder lies under the user's runtime folder, made for its user alone, and one left open to
// others by hand is closed again; with no runtime folder to make it in, it lies under the cache.
TEST(UserTempFolder, isTheUsersAloneUnderTheRuntimeFolderOrElseTheCache)
{
    const QString runtime = exportsIn(QStandardPaths::RuntimeLocation);
    EXPECT_EQ(userTempFolder(), runtime);
    EXPECT_EQ(QFileInfo(runtime).permissions() & othersPermissions, QFile::Permissions());

    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::Permissions(0x7777)));
    EXPECT_EQ(userTempFolder(), runtime);
    EXPECT_EQ(QFileInfo(runtime).permissions() & othersPermissions, QFile::Permissions()) << "closed again";

    // A file where the runtime folder should be.
    const QString base = UserFolders::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_TRUE(QDir(base).removeRecursively());
    QFile blocker(base);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(userTempFolder(), exportsIn(QStandardPaths::CacheLocation));
    EXPECT_EQ(QFileInfo(userTempFolder()).permissions() & othersPermissions, QFile::Permissions());
    QFile::remove(base);
}
#else
TEST(UserTempFolder, isWindowsOwnTemporaryFolderOfTheUser)
{
    EXPECT_EQ(userTempFolder(), QDir::tempPath());
}
#endif

} // namespace
