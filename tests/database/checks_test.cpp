/*
 * Checks that value-set validation on table companions, typed rows and raw column maps reports
 * every failing column with its message, in the table's column order. A check built by
 * checkValueSet or checkColumnMap can be read through failures() and isValid(), or turned into an
 * InvalidDataError by raiseIfInvalid. That error's message describes the value set and gives one
 * bullet line per failure. Further tests show that a typed insert runs the check before any SQL is
 * sent, and that profile messages hide password fields.
 */
#include <gtest/gtest.h>

#include "database/database_errors.h"
#include "database_fixture.h"

namespace {

using Failures = std::vector<ValueSetCheck::Failure>;

// Expected message when an insert leaves out a column that it must supply.
const QString required = QStringLiteral("This value was required, but isn't present");
// Expected message when a column map holds an explicit null for a column that accepts no null and
// has no default; it differs from the message for an absent column.
const QString notNullable =
    QStringLiteral("This column is not nullable and doesn't have a default value. Null fields thus can't be inserted.");

// Builds the minimum-length message, so tooShort(5) gives "Must at least be 5 characters long.".
QString tooShort(int n)
{
    return QStringLiteral("Must at least be %1 characters long.").arg(n);
}

// One table-driven case: a label for SCOPED_TRACE, a callable that runs the check against the
// fixture's database, and the failures expected in column order, where an empty list means the
// value set is valid.
struct CheckCase {
    const char* what;
    std::function<ValueSetCheck(const LocalDatabase&)> check;
    Failures expected;
};

TEST(ValueSetChecks, reportEveryFailingFieldInColumnOrder)
{
    DatabaseFixture f;
    const std::vector<CheckCase> cases = {
        {"college with id and empty name",
         [](const LocalDatabase& db) {
             LocalCollegesCompanion c;
             c.id = QStringLiteral("x");
             // A null QString counts as present but shorter than one character, so the failure is
             // the length message and not the required one.
             c.name = QString();
             return db.colleges().checkValueSet(c, true);
         },
         {{QStringLiteral("name"), tooShort(1)}}},
        {"college with a name of one blank",
         [](const LocalDatabase& db) {
             LocalCollegesCompanion c;
             c.id = QStringLiteral("x");
             // A single blank passes the one-character minimum, which shows the length is measured
             // without trimming.
             c.name = QStringLiteral(" ");
             return db.colleges().checkValueSet(c, true);
         },
         {}},
        {"college with only a name",
         [](const LocalDatabase& db) {
             LocalCollegesCompanion c;
             // The only failure is the absent id; the absent createdAt and rowid are not reported
             // on insert.
             c.name = QStringLiteral("N");
             return db.colleges().checkValueSet(c, true);
         },
         {{QStringLiteral("id"), required}}},
        {"seat allocation without id",
         [](const LocalDatabase& db) {
             // No id is set and no failure is expected, so an allocation id need not be supplied
             // on insert.
             LocalSeatAllocationsCompanion a;
             a.examId = QStringLiteral("e");
             a.hallId = QStringLiteral("h");
             a.startSeat = 1;
             a.endSeat = 2;
             return db.seatAllocations().checkValueSet(a, true);
         },
         {}},
        {"seat allocation without exam and hall",
         [](const LocalDatabase& db) {
             LocalSeatAllocationsCompanion a;
             a.startSeat = 1;
             a.endSeat = 2;
             // Both absent columns are reported, examId before hallId.
             return db.seatAllocations().checkValueSet(a, true);
         },
         {{QStringLiteral("examId"), required}, {QStringLiteral("hallId"), required}}},
        {"profile e-mail of 4 characters",
         [](const LocalDatabase& db) {
             LocalProfilesCompanion p;
             p.id = QStringLiteral("p");
             p.email = QStringLiteral("a@bc");
             // Null hash and salt raise no failure; only the four-character e-mail is below its
             // five-character minimum.
             p.passwordHash = QString();
             p.passwordSalt = QString();
             p.role = QStringLiteral("admin");
             return db.profiles().checkValueSet(p, true);
         },
         {{QStringLiteral("email"), tooShort(5)}}},
        {"profile e-mail of 5 characters",
         [](const LocalDatabase& db) {
             LocalProfilesCompanion p;
             p.id = QStringLiteral("p");
             // Five characters sit exactly on the minimum and pass.
             p.email = QStringLiteral("a@b.c");
             p.passwordHash = QString();
             p.passwordSalt = QString();
             p.role = QStringLiteral("admin");
             return db.profiles().checkValueSet(p, true);
         },
         {}},
        {"partial password update",
         [](const LocalDatabase& db) {
             LocalProfilesCompanion p;
             p.passwordHash = QStringLiteral("h");
             p.passwordSalt = QStringLiteral("s");
             p.updatedAt = QDateTime::currentDateTime();
             // The false argument checks an update, where absent columns are not required, so
             // setting only a few columns is valid.
             return db.profiles().checkValueSet(p, false);
         },
         {}},
        {"empty exam value set for an insert",
         [](const LocalDatabase& db) { return db.exams().checkValueSet(LocalExamsCompanion{}, true); },
         {{QStringLiteral("id"), required},
          {QStringLiteral("subjectName"), required},
          {QStringLiteral("studentCount"), required},
          {QStringLiteral("examDate"), required},
          {QStringLiteral("startTime"), required},
          {QStringLiteral("endTime"), required},
          {QStringLiteral("collegeId"), required},
          {QStringLiteral("studyGroup"), required}}},
        {"empty course value set for an insert",
         [](const LocalDatabase& db) { return db.courses().checkValueSet(LocalCoursesCompanion{}, true); },
         {{QStringLiteral("id"), required},
          {QStringLiteral("courseCode"), required},
          {QStringLiteral("name"), required},
          {QStringLiteral("levelName"), required},
          {QStringLiteral("programName"), required}}},
        {"empty hall value set for an insert",
         [](const LocalDatabase& db) { return db.halls().checkValueSet(LocalHallsCompanion{}, true); },
         {{QStringLiteral("id"), required},
          {QStringLiteral("name"), required},
          {QStringLiteral("totalSeats"), required}}},
        {"empty section value set for an insert",
         [](const LocalDatabase& db) { return db.hallSections().checkValueSet(LocalHallSectionsCompanion{}, true); },
         {{QStringLiteral("id"), required},
          {QStringLiteral("hallId"), required},
          {QStringLiteral("name"), required},
          {QStringLiteral("startSeat"), required},
          {QStringLiteral("endSeat"), required}}},
        {"empty exam type value set for an update",
         [](const LocalDatabase& db) { return db.examTypes().checkValueSet(LocalExamTypesCompanion{}, false); },
         {}},
        {"course row whose college is null",
         [](const LocalDatabase& db) {
             // A full row with std::nullopt in two of its members passes, so those columns accept
             // null.
             const LocalCourse row{QStringLiteral("k"), QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("L"),
                                   std::nullopt,        QStringLiteral("P"), std::nullopt};
             return db.courses().checkValueSet(row, true);
         },
         {}},
        {"empty texts in a course row",
         [](const LocalDatabase& db) {
             // The three null texts each fail the one-character minimum, and they are reported in
             // column order.
             const LocalCourse row{QStringLiteral("k"), QString(), QString(),   QStringLiteral("L"),
                                   std::nullopt,        QString(), std::nullopt};
             return db.courses().checkValueSet(row, true);
         },
         {{QStringLiteral("courseCode"), tooShort(1)},
          {QStringLiteral("name"), tooShort(1)},
          {QStringLiteral("programName"), tooShort(1)}}},
        {"a present null in a required column of a column map",
         [](const LocalDatabase& db) {
             // Column maps use the SQL column names; a present QVariant() in name gives the
             // not-nullable message.
             return db.colleges().checkColumnMap(
                 {{QStringLiteral("id"), QStringLiteral("x")}, {QStringLiteral("name"), QVariant()}}, true);
         },
         {{QStringLiteral("name"), notNullable}}},
        {"a present null in a nullable column of a column map",
         [](const LocalDatabase& db) {
             // An explicit null for the nullable college_id column is accepted on update.
             return db.courses().checkColumnMap({{QStringLiteral("college_id"), QVariant()}}, false);
         },
         {}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets the same fixture database, since a check reads no rows and writes
        // nothing.
        const ValueSetCheck check = c.check(*f.db);
        EXPECT_EQ(check.failures(), c.expected);
        // isValid() must agree with the failure list: true exactly when no failure is expected.
        EXPECT_EQ(check.isValid(), c.expected.empty());
    }
}

TEST(ValueSetChecks, theMessageNamesTheValueSetAndListsOneLinePerFailure)
{
    DatabaseFixture f;
    LocalCollegesCompanion c;
    c.id = QStringLiteral("x");
    c.name = QString();
    const ValueSetCheck check = f.db->colleges().checkValueSet(c, true);
    try {
        // raiseIfInvalid is given the value set again so that it can describe it in the message.
        check.raiseIfInvalid(c);
        FAIL() << "no error";
    } catch (const InvalidDataError& error) {
        // Every column is printed in order as Value(...) or Value.absent(), followed by one bullet
        // line per failure, and each bullet line ends with a newline.
        EXPECT_EQ(error.message(),
                  QStringLiteral("Sorry, LocalCollegesCompanion(id: Value(x), name: Value(), createdAt: "
                                 "Value.absent(), rowid: Value.absent()) "
                                 "cannot be used for that because: \n• name: Must at least be 1 characters long.\n"));
        // what() puts the class name before the same message.
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("InvalidDataError: Sorry, ")));
    }
}

