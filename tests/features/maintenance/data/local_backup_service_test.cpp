/*
 * Tests LocalBackupService's backups and restores, and the start-time recovery of a restore cut
 * short, against a real SQLite file in a temporary folder that BackupServices sets up. Backups are
 * snapshots written under a temporary name and moved into the backups folder; restores copy the
 * chosen file beside the live one, check it, swap it in, reopen the database for every holder and
 * keep the replaced file as an ordinary backup. Failing disks are staged by injecting a replacer:
 * FailingReplacer fails a chosen step for a chosen file with a chosen errno, SpoilingReplacer
 * spoils the file it just moved, and SmallDisk mounts a nearly full disk on Linux. Failures are
 * read back as exception text through messageOf.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStorageInfo>

#ifdef Q_OS_LINUX
#endif

#include "core/account_settings.h"
#include "core/disk_fault.h"
#include "core/service_locator.h"
#include "database/database.h"
#include "database/database_errors.h"
#include "database/interrupted_restore.h"
#include "features/accounts/accounts_module.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/maintenance/backup_services.h"
#include "features/maintenance/data/maintenance_error.h"
#include "features/maintenance/failing_replacer.h"
#include "features/maintenance/maintenance_module.h"
#include "platform/file_replacer.h"
#include "support/file_contents.h"
#include "support/qt_printers.h"
#include "support/small_disk.h"

using namespace Qt::StringLiterals;

namespace {

// The common start of every refused-file message; the specific reason follows right after its
// trailing space.
const QString invalidFile = u"الملف المستورد ليس ملف قاعدة بيانات صالح أو تالف: "_s;

// gtest builds this fixture anew for each test, so every test starts from its own live database
// and empty backups folder.
class BackupFixture : public ::testing::Test, public BackupServices {
protected:
    // A refused restore leaves the live file's bytes, makes no backup and leaves no copy behind.
    void expectNothingReplaced(const QByteArray& live)
    {
        EXPECT_EQ(collegeIds(), QStringList{u"live"_s});
        EXPECT_EQ(fileBytes(liveFile()), live);
        EXPECT_TRUE(backups->listBackups().empty());
        EXPECT_FALSE(QFile::exists(liveFile() + restoreCopySuffix));
    }
};

// Moves files as the system does, then spoils the live file the first time one is put in its place,
// as a disk that fails just after the move would.
class SpoilingReplacer : public SystemSteps {
public:
    [[nodiscard]] Replacement replace(const QString& source, const QString& target) override
    {
        const Replacement replacement = SystemSteps::replace(source, target);
        // Only the first successful move onto a file named tovlira.db is spoilt; later moves, such
        // as putting the old file back, go through intact.
        if (replacement.moved && !m_spoilt && QFileInfo(target).fileName() == u"tovlira.db"_s) {
            m_spoilt = true;
            QFile file(target);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(QByteArray(8192, 'z'));
        }
        return replacement;
    }

private:
    bool m_spoilt = false;
};

// Runs the action and returns the caught exception's what() text, or an empty string when it
// returned normally, so tests compare failures as plain strings.
QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// Runs statements on a file with a plain connection: no foreign keys, the program's opening not run.
void runOn(const QString& path, const QStringList& statements)
{
    SqliteConnection connection(path, SqliteConnection::Mode::ReadWrite);
    for (const QString& statement : statements)
        connection.execute(statement);
}

// Lists which of SQLite's side files for the path exist: rollback journal, WAL and shared memory;
// an empty list means none were left behind.
QStringList sideFilesOf(const QString& path)
{
    QStringList found;
    for (const QString& suffix : {u"-journal"_s, u"-wal"_s, u"-shm"_s}) {
        if (QFile::exists(path + suffix))
            found << path + suffix;
    }
    return found;
}

// The failure's text form for a disk fault of the kind at the place.
QString failureAt(DiskFaultKind kind, const QString& place)
{
    // what() of these failures carries an "Exception: " prefix before the user text, so expected
    // messages are built the same way.
    return u"Exception: "_s + DiskFault{.kind = kind, .path = place}.userText();
}

} // namespace

TEST(BackupFileName, StampIsTheLocalTimeWithDashes)
{
    const QDateTime time(QDate(2025, 3, 1), QTime(14, 5, 9, 123));
    // The stamp is the local time with dashes in place of ':' and '.'; a nonzero second argument
    // is written right after the milliseconds, here 7 giving "-123007".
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
    // A folder named like a backup must not be listed.
    QDir().mkpath(backupsFolder() + u"/backup_tovlira_folder.db"_s);
    // Names that differ by the extension's letter case, by an extra extension, by no extension or
    // by prefix are all left out.
    const QStringList others{u"backup_tovlira_1.DB"_s, u"backup_tovlira_2.db.bak"_s, u"backup_tovlira_3"_s,
                             u"copy_4.db"_s};
    const QStringList listed{u"backup_tovlira_old.db"_s, u"backup_tovlira_new.db"_s};
    // Modification times one day apart in list order, so backup_tovlira_new.db, written last, is
    // the newest and must come first.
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

TEST_F(BackupFixture, BackupIsASoundSnapshotMadeNow)
{
    addCollege(u"c1"_s);
    QFile liveTimes(liveFile());
    ASSERT_TRUE(liveTimes.open(QIODevice::ReadWrite));
    // The live file's time is pushed a year back, so a backup that kept the source's modification
    // time would fail the lastModified check below.
    liveTimes.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileModificationTime);
    liveTimes.close();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);

    const QFileInfo first = backups->createBackup().file;
    const QFileInfo second = backups->createBackup().file;

    // Two backups taken back to back still get distinct names.
    EXPECT_NE(first.filePath(), second.filePath());
    EXPECT_EQ(first.absolutePath(), QDir(backupsFolder()).absolutePath());
    EXPECT_TRUE(first.fileName().startsWith(u"backup_tovlira_"_s));
    EXPECT_GE(first.lastModified(), before);
    LocalDatabase copy(openConnection(first.filePath()));
    EXPECT_EQ(copy.customSelect(u"SELECT id FROM colleges"_s).front().value(0).toString(), u"c1"_s);
    copy.close();
    // Exactly the two backups are files in the folder: no temporary or journal file is left.
    EXPECT_EQ(QDir(backupsFolder()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
    EXPECT_EQ(backups->listBackups().size(), 2u);
}

// Another connection commits in a loop while backups are taken: each one is a whole database,
// never a mix of pages from before and after a commit.
TEST_F(BackupFixture, BackupTakenWhileAnotherConnectionWritesIsSound)
{
    addCollege(u"seed"_s);
    // The writer stops after 400 commits; the backup loop stops when the writer is done, after 40
    // backups, or at the first failure.
    constexpr int writes = 400;
    std::atomic<int> committed = 0;
    std::thread writer([&] {
        SqliteConnection other(liveFile());
        // Commits without waiting for the disk hold the file's write lock only for a moment, so
        // the backups' reads find it free between them.
        other.execute(u"PRAGMA synchronous = OFF"_s);
        // Rows of several pages each, so a commit rewrites many pages of the file.
        const QString name = QString(3000, u'ك');
        for (int i = 0; i < writes; ++i) {
            other.execute(u"BEGIN IMMEDIATE"_s);
            other.execute(u"INSERT INTO colleges (id, name) VALUES ('w%1', '%2')"_s.arg(i).arg(name));
            other.execute(u"UPDATE colleges SET name = name || 'x' WHERE id = 'seed'"_s);
            other.execute(u"COMMIT"_s);
            // committed is atomic because the main thread reads it to decide when to stop backing
            // up.
            committed = i + 1;
            std::this_thread::yield();
        }
    });
    std::vector<QString> taken;
    QString failure;
    while (committed < writes && taken.size() < 40 && failure.isEmpty())
        failure = messageOf([&] { taken.push_back(backups->createBackup().file.filePath()); });
    writer.join();
    EXPECT_EQ(failure, QString());

    ASSERT_FALSE(taken.empty());
    for (const QString& path : taken) {
        SCOPED_TRACE(path.toStdString());
        SqliteConnection copy(path, SqliteConnection::Mode::ReadOnly);
        SqliteStatement integrity(copy.raw(), u"PRAGMA integrity_check"_s);
        ASSERT_TRUE(integrity.step());
        EXPECT_EQ(integrity.text(0), u"ok"_s);
        // The insert and the update of one transaction are both in the copy or neither.
        SqliteStatement counts(copy.raw(), u"SELECT (SELECT COUNT(*) FROM colleges) - 1, "
                                           u"(SELECT length(name) - length('كلية seed') FROM colleges "
                                           u"WHERE id = 'seed')"_s);
        ASSERT_TRUE(counts.step());
        EXPECT_EQ(counts.integer(0), counts.integer(1));
    }
}

TEST_F(BackupFixture, FailedBackupLeavesNoFile)
{
    // Its replacer fails the move of the backup file with the default I/O error, after the
    // snapshot has been written.
    LocalBackupService failing(
        handle, {.databaseFile = [this] { return liveFile(); }, .backupsFolder = [this] { return backupsFolder(); }},
        std::make_shared<FailingReplacer>(DiskStep::Move, u"backup_tovlira_"_s));

    EXPECT_EQ(messageOf([&] { failing.createBackup(); }), failureAt(DiskFaultKind::InputOutput, backupsFolder()));
    // The failure names the backups folder as the place, and the folder is left empty.
    EXPECT_TRUE(QDir(backupsFolder()).isEmpty());
}

TEST_F(BackupFixture, NoBackupWithoutADatabaseFile)
{
    // The database is closed before its file is removed, so the backup finds no file to copy.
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
        // The source's bytes before the attempt, or empty when it does not exist, to show the
        // restore never writes to the chosen file.
        const QByteArray before = original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
        original.close();

        const QString message = messageOf([&] { backups->restoreBackup(source); });

        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        // When the expected start ends with a space a reason must follow, so the invalid-file
        // prefix needs at least one more character; the missing-file message has no trailing space
        // and may be exactly its expected text.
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
    const QFileInfo backup = backups->createBackup().file;
    addCollege(u"new"_s);
    // The holder's database object from before the restore, which the restore must close.
    const std::shared_ptr<LocalDatabase> before = handle->database();
    // One tablesChanged signal carrying every table name tells each holder to reload everything.
    QSignalSpy announced(&handle->hub(), &TableChangeHub::tablesChanged);

    backups->restoreBackup(backup.filePath());

    EXPECT_TRUE(before->isClosed());
    EXPECT_EQ(collegeIds(), QStringList{u"old"_s});
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front().front().value<QSet<QString>>(), allTableNames());
    // The replaced file was kept as an ordinary backup.
    ASSERT_EQ(backups->listBackups().size(), 2u);
    // The newest listed backup is the replaced live file, holding both the old and the new
    // college.
    LocalDatabase kept(openConnection(backups->listBackups().front().filePath()));
    EXPECT_EQ(kept.customSelect(u"SELECT COUNT(*) FROM colleges"_s).front().value(0).toInt(), 2);
    EXPECT_FALSE(QFile::exists(liveFile() + u".previous"_s));
}

// Files that hold the program's tables and something of another's making: refused before a byte
// of the live file changes, with the object named.
TEST_F(BackupFixture, RestoreRefusesASchemaThisProgramDoesNotMake)
{
    addCollege(u"live"_s);
    const QString examsCheck = u"CONSTRAINT exams_student_count_check CHECK (student_count > 0)"_s;
    // Builds statements that rewrite one table's stored CREATE text in sqlite_schema, to fake
    // schemas the program's own statements cannot produce.
    const auto rewrittenSchema = [](const QString& table, const QString& from, const QString& to) {
        return QStringList{
            u"PRAGMA writable_schema = ON"_s,
            u"UPDATE sqlite_schema SET sql = replace(sql, '%1', '%2') WHERE name = '%3'"_s.arg(from, to, table)};
    };
    struct Case {
        const char* name;
        QStringList changes;
        QString reason;
    };
    // Each case adds, removes or alters one schema object; reason is the part of the message
    // naming its kind and name, and even a one-space change inside a CHECK's text is refused.
    const std::vector<Case> cases{
        {"a trigger that empties the courses",
         {u"CREATE TRIGGER wipe AFTER INSERT ON exams BEGIN DELETE FROM seat_allocations; DELETE FROM courses; END"_s},
         u"مُشغِّل (trigger) باسم \"wipe\""_s},
        {"a trigger that makes every user an administrator",
         {u"CREATE TRIGGER promote AFTER INSERT ON profiles BEGIN UPDATE profiles SET role = 'admin'; END"_s},
         u"مُشغِّل (trigger) باسم \"promote\""_s},
        {"a view", {u"CREATE VIEW every_college AS SELECT * FROM colleges"_s}, u"عرض (view) باسم \"every_college\""_s},
        {"a virtual table", {u"CREATE VIRTUAL TABLE notes USING fts4(body)"_s}, u"جدول افتراضي باسم \"notes\""_s},
        {"another table", {u"CREATE TABLE notes (body TEXT)"_s}, u"جدول باسم \"notes\""_s},
        {"a table missing", {u"DROP TABLE seat_allocations"_s}, u"\"seat_allocations\" غير موجود"_s},
        {"a column too many", {u"ALTER TABLE colleges ADD COLUMN note TEXT"_s}, u"أعمدة الجدول \"colleges\""_s},
        {"the table names with other columns",
         {u"DROP TABLE courses"_s, u"CREATE TABLE courses (id TEXT PRIMARY KEY, anything TEXT)"_s},
         u"أعمدة الجدول \"courses\""_s},
        {"another type", rewrittenSchema(u"halls"_s, u"\"total_seats\" INTEGER"_s, u"\"total_seats\" TEXT"_s),
         u"أعمدة الجدول \"halls\""_s},
        {"a changed CHECK",
         rewrittenSchema(u"exams"_s, examsCheck, u"CONSTRAINT exams_student_count_check CHECK (student_count > -1)"_s),
         u"قيود الجدول \"exams\""_s},
        {"a CHECK whose text differs by one space",
         rewrittenSchema(u"exams"_s, u"''odd_even'')"_s, u"''odd_even '')"_s), u"قيود الجدول \"exams\""_s},
        {"an extra CHECK", rewrittenSchema(u"exams"_s, examsCheck, examsCheck + u", CHECK (length(id) > 0)"_s),
         u"قيود الجدول \"exams\""_s},
        {"another index",
         {u"CREATE INDEX idx_colleges_name ON colleges (name)"_s},
         u"فهرس باسم \"idx_colleges_name\""_s},
        {"an own index on other columns",
         {u"DROP INDEX idx_exams_exam_date"_s, u"CREATE INDEX idx_exams_exam_date ON exams (college_id)"_s},
         u"فهرس باسم \"idx_exams_exam_date\""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh edited copy per case, and the live bytes taken just before, so each case is
        // judged on its own.
        const QString source = editedCopy(c.changes);
        const QByteArray live = fileBytes(liveFile());

        const QString message = messageOf([&] { backups->restoreBackup(source); });

        EXPECT_TRUE(message.startsWith(u"Exception: "_s + invalidFile)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        expectNothingReplaced(live);
    }
}

// SQLite's own tables beside the program's: the statistics ANALYZE writes for the planner and
// AUTOINCREMENT's counters. A backup of such a database restores.
TEST_F(BackupFixture, RestoreTakesABackupWithSqlitesOwnTables)
{
    // Twenty rows and ANALYZE leave both sqlite_stat1 and sqlite_sequence in the backup, which the
    // block below asserts.
    for (int i = 0; i < 20; ++i)
        addCollege(u"c%1"_s.arg(i, 2, 10, QLatin1Char('0')));
    handle->db().customStatement(u"ANALYZE"_s);
    const QString backup = backups->createBackup().file.filePath();
    {
        SqliteConnection copy(backup, SqliteConnection::Mode::ReadOnly);
        SqliteStatement own(copy.raw(), u"SELECT COUNT(*) FROM sqlite_schema WHERE name IN "
                                        u"('sqlite_stat1', 'sqlite_sequence')"_s);
        ASSERT_TRUE(own.step());
        ASSERT_EQ(own.integer(0), 2);
    }
    // Emptying the live table makes a successful restore visible as all twenty rows coming back.
    handle->db().customStatement(u"DELETE FROM colleges"_s);

    EXPECT_EQ(messageOf([&] { backups->restoreBackup(backup); }), QString());

    EXPECT_EQ(collegeIds().size(), 20);
}

// Version-1 files as older versions of the program made them, and a version-2 file that one of
// them became: taken and brought up to date.
TEST_F(BackupFixture, RestoreBringsAnOlderFileUpToDate)
{
    // A version-1 file: extra_seats dropped and user_version set back to 1.
    const QStringList version1{u"ALTER TABLE exams DROP COLUMN extra_seats"_s, u"PRAGMA user_version = 1"_s};
    struct Case {
        const char* name;
        std::function<QString()> source;
    };
    const std::vector<Case> cases{
        {"version 1 with the column already there",
         [&] {
             // Keeps extra_seats but lacks idx_exams_exam_type_id, so the upgrade must add the
             // index without adding the column again.
             return editedCopy({u"DROP INDEX idx_exams_exam_type_id"_s, u"PRAGMA user_version = 1"_s});
         }},
        {"version 1 without extra_seats", [&] { return editedCopy(version1); }},
        {"version 2 upgraded from version 1",
         [&] {
             const QString path = editedCopy(version1);
             // The program's own opening is run on the copy before the restore sees it, as the
             // case's name says.
             LocalDatabase upgraded(openConnection(path));
             (void)upgraded.customSelect(u"SELECT 1"_s);
             upgraded.close();
             return path;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backups->restoreBackup(c.source());

        LocalDatabase& db = handle->db();
        // From any start the restored database ends at the current schemaVersion, with the index
        // and the extra_seats column once each.
        EXPECT_EQ(db.customSelect(u"PRAGMA user_version"_s).front().value(0).toInt(), LocalDatabase::schemaVersion);
        EXPECT_EQ(db.customSelect(u"SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_exams_exam_type_id'"_s)
                      .front()
                      .value(0)
                      .toInt(),
                  1);
        EXPECT_EQ(db.customSelect(u"SELECT COUNT(*) FROM pragma_table_info('exams') WHERE name = 'extra_seats'"_s)
                      .front()
                      .value(0)
                      .toInt(),
                  1);
    }
}

TEST_F(BackupFixture, RestoreSignsOutAUserTheRestoredFileDoesNotKnowAlike)
{
    auto auth = services.get<LocalAuthService>();
    const QString password = u"Secret#123"_s;
    // Sets up the administrator whose sign-in each case repeats.
    ASSERT_TRUE(auth->setInitialAdminPassword(password));
    struct Case {
        const char* name;
        QStringList changes;
        bool staysSignedIn;
    };
    // Only an unchanged profile keeps the session; a changed role or a missing profile signs the
    // user out.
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
        // Restores the newest backup, the file just replaced, so the next case starts with the
        // administrator's profile back.
        if (!c.staysSignedIn)
            backups->restoreBackup(backups->listBackups().front().filePath());
    }
}

// What the next start finds after a restore that stopped between its steps (its own clean-up run or,
// for a process that died, the files it left): the old content or the new one, never a new seed.
TEST(InterruptedRestore, NextStartFindsTheOldOrTheNewDatabase)
{
    // Restores over the world's database with a replacer that fails the given step; the outcome is
    // ignored, only the files left behind matter.
    const auto restoreWith = [](BackupServices& world, DiskStep failing) {
        LocalBackupService restore(world.handle,
                                   {.databaseFile = [&world] { return world.liveFile(); },
                                    .backupsFolder = [&world] { return world.backupsFolder(); }},
                                   std::make_shared<FailingReplacer>(failing));
        const QString source =
            world.editedCopy({u"DELETE FROM colleges"_s, u"INSERT INTO colleges (id, name) VALUES ('new', 'ج')"_s});
        (void)messageOf([&] { restore.restoreBackup(source); });
    };
    // Stands for a process that died: the closed live file is copied under the suffix, as if a
    // step had left it there.
    const auto copyLiveTo = [](BackupServices& world, QLatin1StringView suffix) {
        world.handle->db().close();
        EXPECT_TRUE(QFile::copy(world.liveFile(), world.liveFile() + suffix));
    };
    struct Case {
        const char* name;
        std::function<void(BackupServices&)> stop;
        QString found;
    };
    // A failed move leaves the old content; a failed folder sync after the move leaves the new
    // file in place; leftover copies, with or without side files, and a live file moved to
    // previousFileSuffix all come back as old.
    const std::vector<Case> cases{
        {"the move fails", [&](BackupServices& world) { restoreWith(world, DiskStep::Move); }, u"old"_s},
        {"the folder's sync fails after the move",
         [&](BackupServices& world) { restoreWith(world, DiskStep::FolderSync); }, u"new"_s},
        {"it died during the copy", [&](BackupServices& world) { copyLiveTo(world, restoreCopySuffix); }, u"old"_s},
        {"it died while checking a copy in WAL mode",
         [&](BackupServices& world) {
             copyLiveTo(world, restoreCopySuffix);
             // Side files are forged by copying the database itself under their names; recovery
             // must remove every one.
             for (const QString& side : {u"-wal"_s, u"-shm"_s, u"-journal"_s})
                 EXPECT_TRUE(QFile::copy(world.liveFile(), world.liveFile() + restoreCopySuffix + side));
         },
         u"old"_s},
        {"an earlier version died between its two moves",
         [&](BackupServices& world) {
             copyLiveTo(world, restoreCopySuffix);
             EXPECT_TRUE(QFile::rename(world.liveFile(), world.liveFile() + previousFileSuffix));
         },
         u"old"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so each starts from the single college "old".
        BackupServices world;
        world.addCollege(u"old"_s);
        c.stop(world);
        world.handle->db().close();

        ServiceLocator restarted;
        // Opens the database as a new start does, in a new ServiceLocator, through
        // openRecoveredConnection.
        registerDatabase(restarted, openRecoveredConnection([&world] { return world.liveFile(); }));
        LocalDatabase& db = restarted.get<DatabaseHandle>()->db();
        QStringList ids;
        for (const QueryRow& row : db.customSelect(u"SELECT id FROM colleges ORDER BY id"_s))
            ids << row.value(0).toString();

        EXPECT_EQ(ids, QStringList{c.found});
        EXPECT_FALSE(QFile::exists(world.liveFile() + restoreCopySuffix));
        EXPECT_FALSE(QFile::exists(world.liveFile() + previousFileSuffix));
        EXPECT_EQ(sideFilesOf(world.liveFile() + restoreCopySuffix), QStringList{});
        db.close();
    }
}

// A start that cannot put the kept database back says why in the user's words, by the fault's
// kind and place, and leaves the kept file for the next try.
TEST(InterruptedRestore, AMoveBackTheDiskRefusesIsToldByItsKind)
{
    BackupServices world;
    world.addCollege(u"old"_s);
    world.handle->db().close();
    // The database exists only under previousFileSuffix, as a restore that died between its two
    // moves leaves it.
    ASSERT_TRUE(QFile::rename(world.liveFile(), world.liveFile() + previousFileSuffix));

    // The move back onto tovlira.db fails with EROFS.
    FailingReplacer refusing(DiskStep::Move, u"tovlira.db"_s, EROFS);
    try {
        recoverInterruptedRestore(world.liveFile(), refusing);
        ADD_FAILURE() << "the refused move was not told";
    } catch (const std::exception& error) {
        const std::optional<DiskFault> fault = diskFaultOf(error);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->kind, DiskFaultKind::ReadOnly);
        // The error must be a DatabaseOpenError whose message is the fault's user text; the cast
        // to a reference throws std::bad_cast for any other type.
        EXPECT_EQ(dynamic_cast<const DatabaseOpenError&>(error).message(), fault->userText());
    }
    // The kept file stays where it was for the next start to try again.
    EXPECT_TRUE(QFile::exists(world.liveFile() + previousFileSuffix));
}

TEST_F(BackupFixture, ACopyThatFailsOnceInPlaceGivesThePlaceBack)
{
    addCollege(u"live"_s);
    // The restore's move spoils the new live file; its check after the move fails, and the old
    // file goes back intact because only the first move is spoilt.
    LocalBackupService restore(
        handle, {.databaseFile = [this] { return liveFile(); }, .backupsFolder = [this] { return backupsFolder(); }},
        std::make_shared<SpoilingReplacer>());

    const QString message = messageOf([&] { restore.restoreBackup(editedCopy({u"DELETE FROM colleges"_s})); });

    EXPECT_TRUE(message.startsWith(u"Exception: "_s + invalidFile)) << message.toStdString();
    EXPECT_EQ(collegeIds(), QStringList{u"live"_s});
    EXPECT_TRUE(passesQuickCheck(liveFile()));
    EXPECT_FALSE(QFile::exists(liveFile() + restoreCopySuffix));
}

TEST_F(BackupFixture, FailedRestoreRemovesItsCopy)
{
    addCollege(u"live"_s);
    LocalBackupService restore(
        handle, {.databaseFile = [this] { return liveFile(); }, .backupsFolder = [this] { return backupsFolder(); }},
        std::make_shared<FailingReplacer>(DiskStep::Move));

    const QString message = messageOf([&] { restore.restoreBackup(editedCopy()); });

    // The failure names the live file's folder, where the restore's move happens.
    EXPECT_EQ(message, failureAt(DiskFaultKind::InputOutput, folder.path()));
    EXPECT_FALSE(QFile::exists(liveFile() + restoreCopySuffix));
    EXPECT_EQ(collegeIds(), QStringList{u"live"_s}) << "the live database is open again";
}

// The folder's sync fails just after the rename: the new file stands under its name, so the change
// is told as made, with the disk's warning, and it is what a start opens afterwards.
TEST_F(BackupFixture, AFolderSyncThatFailsAfterTheRenameIsToldAsDoneWithAWarning)
{
    addCollege(u"live"_s);
    // Builds a service whose folder sync fails after moving the named file, so the rename itself
    // has already taken place.
    const auto failingAt = [this](const QString& name) {
        return std::make_shared<LocalBackupService>(
            handle,
            BackupLocations{.databaseFile = [this] { return liveFile(); },
                            .backupsFolder = [this] { return backupsFolder(); }},
            std::make_shared<FailingReplacer>(DiskStep::FolderSync, name));
    };
    {
        SCOPED_TRACE("a backup");
        const BackupOutcome outcome = failingAt(u"backup_tovlira_"_s)->createBackup();

        // The backup whose folder sync failed is still returned and listed, with a diskWarning
        // instead of an exception.
        EXPECT_TRUE(outcome.diskWarning.has_value());
        ASSERT_EQ(backups->listBackups().size(), 1u);
        EXPECT_EQ(backups->listBackups().front().filePath(), outcome.file.filePath());
        EXPECT_TRUE(passesQuickCheck(outcome.file.filePath()));
    }
    {
        SCOPED_TRACE("a restore");
        const std::shared_ptr<LocalBackupService> restore = failingAt(u"tovlira.db"_s);
        QSignalSpy restored(restore.get(), &LocalBackupService::databaseRestored);
        const QString source = editedCopy({u"UPDATE colleges SET id = 'restored'"_s});

        const RestoreOutcome outcome = restore->restoreBackup(source);

        EXPECT_TRUE(outcome.diskWarning.has_value());
        // databaseRestored still fires once, and reopening the file from scratch finds the
        // restored row.
        EXPECT_EQ(restored.size(), 1);
        EXPECT_EQ(collegeIds(), QStringList{u"restored"_s});
        handle->db().close();
        LocalDatabase restarted(openConnection(liveFile()));
        EXPECT_EQ(restarted.customSelect(u"SELECT id FROM colleges"_s).front().value(0).toString(), u"restored"_s);
        restarted.close();
    }
}

// A disk that refuses a step of a backup or a restore: the failure says what kind of fault it is and
// where, in the platform's own form, and nothing of the system's or the library's own words.
TEST_F(BackupFixture, ADiskFaultIsToldByItsKindAndPlace)
{
    addCollege(u"live"_s);
    struct Case {
        const char* name;
        DiskStep step;
        QString failsAt;
        int code;
        bool restores;
        DiskFaultKind kind;
        QString place;
    };
    // Each case pairs a failing step and file with an errno and the kind it must map to: EIO to
    // InputOutput, EACCES to NoPermission, EROFS to ReadOnly, ENOSPC to Full; backup faults are
    // placed at the backups folder, restore faults at the live file's folder.
    const std::vector<Case> cases{
        {"a backup's rename, an I/O error", DiskStep::Move, u"backup_tovlira_"_s, EIO, false,
         DiskFaultKind::InputOutput, backupsFolder()},
        {"a backup's rename, no permission", DiskStep::Move, u"backup_tovlira_"_s, EACCES, false,
         DiskFaultKind::NoPermission, backupsFolder()},
        {"a restore's rename, a read-only disk", DiskStep::Move, u"tovlira.db"_s, EROFS, true, DiskFaultKind::ReadOnly,
         folder.path()},
        {"a restore copy's flush, a full disk", DiskStep::Flush, u"tovlira.db.restore"_s, ENOSPC, true,
         DiskFaultKind::Full, folder.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalBackupService failing(
            handle,
            {.databaseFile = [this] { return liveFile(); }, .backupsFolder = [this] { return backupsFolder(); }},
            std::make_shared<FailingReplacer>(c.step, c.failsAt, c.code));
        const QString source = editedCopy({u"DELETE FROM colleges"_s});

        // The same failing service runs a restore or a backup, by case.
        const QString message =
            messageOf([&] { c.restores ? (void)failing.restoreBackup(source) : (void)failing.createBackup(); });

        EXPECT_EQ(message, failureAt(c.kind, c.place));
        // Once the prefix and the native form of the place are removed no Latin letter may remain,
        // so no system or library wording reaches the message.
        EXPECT_FALSE(QString(message)
                         .remove(u"Exception: "_s)
                         .remove(QDir::toNativeSeparators(c.place))
                         .contains(QRegularExpression(u"[A-Za-z]"_s)))
            << message.toStdString();
        EXPECT_EQ(collegeIds(), QStringList{u"live"_s});
    }
}

TEST_F(BackupFixture, AFolderInTheWayOfTheBackupsFolderIsNamed)
{
    // A plain file holds the backups folder's path, so the folder cannot be made there.
    QFile blocker(backupsFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));

    EXPECT_EQ(messageOf([&] { backups->createBackup(); }), failureAt(DiskFaultKind::InTheWay, backupsFolder()));
}

// The restore's copy is written but its flush to disk fails: nothing of it goes live.
TEST_F(BackupFixture, ACopyWhoseFlushFailsIsNotRestored)
{
    addCollege(u"live"_s);
    LocalBackupService restore(
        handle, {.databaseFile = [this] { return liveFile(); }, .backupsFolder = [this] { return backupsFolder(); }},
        std::make_shared<FailingReplacer>(DiskStep::Flush, u"tovlira.db.restore"_s));
    // Counts databaseRestored, which must never fire when the copy's flush fails.
    QSignalSpy restored(&restore, &LocalBackupService::databaseRestored);
    const QByteArray live = fileBytes(liveFile());

    EXPECT_FALSE(messageOf([&] { restore.restoreBackup(editedCopy({u"DELETE FROM colleges"_s})); }).isEmpty());

    EXPECT_EQ(restored.size(), 0);
    expectNothingReplaced(live);
}

// Files with this program's exact schema whose rows break its rules: refused before a byte of the
// live file changes, with the table named.
TEST_F(BackupFixture, RestoreRefusesRowsTheSchemaForbids)
{
    addCollege(u"live"_s);
    // Lets rows that break CHECK constraints be written on this connection.
    const QString withoutChecks = u"PRAGMA ignore_check_constraints = ON"_s;
    // Rewrites the colleges CREATE text; used to drop NOT NULL for one insert and then put it
    // back, leaving a NULL the schema forbids.
    const auto schemaEdit = [](const QString& from, const QString& to) {
        return QStringList{
            u"PRAGMA writable_schema = ON"_s,
            u"UPDATE sqlite_schema SET sql = replace(sql, '%1', '%2') WHERE name = 'colleges'"_s.arg(from, to)};
    };
    struct Case {
        const char* name;
        std::vector<QStringList> passes; // each on a connection of its own
        QString reason;
    };
    // The NOT NULL case needs two passes because a schema edit is read only by a later connection;
    // the e-mail case writes the login upper-cased with spaces around, and the message names it
    // lower-cased, so duplicates are found after trimming and case folding.
    const std::vector<Case> cases{
        {"a seat range 50-10",
         {{withoutChecks, u"INSERT INTO halls (id, name, total_seats) VALUES ('h', 'قاعة', 100)"_s,
           u"INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat) VALUES ('s', 'h', 'أ', 50, 10)"_s}},
         u"بعض صفوف الجدول \"hall_sections\" تخالف قيود هذا البرنامج"_s},
        {"a role \"superuser\"",
         {{withoutChecks, u"INSERT INTO profiles (id, email, password_hash, password_salt, role) "
                          u"VALUES ('p', 'x@y.z', 'h', 's', 'superuser')"_s}},
         u"بعض صفوف الجدول \"profiles\" تخالف قيود هذا البرنامج"_s},
        {"a NULL where the schema says NOT NULL",
         {schemaEdit(u"\"name\" TEXT NOT NULL"_s, u"\"name\" TEXT"_s),
          QStringList{u"INSERT INTO colleges (id, name) VALUES ('n', NULL)"_s} +
              schemaEdit(u"\"name\" TEXT,"_s, u"\"name\" TEXT NOT NULL,"_s)},
         u"بعض صفوف الجدول \"colleges\" تترك الحقل المطلوب \"name\" فارغاً"_s},
        {"a course of no college",
         {{u"INSERT INTO courses (id, course_code, name, level_name, college_id, program_name) "
           u"VALUES ('c', 'C1', 'مقرر', 'الأول', 'nowhere', 'عام')"_s}},
         u"بعض صفوف الجدول \"courses\" تشير إلى سجلات غير موجودة في الجدول \"colleges\""_s},
        {"the administrator's e-mail on a second profile, in other letters",
         {{u"INSERT INTO profiles (id, email, password_hash, password_salt, role) "
           u"VALUES ('second', ' %1 ', 'h', 's', 'admin')"_s.arg(AccountSettings::adminLogin().toUpper())}},
         u"الملف يحتوي على أكثر من حساب بالبريد الإلكتروني \"%1\"، فلا يمكن تسجيل الدخول به"_s.arg(
             AccountSettings::adminLogin().toLower())},
        {"an allocation of no exam",
         {{u"INSERT INTO halls (id, name, total_seats) VALUES ('h', 'قاعة', 100)"_s,
           u"INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES ('gone', 'h', 1, 10)"_s}},
         u"بعض صفوف الجدول \"seat_allocations\" تشير إلى سجلات غير موجودة في الجدول \"exams\""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = editedCopy();
        // runOn's plain connections leave foreign keys unchecked, so the dangling references of
        // the last cases get into the file.
        for (const QStringList& pass : c.passes)
            runOn(source, pass);
        const QByteArray live = fileBytes(liveFile());

        const QString message = messageOf([&] { backups->restoreBackup(source); });

        EXPECT_EQ(message, u"Exception: "_s + invalidFile + c.reason);
        expectNothingReplaced(live);
        // Checking the refused copy leaves no journal or WAL beside it.
        EXPECT_EQ(sideFilesOf(liveFile() + restoreCopySuffix), QStringList{});
    }
}

// A chosen file in WAL mode, with a WAL of other changes beside it and another under the name of the
// restore's own copy: what goes live is the chosen file's own bytes, in the rollback-journal mode,
// with no side file anywhere.
TEST_F(BackupFixture, RestoreTakesOnlyTheChosenFileInTheProgramsJournalMode)
{
    addCollege(u"chosen"_s);
    const QString source = editedCopy();
    // The chosen file is switched to WAL mode only after its content is fixed.
    runOn(source, {u"PRAGMA journal_mode = WAL"_s});
    // The live database now differs from the chosen file, so a right restore shows as "chosen"
    // coming back.
    handle->db().customStatement(u"DELETE FROM colleges"_s);
    addCollege(u"live"_s);
    {
        const QString other = folder.file(u"other.db"_s);
        ASSERT_TRUE(QFile::copy(source, other));
        SqliteConnection writer(other, SqliteConnection::Mode::ReadWrite);
        writer.execute(u"UPDATE colleges SET id = 'planted'"_s);
        // Copied while the writer keeps its changes in the WAL.
        ASSERT_TRUE(QFile::copy(other + u"-wal"_s, source + u"-wal"_s));
        ASSERT_TRUE(QFile::copy(other + u"-wal"_s, liveFile() + restoreCopySuffix + u"-wal"_s));
        ASSERT_TRUE(QFile::copy(other + u"-wal"_s, liveFile() + restoreCopySuffix + u"-journal"_s));
    }

    backups->restoreBackup(source);

    EXPECT_EQ(collegeIds(), QStringList{u"chosen"_s});
    // The restored database is in rollback-journal delete mode, whatever mode the chosen file was
    // in.
    EXPECT_EQ(handle->db().customSelect(u"PRAGMA journal_mode"_s).front().value(0).toString(), u"delete"_s);
    handle->db().close();
    EXPECT_EQ(sideFilesOf(liveFile()), QStringList{});
    EXPECT_EQ(sideFilesOf(liveFile() + restoreCopySuffix), QStringList{});
    EXPECT_FALSE(QFile::exists(liveFile() + restoreCopySuffix));
    EXPECT_TRUE(QFile::exists(source + u"-wal"_s)) << "the chosen file's side files are left to it";
}

TEST_F(BackupFixture, AnUnfinishedBackupIsRemovedWithItsJournalAtTheNextStart)
{
    const QFileInfo whole = backups->createBackup().file;
    // A .partial file and its -journal in the backups folder stand for a backup cut short.
    const QString unfinished = backupsFolder() + u"/backup_tovlira_2025-03-01T14-05-09-123.db.partial"_s;
    for (const QString& suffix : {u""_s, u"-journal"_s}) {
        QFile file(unfinished + suffix);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'p'));
    }

    backups->removeUnfinishedBackups();

    // Only the whole backup is left; both the unfinished file and its journal are gone.
    EXPECT_EQ(QDir(backupsFolder()).entryList(QDir::Files), QStringList{whole.fileName()});
}

#ifdef Q_OS_LINUX
// A full disk, wherever it is, is named as such: not as a damaged file, not in the engine's words,
// and the failed step leaves no file of its own on it.
TEST_F(BackupFixture, AFullDiskIsReportedAsAFullDisk)
{
    addCollege(u"live"_s);
    {
        SCOPED_TRACE("the backups folder's disk");
        SmallDisk disk(backupsFolder());
        if (!disk.mounted())
            GTEST_SKIP() << "no right to mount a small disk";
        // 16 KiB left, too little for the backup to be written.
        disk.fillLeaving(16 * 1024);

        EXPECT_EQ(messageOf([&] { backups->createBackup(); }), failureAt(DiskFaultKind::Full, backupsFolder()));
        // Only the filler remains, so the failed backup left nothing of its own on the disk.
        EXPECT_EQ(disk.files(), QStringList{u"filler"_s});
    }
    {
        SCOPED_TRACE("the database's own disk");
        const QString databaseFolder = folder.file(u"database"_s);
        SmallDisk disk(databaseFolder);
        const QString live = databaseFolder + u"/tovlira.db"_s;
        ASSERT_TRUE(QFile::copy(liveFile(), live));
        disk.fillLeaving(16 * 1024);
        // No replacer is given here, so the restore's file steps meet the full disk itself.
        LocalBackupService restore(
            handle, {.databaseFile = [live] { return live; }, .backupsFolder = [this] { return backupsFolder(); }});

        EXPECT_EQ(messageOf([&] { restore.restoreBackup(editedCopy({u"DELETE FROM colleges"_s})); }),
                  failureAt(DiskFaultKind::Full, databaseFolder));
        // Only the filler and the live file remain, and the live file still passes a quick check.
        EXPECT_EQ(disk.files(), (QStringList{u"filler"_s, u"tovlira.db"_s}));
        EXPECT_TRUE(passesQuickCheck(live));
    }
    {
        SCOPED_TRACE("the temporary folder's disk");
        const QString temporary = folder.file(u"temporary"_s);
        SmallDisk disk(temporary);
        // The temporary folder's disk has no room at all.
        disk.fillLeaving(0);
        const QByteArray before = qgetenv("TMPDIR");
        // TMPDIR points at the full disk only for the restore, then is restored or unset as
        // before, so later tests see the same environment.
        qputenv("TMPDIR", temporary.toLocal8Bit());

        const QString message = messageOf([&] { backups->restoreBackup(editedCopy({u"DELETE FROM colleges"_s})); });

        if (before.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", before);
        // The restore succeeds and the emptied colleges went live, so none of its steps need room
        // in the system's temporary folder.
        EXPECT_EQ(message, QString());
        EXPECT_EQ(collegeIds(), QStringList{});
    }
}
#endif
