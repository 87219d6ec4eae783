/*
 * Checks how LocalDatabase opens its file lazily: the first statement makes the connection and
 * then creates or upgrades the schema, turns on foreign keys, builds nine idx_ indexes and writes
 * user_version 2, all in one transaction. writeOldFile builds old files from the current table
 * descriptors, swapping in the version-1 exams table. setStatementObserver captures the
 * statements, which shows which steps ran. Locked, newer, damaged, foreign, misplaced and closed
 * files each fail with their own error, and SHA-256 digests show the file was left byte for byte
 * unchanged. inspectDatabaseFile and openExistingConnection are checked for reading without
 * creating or altering files.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "database_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The version-1 exams table: everything but extra_seats.
const char* const version1Exams =
    R"(CREATE TABLE "exams" ("id" TEXT NOT NULL, "subject_name" TEXT NOT NULL, "student_count" INTEGER NOT NULL, "exam_date" INTEGER NOT NULL, "start_time" TEXT NOT NULL, "end_time" TEXT NOT NULL, "college_id" TEXT NOT NULL REFERENCES colleges (id), "faculty_year" TEXT NULL, "program" TEXT NULL, "created_by" TEXT NULL REFERENCES profiles (id), "created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), "study_group" TEXT NOT NULL, "exam_type_id" TEXT NULL REFERENCES exam_types (id), "academic_year" TEXT NULL, "seating_mode" TEXT NOT NULL DEFAULT 'sequential', PRIMARY KEY ("id"), CONSTRAINT exams_check CHECK (end_time > start_time), CONSTRAINT exams_seating_mode_check CHECK (seating_mode IN ('sequential', 'odd_even')), CONSTRAINT exams_student_count_check CHECK (student_count > 0)))";

// Writes an old file: every table as now except exams in its version-1 form, one exam, the version.
void writeOldFile(const QString& path, int version, bool withExtraSeats)
{
    // Used only for its table descriptors; the connection opens nothing until a first statement,
    // so this path is never touched.
    LocalDatabase reference(openConnection(QStringLiteral("/nonexistent/x.db")));
    SqliteConnection raw(path);
    // Tables are created in allTables order, the same order a new file gets.
    for (const TableDescriptor* table : reference.allTables()) {
        // Only exams differs, and only without withExtraSeats; with it the file has the full
        // current schema under an older or newer version number.
        if (table->tableName() == QLatin1String("exams") && !withExtraSeats)
            raw.execute(QString::fromUtf8(version1Exams));
        else
            raw.execute(createTableStatement(*table));
    }
    // One college and one exam give the upgrade a real row to carry across; the exam's college_id
    // points at c1.
    raw.execute(QStringLiteral("INSERT INTO colleges (id, name) VALUES ('c1', 'C')"));
    raw.execute(QStringLiteral(
        "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group) "
        "VALUES ('e1', 'S', 10, 0, '09:00', '10:00', 'c1', 'g')"));
    // The opening reads user_version to choose its steps; e.g. 1 triggers the extra_seats check,
    // and 5 is refused as newer.
    raw.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

QByteArray digest(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Hashes the whole file, so any byte a failed opening writes shows up as a changed digest.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QStringList indexNames(LocalDatabase& db)
{
    // Only names beginning idx_ are listed, which leaves out SQLite's automatic indexes, and they
    // are sorted by name to match expectedIndexes.
    QStringList names;
    for (const QueryRow& row : db.customSelect(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' ORDER BY name")))
        names << row.readString(QStringLiteral("name"));
    return names;
}

// Nine indexes in alphabetical order, which is also the number of CREATE INDEX IF NOT EXISTS
// statements run on every opening.
const QStringList expectedIndexes{
    QStringLiteral("idx_courses_college_id"),      QStringLiteral("idx_exams_college_id"),
    QStringLiteral("idx_exams_created_by"),        QStringLiteral("idx_exams_exam_date"),
    QStringLiteral("idx_exams_exam_type_id"),      QStringLiteral("idx_hall_sections_hall_id"),
    QStringLiteral("idx_profiles_college_id"),     QStringLiteral("idx_seat_allocations_exam_id"),
    QStringLiteral("idx_seat_allocations_hall_id")};

TEST(Opening, opensNothingUntilTheFirstStatement)
{
    DatabaseFixture f;
    // Building the fixture creates neither the file nor an open connection.
    EXPECT_FALSE(QFile::exists(f.path));
    EXPECT_FALSE(f.db->isOpen());
    f.db->customSelect(QStringLiteral("SELECT 1"));
    EXPECT_TRUE(f.db->isOpen());
    EXPECT_TRUE(QFile::exists(f.path));
}

TEST(Opening, aNewFileGetsTheTablesInOrderTheIndexesAndVersion2)
{
    DatabaseFixture f;
    QStringList statements;
    // The observer is set before the first statement, so it records everything the opening runs.
    f.db->setStatementObserver([&](const QString& sql) { statements << sql; });
    const auto rows = f.db->customSelect(QStringLiteral("SELECT 1 AS one"));
    EXPECT_EQ(rows.front().readInt(QStringLiteral("one")), 1);
    QStringList creates;
    // Each CREATE TABLE quotes its table name; section on the double quote, field 1, takes the
    // text between the first pair, e.g. CREATE TABLE "halls" (... gives halls.
    for (const QString& s : statements) {
        if (s.startsWith(QLatin1String("CREATE TABLE")))
            creates << s.section(QLatin1Char('"'), 1, 1);
    }
    // Referenced tables come first: colleges, exam_types and profiles precede exams, and exams and
    // halls precede seat_allocations.
    EXPECT_EQ(creates, (QStringList{QStringLiteral("colleges"), QStringLiteral("courses"), QStringLiteral("exam_types"),
                                    QStringLiteral("profiles"), QStringLiteral("exams"), QStringLiteral("halls"),
                                    QStringLiteral("hall_sections"), QStringLiteral("seat_allocations")}));
    // A new file gets the full schema at once, with no ALTER.
    EXPECT_FALSE(statements.filter(QStringLiteral("ALTER TABLE")).size());
    const qsizetype foreignKeys = statements.indexOf(QStringLiteral("PRAGMA foreign_keys = ON"));
    const qsizetype version = statements.indexOf(QStringLiteral("PRAGMA user_version = 2;"));
    ASSERT_GE(foreignKeys, 0);
    EXPECT_GT(version, foreignKeys) << "the version is written last";
    EXPECT_EQ(f.scalar(QStringLiteral("PRAGMA user_version")), 2);
    EXPECT_EQ(indexNames(*f.db), expectedIndexes);
}

TEST(Opening, aVersion1FileGetsExtraSeats)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("old.db"));
    writeOldFile(path, 1, false);
    LocalDatabase db(openConnection(path));
    QStringList statements;
    // Statements are recorded from the first select on, and that select also triggers the opening.
    db.setStatementObserver([&](const QString& sql) { statements << sql; });
    const auto exams = db.select(db.exams()).get();
    ASSERT_EQ(exams.size(), 1u);
    // The added column defaults to 0, so the existing exam reads back extraSeats 0.
    EXPECT_EQ(exams.front().extraSeats, 0);
    EXPECT_TRUE(statements.contains(
        QStringLiteral("ALTER TABLE \"exams\" ADD COLUMN \"extra_seats\" INTEGER NULL DEFAULT 0;")));
    // The tables already exist, so only the missing column is added.
    EXPECT_TRUE(statements.filter(QStringLiteral("CREATE TABLE")).isEmpty());
    EXPECT_EQ(db.customSelect(QStringLiteral("PRAGMA user_version")).front().value(0).toLongLong(), 2);
    EXPECT_EQ(indexNames(db), expectedIndexes);
}

TEST(Opening, aVersion1FileThatHasTheColumnOnlyChangesItsVersion)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("old.db"));
    writeOldFile(path, 1, true);
    LocalDatabase db(openConnection(path));
    QStringList statements;
    db.setStatementObserver([&](const QString& sql) { statements << sql; });
    db.customSelect(QStringLiteral("SELECT 1"));
    // The column is already present, so no ALTER runs; only the version moves to 2.
    EXPECT_TRUE(statements.filter(QStringLiteral("ALTER TABLE")).isEmpty());
    EXPECT_TRUE(statements.contains(QStringLiteral("PRAGMA user_version = 2;")));
}

TEST(Opening, aVersion0FileWithTablesGetsTheSameExtraSeatsCheck)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("old.db"));
    // Version 0 with tables present takes the same column check as version 1, not the new-file
    // path.
    writeOldFile(path, 0, false);
    LocalDatabase db(openConnection(path));
    const auto exams = db.select(db.exams()).get();
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams.front().extraSeats, 0);
    EXPECT_EQ(db.customSelect(QStringLiteral("PRAGMA user_version")).front().value(0).toLongLong(), 2);
}

TEST(Opening, aVersion2FileRunsOnlyThePragmaAndTheIndexes)
{
    DatabaseFixture first;
    // Opened once so the file is created at version 2, then closed so that a second LocalDatabase
    // opens it as an existing file.
    first.db->customSelect(QStringLiteral("SELECT 1"));
    first.db->close();
    LocalDatabase db(openConnection(first.path));
    QStringList statements;
    db.setStatementObserver([&](const QString& sql) { statements << sql; });
    db.customSelect(QStringLiteral("SELECT 1"));
    EXPECT_TRUE(statements.filter(QStringLiteral("CREATE TABLE")).isEmpty());
    EXPECT_TRUE(statements.filter(QStringLiteral("ALTER")).isEmpty());
    EXPECT_TRUE(statements.filter(QStringLiteral("user_version =")).isEmpty());
    EXPECT_TRUE(statements.contains(QStringLiteral("PRAGMA foreign_keys = ON")));
    // The indexes are issued with IF NOT EXISTS on every opening, which leaves existing ones
    // alone.
    EXPECT_EQ(statements.filter(QStringLiteral("CREATE INDEX IF NOT EXISTS")).size(), 9);
    EXPECT_EQ(indexNames(db), expectedIndexes);
}

TEST(Opening, deletesOfProfilesAndExamTypesFindTheirExamsByIndex)
{
    DatabaseFixture f;
    // Deleting a profile or exam type has to find the exams that refer to it; the plan detail
    // contains USING when an index covers the column, not a full scan.
    for (const char* column : {"created_by", "exam_type_id"}) {
        SCOPED_TRACE(column);
        const auto plan = f.db->customSelect(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM exams WHERE %1 = ?").arg(QLatin1String(column)),
            {QStringLiteral("x")});
        ASSERT_FALSE(plan.empty());
        EXPECT_TRUE(plan.front().readString(QStringLiteral("detail")).contains(QStringLiteral("USING")))
            << plan.front().readString(QStringLiteral("detail")).toStdString();
    }
}

// Another program's write lock, held past the wait, makes the opening fail as "in use", not as a
// damaged file; once the lock is gone the next statement opens the file.
TEST(Opening, aFileLockedByAnotherProgramIsReportedAsInUse)
{
    // An exclusive and an immediate transaction both hold a write lock that blocks the opening's
    // own write transaction.
    for (const char* lock : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        SCOPED_TRACE(lock);
        DatabaseFixture first;
        // seedDefaults fills the file, including the ten exam types counted once the lock is gone.
        seedDefaults(*first.db);
        // Closed so that the only connection on the file is the one taking the lock.
        first.db->close();
        SqliteConnection other(first.path);
        other.execute(QString::fromLatin1(lock));
        // A 20 ms busy wait keeps the test fast; the lock outlasts it, so the opening gives up.
        LocalDatabase db(openConnection(first.path, std::chrono::milliseconds(20)));
        try {
            db.customSelect(QStringLiteral("SELECT 1"));
            FAIL() << "opened";
        } catch (const DatabaseInUseError& error) {
            // The message must carry the program's in-use wording, not a damaged-file text.
            EXPECT_TRUE(error.message().contains(QStringLiteral("مستخدمة حالياً من برنامج آخر")))
                << error.message().toStdString();
        }
        // A failed opening leaves the object unopened but not closed: after the ROLLBACK, the next
        // statement opens it and reads the seeded rows.
        EXPECT_FALSE(db.isOpen());
        other.execute(QStringLiteral("ROLLBACK"));
        EXPECT_EQ(db.select(db.examTypes()).get().size(), 10u);
    }
}

// The opening brings the file to the schema in one transaction: a step that fails leaves the
// file exactly as it was, version included.
TEST(Opening, aFailedUpgradeLeavesTheFileAsItWas)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("old.db"));
    writeOldFile(path, 1, false);
    {
        // An object in the way of one of the indexes makes the upgrade fail after its ALTER.
        SqliteConnection raw(path);
        // A table named like one of the indexes makes CREATE INDEX fail, since tables and indexes
        // share one namespace; by then the ALTER has already run.
        raw.execute(QStringLiteral("CREATE TABLE idx_exams_college_id (x)"));
    }
    // The digest is taken after the blocking table, so only the opening's own writes could change
    // it.
    const QByteArray before = digest(path);
    LocalDatabase db(openConnection(path));
    EXPECT_THROW(db.customSelect(QStringLiteral("SELECT 1")), DatabaseOpenError);
    // An unchanged digest shows that the ALTER and the version were rolled back together.
    EXPECT_EQ(digest(path), before);
}

TEST(Opening, aNewerFileIsRefusedAndLeftUnchanged)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("new.db"));
    // Full schema with version 5; only the version makes this file newer.
    writeOldFile(path, 5, true);
    const QByteArray before = digest(path);
    LocalDatabase db(openConnection(path));
    try {
        db.customSelect(QStringLiteral("SELECT 1"));
        FAIL() << "opened";
    } catch (const DatabaseOpenError& error) {
        // The message quotes the file's version, here 5.
        EXPECT_TRUE(error.message().contains(u"من إصدار أحدث من هذا البرنامج (5،"_s)) << error.message().toStdString();
    }
    // The refusal sticks: later statements don't retry the opening and throw the same error.
    EXPECT_THROW(db.select(db.colleges()).get(), DatabaseOpenError) << "every later statement fails too";
    EXPECT_EQ(digest(path), before);
}

// Each case writes something at the database path that the opening must reject.
struct UnusableCase {
    const char* what;
    std::function<void(const QString& path)> prepare;
};

TEST(Opening, anUnusableFileFailsTheFirstStatementAndStaysUnchanged)
{
    const UnusableCase cases[] = {
        {"a text file",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The text is longer than SQLite's 100-byte header, so the file is neither empty nor
             // short; SQLite would treat an empty file as a new database.
             file.write("This is not a database, just some text that is long enough to fill a header of a hundred "
                        "bytes or so....");
         }},
        {"a damaged header",
         [](const QString& path) {
             {
                 SqliteConnection raw(path);
                 raw.execute(QStringLiteral("CREATE TABLE t (x)"));
             }
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Overwriting the first 16 bytes destroys the header's identifying string, so the
             // file no longer reads as SQLite.
             file.seek(0);
             file.write("garbage garbage!");
         }},
        {"another program's database",
         [](const QString& path) {
             // A valid SQLite file without this program's tables must be refused rather than have
             // tables added to it.
             SqliteConnection raw(path);
             raw.execute(QStringLiteral("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)"));
             raw.execute(QStringLiteral("INSERT INTO invoices (total) VALUES (12.5)"));
         }},
    };
    for (const UnusableCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const QString path = folder.file(QStringLiteral("tovlira.db"));
        c.prepare(path);
        const QByteArray before = digest(path);
        LocalDatabase db(openConnection(path));
        EXPECT_THROW(db.customSelect(QStringLiteral("SELECT 1")), DatabaseOpenError);
        // No connection stays open and the file is byte-identical afterwards.
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(digest(path), before);
    }
}

TEST(Opening, aFolderInPlaceOfTheFileFailsWithAClearError)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("tovlira.db"));
    // mkpath puts a folder at the database path itself.
    ASSERT_TRUE(QDir().mkpath(path));
    LocalDatabase db(openConnection(path));
    try {
        db.customSelect(QStringLiteral("SELECT 1"));
        FAIL() << "opened";
    } catch (const DatabaseOpenError& error) {
        // The message must equal the DiskFault text for something in the way at that exact path.
        EXPECT_EQ(error.message(), (DiskFault{DiskFaultKind::InTheWay, path}.userText()));
    }
    // The folder is left where it was.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(Opening, aClosedDatabaseRefusesEveryStatement)
{
    DatabaseFixture f;
    f.db->customSelect(QStringLiteral("SELECT 1"));
    f.db->close();
    EXPECT_TRUE(f.db->isClosed());
    EXPECT_THROW(f.db->customSelect(QStringLiteral("SELECT 1")), DatabaseClosedError);
    // DAO calls and transactions are refused too, not only raw selects.
    EXPECT_THROW(f.db->profilesDao().getAll(), DatabaseClosedError);
    EXPECT_THROW(f.db->transaction([] {}), DatabaseClosedError);
    // A database closed before any statement ran is refused as well, so close works whether or not
    // an opening happened.
    LocalDatabase neverOpened(openConnection(f.path));
    neverOpened.close();
    EXPECT_THROW(neverOpened.customSelect(QStringLiteral("SELECT 1")), DatabaseClosedError);
}

// The commit point of the rollback journal is its deletion; EXTRA syncs the folder after it.
TEST(Opening, everyConnectionSyncsTheJournalsFolderOnCommit)
{
    DatabaseFixture f;
    constexpr qint64 extra = 3;
    EXPECT_EQ(f.scalar(QStringLiteral("PRAGMA synchronous")), extra) << "the program's own connection";
    f.db->close();
    // Each SqliteConnection mode, read-only included, must set the same level, not only the
    // program's LocalDatabase connection.
    for (const SqliteConnection::Mode mode : {SqliteConnection::Mode::ReadWriteCreate,
                                              SqliteConnection::Mode::ReadWrite, SqliteConnection::Mode::ReadOnly}) {
        SqliteConnection connection(f.path, mode);
        SqliteStatement synchronous(connection.raw(), QStringLiteral("PRAGMA synchronous"));
        ASSERT_TRUE(synchronous.step());
        EXPECT_EQ(synchronous.integer(0), extra) << int(mode);
    }
}

TEST(Opening, foreignKeysAreOnAndTheJournalIsNotWal)
{
    DatabaseFixture f;
    EXPECT_EQ(f.scalar(QStringLiteral("PRAGMA foreign_keys")), 1);
    // delete mode uses a rollback journal that is removed at commit, which is the commit point the
    // EXTRA setting protects.
    EXPECT_EQ(
        f.db->customSelect(QStringLiteral("PRAGMA journal_mode")).front().readString(QStringLiteral("journal_mode")),
        QStringLiteral("delete"));
}

} // namespace

namespace {

TEST(InspectDatabaseFile, tellsAProgramDatabaseFromAnythingElseWithoutChangingIt)
{
    TempFolder folder;
    const QString good = folder.file(QStringLiteral("good.db"));
    {
        // Scoped so the database is released before the digest and the inspection.
        LocalDatabase db(openConnection(good));
        seedDefaults(db);
    }
    const QByteArray before = digest(good);
    const DatabaseFileInfo info = inspectDatabaseFile(good);
    // A current file opens, reports version 2 and passes SQLite's integrity check.
    EXPECT_TRUE(info.isProgramDatabase());
    EXPECT_EQ(info.userVersion, 2);
    EXPECT_EQ(info.integrityCheck, QStringLiteral("ok"));
    EXPECT_EQ(digest(good), before);

    const QString old = folder.file(QStringLiteral("old.db"));
    writeOldFile(old, 1, false);
    // An older version still counts as a program database.
    EXPECT_TRUE(inspectDatabaseFile(old).isProgramDatabase());

    const QString newer = folder.file(QStringLiteral("newer.db"));
    writeOldFile(newer, 3, true);
    // A newer version doesn't, even with the full schema.
    EXPECT_FALSE(inspectDatabaseFile(newer).isProgramDatabase());

    const QString text = folder.file(QStringLiteral("text.db"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 2048 bytes of one letter can't open, and the result carries a non-empty error.
        file.write(QByteArray(2048, 'z'));
    }
    const DatabaseFileInfo bad = inspectDatabaseFile(text);
    EXPECT_FALSE(bad.opens);
    EXPECT_FALSE(bad.error.isEmpty());

    const QString foreign = folder.file(QStringLiteral("foreign.db"));
    {
        SqliteConnection raw(foreign);
        raw.execute(QStringLiteral("CREATE TABLE invoices (id INTEGER)"));
        // Version 2 alone isn't enough; the tables have to match as well.
        raw.execute(QStringLiteral("PRAGMA user_version = 2"));
    }
    EXPECT_FALSE(inspectDatabaseFile(foreign).isProgramDatabase());
    // A missing path fails to open, and inspecting it doesn't create the file.
    EXPECT_FALSE(inspectDatabaseFile(folder.file(QStringLiteral("missing.db"))).opens);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("missing.db"))));
}

} // namespace

namespace {

TEST(OpenExistingConnection, failsOnAMissingFileWithoutMakingOne)
{
    TempFolder folder;
    const QString missing = folder.file(QStringLiteral("gone.db"));
    // openExistingConnection takes a function that returns the path; the first statement must fail
    // instead of creating an empty file.
    LocalDatabase db(openExistingConnection([missing] { return missing; }));

    EXPECT_THROW((void)db.customSelect(QStringLiteral("SELECT 1")), DatabaseOpenError);
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
