#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "core/account_settings.h"
#include "core/service_locator.h"
#include "database/database.h"
#include "database/interrupted_restore.h"
#include "features/accounts/accounts_module.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/maintenance/backup_services.h"
#include "features/maintenance/data/maintenance_error.h"
#include "features/maintenance/maintenance_module.h"
#include "platform/file_replacer.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

const QString invalidFile = u"الملف المستورد ليس ملف قاعدة بيانات صالح أو تالف: "_s;

class BackupFixture : public ::testing::Test, public BackupServices {};

// The file-move step of a restore, stopped on purpose before or after it moves the copy in.
class FailingReplacer : public FileReplacer {
public:
    explicit FailingReplacer(bool movesFirst) : m_movesFirst(movesFirst) {}
    [[nodiscard]] std::optional<QString> replace(const QString& source, const QString& target) override
    {
        if (m_movesFirst)
            (void)systemFileReplacer()->replace(source, target);
        return u"the disk went away"_s;
    }

private:
    bool m_movesFirst;
};

QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

TEST(BackupFileName, StampIsTheLocalTimeWithDashes)
{
    const QDateTime time(QDate(2025, 3, 1), QTime(14, 5, 9, 123));
    EXPECT_EQ(LocalBackupService::backupFileName(time, 0), u"backup_tovlira_2025-03-01T14-05-09-123.db"_s);
    EXPECT_EQ(LocalBackupService::backupFileName(time, 7), u"backup_tovlira_2025-03-01T14-05-09-123007.db"_s);
}

TEST_F(BackupFixture, FirstListingCreatesTheFolderAndFindsNothing)
{
    EXPECT_TRUE(backups->listBackups().empty());
    EXPECT_TRUE(QFileInfo(backupsFolder()).isDir());
    EXPECT_EQ(backups->backupDirectory(), backupsFolder());
}

TEST_F(BackupFixture, ListingKeepsOnlyBackupFilesNewestFirst)
{
    QDir().mkpath(backupsFolder() + u"/backup_tovlira_folder.db"_s);
    const QStringList others{u"backup_tovlira_1.DB"_s, u"backup_tovlira_2.db.bak"_s, u"backup_tovlira_3"_s,
                             u"copy_4.db"_s};
    const QStringList listed{u"backup_tovlira_old.db"_s, u"backup_tovlira_new.db"_s};
    const QDateTime base = QDateTime::currentDateTime().addDays(-3);
    int day = 0;
    for (const QString& name : others + listed) {
        QFile file(backupsFolder() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(base.addDays(day++), QFileDevice::FileModificationTime);
    }
    QStringList names;
    for (const QFileInfo& backup : backups->listBackups())
        names << backup.fileName();
    EXPECT_EQ(names, (QStringList{u"backup_tovlira_new.db"_s, u"backup_tovlira_old.db"_s}));
}

TEST_F(BackupFixture, BackupIsAByteCopyMadeNow)
{
    addCollege(u"c1"_s);
    QFile liveTimes(liveFile());
    ASSERT_TRUE(liveTimes.open(QIODevice::ReadWrite));
    liveTimes.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileModificationTime);
    liveTimes.close();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);

    const QFileInfo first = backups->createBackup();
    const QFileInfo second = backups->createBackup();

    EXPECT_NE(first.filePath(), second.filePath());
    EXPECT_EQ(first.absolutePath(), QDir(backupsFolder()).absolutePath());
    EXPECT_TRUE(first.fileName().startsWith(u"backup_tovlira_"_s));
    EXPECT_GE(first.lastModified(), before);
    QFile live(liveFile()), copy(first.filePath());
    live.open(QIODevice::ReadOnly);
    copy.open(QIODevice::ReadOnly);
    EXPECT_EQ(copy.readAll(), live.readAll());
    EXPECT_EQ(backups->listBackups().size(), 2u);
}

