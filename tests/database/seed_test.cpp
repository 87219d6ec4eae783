/*
 * Checks that seedDefaults fills a fresh database with one administrator profile and ten fixed
 * exam types, each step in its own transaction. Each test builds a DatabaseFixture, may prepare
 * its tables with raw SQL, calls seedDefaults once or twice, and then reads back rows, counts,
 * recorded statements or change-hub events. The expected types live in one table that
 * expectDefaultTypes compares in insertion order, so the seeded order, identifiers and creation
 * times must all match it. Each step looks only at its own table, and the independence and
 * rollback tests rely on that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QRegularExpression>

#include "core/account_settings.h"
#include "database_fixture.h"

namespace {

// One default exam type as the seed must store it; seconds is the exact created_at value, which
// stays the same when a type is seeded again.
struct ExpectedType {
    const char* id;
    const char* name;
    qint64 seconds;
};

// Listed in the order the seed inserts them; the seventh entry is the one the trigger test
// refuses.
const ExpectedType expectedTypes[] = {
    {"130abb6c-5b89-4a7e-a797-d2392fe8b035", "نهاية الفصل الدراسي الثاني", 1772988794},
    {"15e747d8-077d-413c-8bed-8ffe7c59d0e2", "اعذار طبية - غير مكتمل", 1776585406},
    {"15f03c66-1ac1-4cd9-aa22-1c02840acfa7", "فصل صيفي", 1772988794},
    {"18feae3c-9ccc-4cc2-8e7a-150931cf350b", "منتصف الفصل الدراسي الثاني", 1772988794},
    {"824d9998-690c-401e-904c-37f0fa54cad4", "ميدتيرم / فاينال", 1781948365},
    {"90126c60-50df-4efa-bb20-c778684e06cd", "منتصف الفصل الدراسي الأول", 1772988794},
    {"a02336d4-4cbc-4e93-bff9-016dc2312706", "دور ثان", 1778482815},
    {"a3f828f6-ac74-44c2-bc7d-d79a74ccc34d", "نهاية الفصل الدراسي الأول", 1772988794},
    {"cae047f3-c48a-47a5-a1f7-d25403810000", "عملي", 1776339070},
    {"f421ce24-ed19-42cd-9cfc-7f9d378464d7", "مسحوبات", 1776585418},
};

void expectDefaultTypes(LocalDatabase& db)
{
    // Ordering by rowid returns rows in insertion order, so they line up index by index with
    // expectedTypes.
    const auto rows = db.customSelect(QStringLiteral("SELECT id, name, created_at FROM exam_types ORDER BY rowid"));
    // ASSERT rather than EXPECT stops the test here, so the loop never indexes past either list.
    ASSERT_EQ(rows.size(), std::size(expectedTypes));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].readString(QStringLiteral("id")), QString::fromUtf8(expectedTypes[i].id));
        EXPECT_EQ(rows[i].readString(QStringLiteral("name")), QString::fromUtf8(expectedTypes[i].name));
        // created_at holds whole seconds since the epoch and is compared exactly, not against the
        // clock.
        EXPECT_EQ(rows[i].readInt(QStringLiteral("created_at")), expectedTypes[i].seconds);
    }
}

TEST(Seed, aNewDatabaseGetsTheMainAdministratorAndTheTenExamTypes)
{
    DatabaseFixture f;
    // Read before seeding so the administrator's creation time can be bounded on both sides.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    seedDefaults(*f.db);
    const auto profiles = f.db->profilesDao().getAll();
    ASSERT_EQ(profiles.size(), 1u);
    const LocalProfile& admin = profiles.front();
    // The stored email is the configured login, trimmed and lower-cased; the next line pins that
    // value.
    EXPECT_EQ(admin.email, AccountSettings::adminLogin().trimmed().toLower());
    EXPECT_EQ(admin.email, QStringLiteral("chief@depot"));
    // The built-in administrator starts with an empty password hash and salt.
    EXPECT_EQ(admin.passwordHash, QString());
    EXPECT_EQ(admin.passwordSalt, QString());
    EXPECT_EQ(admin.fullName, QStringLiteral("مدير النظام"));
    EXPECT_EQ(admin.role, QStringLiteral("admin"));
    EXPECT_EQ(admin.collegeId, std::nullopt);
    EXPECT_EQ(admin.updatedAt, std::nullopt);
    // createdAt must fall between the two clock readings, which shows it is taken at seed time.
    EXPECT_GE(admin.createdAt.toSecsSinceEpoch(), before);
    EXPECT_LE(admin.createdAt.toSecsSinceEpoch(), QDateTime::currentSecsSinceEpoch());
    // A random version-4 UUID: the third group starts with 4 and the fourth with 8, 9, a or b.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
            .match(admin.id)
            .hasMatch());
    expectDefaultTypes(*f.db);
    EXPECT_EQ(f.scalar(QStringLiteral("PRAGMA user_version")), 2);
}

TEST(Seed, aSecondRunAddsNothing)
{
    DatabaseFixture f;
    seedDefaults(*f.db);
    // The second call finds both tables non-empty and inserts nothing, so the counts stay at one
    // and ten.
    seedDefaults(*f.db);
    EXPECT_EQ(f.count(QStringLiteral("profiles")), 1);
    EXPECT_EQ(f.count(QStringLiteral("exam_types")), 10);
}

TEST(Seed, theTwoStepsAreIndependent)
{
    struct Case {
        const char* what;
        const char* setup;
        qint64 profiles;
        qint64 examTypes;
    };
    // In the first case a non-admin profile already exists, so no administrator is added but all
    // ten types are; in the second, one own type blocks the ten defaults while the administrator
    // is still added.
    const Case cases[] = {
        {"profiles present without the built-in login",
         "INSERT INTO profiles (id, email, password_hash, password_salt, role) VALUES ('p', 'other@x.yz', 'h', 's', "
         "'exam_officer')",
         1, 10},
        {"one exam type present", "INSERT INTO exam_types (id, name) VALUES ('t', 'Own')", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFixture f;
        f.db->customStatement(QString::fromUtf8(c.setup));
        seedDefaults(*f.db);
        EXPECT_EQ(f.count(QStringLiteral("profiles")), c.profiles);
        EXPECT_EQ(f.count(QStringLiteral("exam_types")), c.examTypes);
    }
}

TEST(Seed, deletedExamTypesComeBackWithTheirFixedIdentifiers)
{
    DatabaseFixture f;
    seedDefaults(*f.db);
    // An empty Filter matches every row, so all ten defaults are removed before seeding again.
    f.db->deleteWhere(f.db->examTypes(), Filter());
    seedDefaults(*f.db);
    expectDefaultTypes(*f.db);
}

TEST(Seed, eachStepRunsInOneTransaction)
{
    DatabaseFixture f;
    // The first read opens the database, so nothing that opening runs is recorded by the observer
    // or the event connection below.
    f.db->customSelect(QStringLiteral("SELECT 1"));
    QStringList control;
    f.db->setStatementObserver([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("BEGIN")) || sql.startsWith(QLatin1String("COMMIT")))
            control << sql;
    });
    QList<QSet<QString>> events;
    QObject::connect(f.db->changeHub().get(), &TableChangeHub::tablesChanged,
                     [&](const QSet<QString>& t) { events << t; });
    seedDefaults(*f.db);
    EXPECT_EQ(control, (QStringList{QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("COMMIT TRANSACTION"),
                                    QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("COMMIT TRANSACTION")}));
    // One event per committed step; the second belongs to the exam-type step and names only its
    // table.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1], QSet<QString>{QStringLiteral("exam_types")});
}

// A statement that writes outside a transaction is a commit of its own.
int commitsOf(const QStringList& statements)
{
    // Prefixes of statements that write; outside BEGIN…COMMIT each one is counted as a commit of
    // its own.
    static const QStringList writes{QStringLiteral("CREATE"), QStringLiteral("ALTER"),
                                    QStringLiteral("PRAGMA user_version ="), QStringLiteral("INSERT")};
    int commits = 0;
    bool inTransaction = false;
    for (const QString& sql : statements) {
        if (sql.startsWith(QLatin1String("BEGIN")))
            inTransaction = true;
        else if (sql.startsWith(QLatin1String("COMMIT")) || sql.startsWith(QLatin1String("ROLLBACK"))) {
            // A ROLLBACK ends the transaction without counting; only COMMIT adds one.
            commits += sql.startsWith(QLatin1String("COMMIT"));
            inTransaction = false;
        } else if (!inTransaction && std::ranges::any_of(writes, [&](const QString& w) { return sql.startsWith(w); }))
            ++commits;
    }
    // Example: BEGIN, CREATE, CREATE, COMMIT, then a bare INSERT gives 2.
    return commits;
}

TEST(Seed, aFirstStartCommitsTheSchemaAndEachSeedStepOnce)
{
    DatabaseFixture f;
    QStringList statements;
    f.db->setStatementObserver([&](const QString& sql) { statements << sql; });
    seedDefaults(*f.db);
    // Three commits: the schema, the profile step and the exam-type step; a stray write outside a
    // transaction would raise the count, and the joined statements are printed on failure.
    EXPECT_EQ(commitsOf(statements), 3) << statements.join(QLatin1Char('\n')).toStdString();
    expectDefaultTypes(*f.db);
}

TEST(Seed, aFailingExamTypeInsertLeavesNoneOfTheTen)
{
    DatabaseFixture f;
    // A trigger that refuses the seventh default type makes the step fail half-way.
    f.db->customStatement(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON exam_types WHEN NEW.id = 'a02336d4-4cbc-4e93-bff9-016dc2312706' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The refused insert raises SqliteError out of seedDefaults after the step's six earlier
    // inserts, and those are rolled back with it.
    EXPECT_THROW(seedDefaults(*f.db), SqliteError);
    EXPECT_EQ(f.count(QStringLiteral("exam_types")), 0);
    EXPECT_EQ(f.count(QStringLiteral("profiles")), 1) << "the profile step had committed on its own";
}

TEST(Seed, anUnusableFileFailsTheFirstRead)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("tovlira.db"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are not a usable database; openConnection does not fail on them, and the
    // error appears only once seedDefaults first uses the connection.
    file.write(QByteArray(4096, 'x'));
    file.close();
    LocalDatabase db(openConnection(path));
    EXPECT_THROW(seedDefaults(db), DatabaseOpenError);
}

} // namespace
