/*
 * Checks SingleInstance, the per-database lock that keeps one copy of the program running.
 * SingleInstanceHolder runs a copy in another process and reads the lines it prints. A second copy
 * must report "elsewhere" and make the first copy report "front". A lock file left by a killed
 * process must not block the next claim. The server name must follow the database's resolved path,
 * and off Windows the server must lie in a runtime folder closed to everyone but its user.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

#include "platform/single_instance.h"
#include "support/single_instance_holder.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

TEST(SingleInstance, aSecondCopyHandsOverToTheRunningOne)
{
    TempFolder folder;
    const QString database = folder.file(u"tovlira.db"_s);
    SingleInstanceHolder running(database);
    ASSERT_EQ(running.nextLine(), u"held"_s);

    SingleInstanceHolder second(database);

    EXPECT_EQ(second.nextLine(), u"elsewhere"_s);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(running.nextLine(), u"front"_s) << "the running copy was asked to come to the front";
    EXPECT_EQ(running.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(database)) << "claiming the lock touches no database";
}

TEST(SingleInstance, theLockOfACopyThatDiedIsTakenOver)
{
    TempFolder folder;
    const QString database = folder.file(u"tovlira.db"_s);
    SingleInstanceHolder crashed(database);
    ASSERT_EQ(crashed.nextLine(), u"held"_s);
    crashed.kill();
    ASSERT_TRUE(QFile::exists(database + u".lock"_s)) << "a killed process leaves its lock behind";

    // This process takes over the lock itself. listen() and the spy are set up before the later
    // copy starts, so that copy's request can reach this process and be counted.
    SingleInstance next(database);
    ASSERT_EQ(next.claim(), SingleInstance::Claim::Held);
    next.listen();
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    SingleInstanceHolder later(database);

    EXPECT_TRUE(asked.wait(10000));
    EXPECT_EQ(later.nextLine(), u"elsewhere"_s);
    EXPECT_EQ(later.exitCode(), 0);
}

TEST(SingleInstance, eachDatabaseHasItsOwnServerName)
{
    TempFolder folder;
    QDir().mkpath(folder.file(u"other"_s));
    const QString database = folder.file(u"tovlira.db"_s);
    // other/../tovlira.db resolves to the same file and must give the same name; a different
    // folder or a different file name must not.
    EXPECT_EQ(SingleInstance::serverName(database), SingleInstance::serverName(folder.file(u"other/../tovlira.db"_s)));
    EXPECT_NE(SingleInstance::serverName(database), SingleInstance::serverName(folder.file(u"other/tovlira.db"_s)));
    EXPECT_NE(SingleInstance::serverName(database), SingleInstance::serverName(folder.file(u"tovlira2.db"_s)));
}

#ifndef Q_OS_WIN
// Not the shared temporary folder, where another user could take the name first.
TEST(SingleInstance, theServerLiesInTheUsersOwnRuntimeFolder)
{
    TempFolder folder;
    const QFileInfo server(SingleInstance::serverName(folder.file(u"tovlira.db"_s)));
    EXPECT_EQ(server.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    const QFile::Permissions groupOrOthers =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Any group or other bit on the folder fails the check.
    EXPECT_FALSE(QFile::permissions(server.absolutePath()) & groupOrOthers) << "only its user may enter it";
}
#endif

} // namespace