TEST_F(BackupFixture, NoBackupWithoutADatabaseFile)
{
    handle->db().close();
    QFile::remove(liveFile());
    EXPECT_EQ(messageOf([&] { backups->createBackup(); }),
              u"Exception: قاعدة البيانات الحالية غير موجودة لم يتمكن من أخذ نسخة احتياطية"_s);
    EXPECT_TRUE(QDir(backupsFolder()).isEmpty());
}

TEST_F(BackupFixture, RefusedFilesLeaveTheLiveDatabaseAsItWas)
{
    addCollege(u"live"_s);
    struct Case {
        const char* name;
        std::function<QString()> source;
        QString message; // the start of the error's text form
    };
    const std::vector<Case> cases{
        {"missing", [&] { return folder.file(u"gone.db"_s); }, u"Exception: ملف النسخة الاحتياطية المحدد غير موجود"_s},
        {"text", [&] { return fileWith("not a database, just some words\n"); }, u"Exception: "_s + invalidFile},
        {"empty", [&] { return fileWith({}); }, u"Exception: "_s + invalidFile},
        {"newer", [&] { return editedCopy({u"PRAGMA user_version = 3"_s}); }, u"Exception: "_s + invalidFile},
        {"foreign", [&] { return foreignDatabase(); }, u"Exception: "_s + invalidFile},
        {"damaged", [&] { return damagedCopy(); }, u"Exception: "_s + invalidFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = c.source();
        QFile original(source);
        const QByteArray before = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
        original.close();

        const QString message = messageOf([&] { backups->restoreBackup(source); });

        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        EXPECT_GT(message.size(), c.message.size() + (c.message.endsWith(u' ') ? 0 : -1));
        EXPECT_EQ(collegeIds(), QStringList{u"live"_s});
        EXPECT_TRUE(backups->listBackups().empty());
        EXPECT_FALSE(QFile::exists(liveFile() + u".restore"_s));
        if (original.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(original.readAll(), before);
        }
    }
}

TEST_F(BackupFixture, RestoreSwapsTheDatabaseForEveryHolderAndKeepsTheReplacedFile)
{
    addCollege(u"old"_s);
    const QFileInfo backup = backups->createBackup();
    addCollege(u"new"_s);
    const std::shared_ptr<LocalDatabase> before = handle->database();
    QSignalSpy announced(&handle->hub(), &TableChangeHub::tablesChanged);

    backups->restoreBackup(backup.filePath());

    EXPECT_TRUE(before->isClosed());
    EXPECT_EQ(collegeIds(), QStringList{u"old"_s});
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front().front().value<QSet<QString>>(), allTableNames());
    // The replaced file was kept as an ordinary backup.
    ASSERT_EQ(backups->listBackups().size(), 2u);
    LocalDatabase kept(openConnection(backups->listBackups().front().filePath()));
    EXPECT_EQ(kept.customSelect(u"SELECT COUNT(*) FROM colleges"_s).front().value(0).toInt(), 2);
    EXPECT_FALSE(QFile::exists(liveFile() + u".previous"_s));
}

TEST_F(BackupFixture, RestoreBringsAnOlderFileUpToDate)
{
    const QString source = editedCopy({u"DROP INDEX idx_exams_exam_type_id"_s, u"PRAGMA user_version = 1"_s});

    backups->restoreBackup(source);

    EXPECT_EQ(handle->db().customSelect(u"PRAGMA user_version"_s).front().value(0).toInt(),
              LocalDatabase::schemaVersion);
    EXPECT_EQ(handle->db()
                  .customSelect(u"SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_exams_exam_type_id'"_s)
                  .front()
                  .value(0)
                  .toInt(),
              1);
}