TEST(ValueSetChecks, twoFailuresGiveTwoLinesInColumnOrder)
{
    DatabaseFixture f;
    LocalSeatAllocationsCompanion a;
    a.startSeat = 3;
    a.endSeat = 4;
    try {
        // A typed insert runs the check itself and throws before it writes anything.
        f.db->insert(f.db->seatAllocations(), a);
        FAIL() << "no error";
    } catch (const InvalidDataError& error) {
        EXPECT_TRUE(error.message().endsWith(
            QStringLiteral("cannot be used for that because: \n• examId: This value was required, but isn't present\n• "
                           "hallId: This value was required, but isn't present\n")));
        // The id left out shows as Value.absent() in the description.
        EXPECT_TRUE(error.message().startsWith(
            QStringLiteral("Sorry, LocalSeatAllocationsCompanion(id: Value.absent(), examId: Value.absent(), ")));
    }
}

TEST(ValueSetChecks, aRefusedInsertSendsNoStatement)
{
    DatabaseFixture f;
    // A statement runs before the observer is set, so the observer records only what the refused
    // insert sends.
    f.db->customSelect(QStringLiteral("SELECT 1"));
    QStringList statements;
    f.db->setStatementObserver([&](const QString& sql) { statements << sql; });
    LocalCollegesCompanion c;
    c.id = QStringLiteral("x");
    c.name = QString();
    EXPECT_THROW(f.db->collegesHallsDao().insertCollege(c), InvalidDataError);
    // Nothing at all reaches the database, not even a statement that opens a transaction.
    EXPECT_TRUE(statements.isEmpty());
    EXPECT_EQ(f.count(QStringLiteral("colleges")), 0);
}

TEST(ValueSetChecks, aProfileMessageCarriesNoSecret)
{
    DatabaseFixture f;
    LocalProfilesCompanion p;
    p.id = QStringLiteral("p");
    // Three characters are below the five-character minimum, so the insert is refused and the
    // message describes the profile.
    p.email = QStringLiteral("a@b");
    p.passwordHash = QStringLiteral("SECRET-HASH");
    p.passwordSalt = QStringLiteral("SECRET-SALT");
    p.role = QStringLiteral("admin");
    try {
        f.db->profilesDao().insert(p);
        FAIL() << "no error";
    } catch (const InvalidDataError& error) {
        // Neither the hash nor the salt appears in the text, and passwordHash is printed as
        // <redacted>.
        EXPECT_FALSE(error.message().contains(QStringLiteral("SECRET")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("passwordHash: <redacted>")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("• email: Must at least be 5 characters long.\n")));
    }
}

} // namespace