TEST_F(BackupFixture, RestoreSignsOutAUserTheRestoredFileDoesNotKnowAlike)
{
    auto auth = services.get<LocalAuthService>();
    const QString password = u"Secret#123"_s;
    ASSERT_TRUE(auth->setInitialAdminPassword(password));
    struct Case {
        const char* name;
        QStringList changes;
        bool staysSignedIn;
    };
    const std::vector<Case> cases{
        {"same user", {}, true},
        {"role changed", {u"UPDATE profiles SET role = 'exam_officer'"_s}, false},
        {"profile gone", {u"DELETE FROM profiles"_s}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)auth->signIn(AccountSettings::adminLogin(), password);
        const QString source = editedCopy(c.changes);

        backups->restoreBackup(source);

        EXPECT_EQ(auth->currentUser().has_value(), c.staysSignedIn);
        EXPECT_EQ(auth->hasActiveSession(), c.staysSignedIn);
        if (!c.staysSignedIn)
            backups->restoreBackup(backups->listBackups().front().filePath());
    }
}

// What the next start finds after a restore that stopped between its steps (its own clean-up run or,
// for a process that died, the files it left): the old content or the new one, never a new seed.
TEST(InterruptedRestore, NextStartFindsTheOldOrTheNewDatabase)
{
    const auto restoreWith = [](BackupServices& world, bool movesFirst) {
        LocalBackupService restore(world.handle,
                                   {.databaseFile = [&world] { return world.liveFile(); },
                                    .backupsFolder = [&world] { return world.backupsFolder(); }},
                                   std::make_shared<FailingReplacer>(movesFirst));
        const QString source =
            world.editedCopy({u"DELETE FROM colleges"_s, u"INSERT INTO colleges (id, name) VALUES ('new', 'ج')"_s});
        EXPECT_FALSE(messageOf([&] { restore.restoreBackup(source); }).isEmpty());
    };
    const auto copyLiveTo = [](BackupServices& world, QLatin1StringView suffix) {
        world.handle->db().close();
        EXPECT_TRUE(QFile::copy(world.liveFile(), world.liveFile() + suffix));
    };
    struct Case {
        const char* name;
        std::function<void(BackupServices&)> stop;
        QString found;
    };
    const std::vector<Case> cases{
        {"the move fails", [&](BackupServices& world) { restoreWith(world, false); }, u"old"_s},
        {"it fails after the move", [&](BackupServices& world) { restoreWith(world, true); }, u"new"_s},
        {"it died during the copy", [&](BackupServices& world) { copyLiveTo(world, restoreCopySuffix); }, u"old"_s},
        {"an earlier version died between its two moves",
         [&](BackupServices& world) {
             copyLiveTo(world, restoreCopySuffix);
             EXPECT_TRUE(QFile::rename(world.liveFile(), world.liveFile() + previousFileSuffix));
         },
         u"old"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackupServices world;
        world.addCollege(u"old"_s);
        c.stop(world);
        world.handle->db().close();

        ServiceLocator restarted;
        registerDatabase(restarted, openRecoveredConnection([&world] { return world.liveFile(); }));
        LocalDatabase& db = restarted.get<DatabaseHandle>()->db();
        QStringList ids;
        for (const QueryRow& row : db.customSelect(u"SELECT id FROM colleges ORDER BY id"_s))
            ids << row.value(0).toString();

        EXPECT_EQ(ids, QStringList{c.found});
        EXPECT_FALSE(QFile::exists(world.liveFile() + restoreCopySuffix));
        EXPECT_FALSE(QFile::exists(world.liveFile() + previousFileSuffix));
        db.close();
    }
}

TEST_F(BackupFixture, FailedRestoreRemovesItsCopy)
{
    addCollege(u"live"_s);
    LocalBackupService restore(
        handle, {.databaseFile = [this] { return liveFile(); }, .backupsFolder = [this] { return backupsFolder(); }},
        std::make_shared<FailingReplacer>(false));

    const QString message = messageOf([&] { restore.restoreBackup(editedCopy()); });

    EXPECT_TRUE(message.contains(u"the disk went away"_s)) << message.toStdString();
    EXPECT_FALSE(QFile::exists(liveFile() + restoreCopySuffix));
    EXPECT_EQ(collegeIds(), QStringList{u"live"_s}) << "the live database is open again";
}
