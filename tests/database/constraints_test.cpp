/*
 * Runs raw SQL on fresh databases to show what the schema itself enforces, with no typed checks in
 * between: column checks, foreign keys, primary-key uniqueness and the absence of other unique
 * rules. A refused statement throws SqliteError. Other tests show the defaults that apply to
 * left-out columns, and that seat allocation ids keep rising after a delete.
 */
#include <gtest/gtest.h>

#include "database/database_errors.h"
#include "database_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Rows the cases build on.
const char* const setupStatements[] = {
    "INSERT INTO colleges (id, name) VALUES ('c1', 'College')",
    "INSERT INTO halls (id, name, total_seats) VALUES ('h1', 'Hall', 40)",
    "INSERT INTO exam_types (id, name) VALUES ('t1', 'Type')",
    "INSERT INTO profiles (id, email, password_hash, password_salt, role) VALUES ('p1', 'a@b.cd', '', '', 'admin')",
    "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group, "
    "created_by, exam_type_id) "
    "VALUES ('e1', 'S', 10, 0, '09:00', '10:00', 'c1', 'g', 'p1', 't1')",
    "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES ('e1', 'h1', 1, 10)",
    "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat) VALUES ('s1', 'h1', 'A', 1, 20)",
    "INSERT INTO courses (id, course_code, name, level_name, program_name, college_id) VALUES ('k1', 'C1', 'N', 'L', "
    "'P', 'c1')",
};

// accepted tells whether the statement must run without throwing or must throw SqliteError.
struct ConstraintCase {
    const char* what;
    const char* statement;
    bool accepted;
};

// Times are compared as text, so '9:00' sorts after '10:30' and the end is not later than the
// start. Names of halls and colleges, and e-mails of profiles, may repeat, but ids may not.
// Section seats are not limited to the hall's total_seats. Every delete fails because rows set up
// beforehand still refer to the row being deleted. A course's college may be left out.
const ConstraintCase constraintCases[] = {
    {"exam end equal to start",
     "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group) "
     "VALUES ('x', 'S', 1, 0, '09:00', '09:00', 'c1', 'g')",
     false},
    {"exam 09:00 to 10:30",
     "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group) "
     "VALUES ('x', 'S', 1, 0, '09:00', '10:30', 'c1', 'g')",
     true},
    {"exam 9:00 compares after 10:30",
     "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group) "
     "VALUES ('x', 'S', 1, 0, '9:00', '10:30', 'c1', 'g')",
     false},
    {"exam with zero students",
     "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group) "
     "VALUES ('x', 'S', 0, 0, '09:00', '10:00', 'c1', 'g')",
     false},
    {"exam seating mode odd_even",
     "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group, "
     "seating_mode) VALUES ('x', 'S', 1, 0, '09:00', '10:00', 'c1', 'g', 'odd_even')",
     true},
    {"exam seating mode other",
     "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group, "
     "seating_mode) VALUES ('x', 'S', 1, 0, '09:00', '10:00', 'c1', 'g', 'random')",
     false},
    {"exam of a missing college",
     "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, study_group) "
     "VALUES ('x', 'S', 1, 0, '09:00', '10:00', 'nope', 'g')",
     false},
    {"exam without a study group",
     "INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id) VALUES ('x', "
     "'S', 1, 0, '09:00', '10:00', 'c1')",
     false},
    {"hall with zero seats", "INSERT INTO halls (id, name, total_seats) VALUES ('x', 'H', 0)", false},
    {"hall with one seat", "INSERT INTO halls (id, name, total_seats) VALUES ('x', 'H', 1)", true},
    {"hall with a name another hall holds", "INSERT INTO halls (id, name, total_seats) VALUES ('x', 'Hall', 5)", true},
    {"college with a name another college holds", "INSERT INTO colleges (id, name) VALUES ('x', 'College')", true},
    {"second college with the same id", "INSERT INTO colleges (id, name) VALUES ('c1', 'Other')", false},
    {"role outside the four",
     "INSERT INTO profiles (id, email, password_hash, password_salt, role) VALUES ('x', 'q@b.cd', '', '', 'root')",
     false},
    {"role schedule_monitor",
     "INSERT INTO profiles (id, email, password_hash, password_salt, role) VALUES ('x', 'q@b.cd', '', '', "
     "'schedule_monitor')",
     true},
    {"second profile with the same e-mail",
     "INSERT INTO profiles (id, email, password_hash, password_salt, role) VALUES ('x', 'a@b.cd', '', '', 'admin')",
     true},
    {"profile of a missing college",
     "INSERT INTO profiles (id, email, password_hash, password_salt, role, college_id) VALUES ('x', 'q@b.cd', '', '', "
     "'admin', 'nope')",
     false},
    {"section starting at seat 0",
     "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat) VALUES ('x', 'h1', 'A', 0, 5)", false},
    {"section ending before it starts",
     "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat) VALUES ('x', 'h1', 'A', 5, 4)", false},
    {"section of a single seat",
     "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat) VALUES ('x', 'h1', 'A', 5, 5)", true},
    {"section beyond the hall's seats",
     "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat) VALUES ('x', 'h1', 'A', 30, 90)", true},
    {"allocation starting at seat 0",
     "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES ('e1', 'h1', 0, 5)", false},
    {"allocation ending before it starts",
     "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES ('e1', 'h1', 5, 4)", false},
    {"allocation of a single seat",
     "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES ('e1', 'h1', 5, 5)", true},
    {"allocation pattern odd",
     "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, pattern) VALUES ('e1', 'h1', 1, 5, 'odd')",
     true},
    {"allocation pattern other",
     "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, pattern) VALUES ('e1', 'h1', 1, 5, "
     "'prime')",
     false},
    {"allocation of a missing exam",
     "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES ('nope', 'h1', 1, 5)", false},
    {"delete a college that is referenced", "DELETE FROM colleges WHERE id = 'c1'", false},
    {"delete an exam that has allocations", "DELETE FROM exams WHERE id = 'e1'", false},
    {"delete a hall that has sections or allocations", "DELETE FROM halls WHERE id = 'h1'", false},
    {"delete an exam type that an exam names", "DELETE FROM exam_types WHERE id = 't1'", false},
    {"delete a profile that an exam names", "DELETE FROM profiles WHERE id = 'p1'", false},
    {"course without a college",
     "INSERT INTO courses (id, course_code, name, level_name, program_name) VALUES ('x', 'C', 'N', 'L', 'P')", true},
};

// Each statement is expected to pass or fail on the engine alone, which guards rules the typed
// checks do not cover.
TEST(Constraints, theEngineEnforcesEveryColumnAndTableRule)
{
    for (const ConstraintCase& c : constraintCases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps rows inserted or deleted by one case away from the
        // next.
        DatabaseFixture f;
        // After setup, e1 names c1, p1 and t1 and has an allocation, while h1 has a section and an
        // allocation, so each delete case hits a reference.
        for (const char* statement : setupStatements)
            f.db->customStatement(QString::fromUtf8(statement));
        if (c.accepted)
            EXPECT_NO_THROW(f.db->customStatement(QString::fromUtf8(c.statement)));
        else
            EXPECT_THROW(f.db->customStatement(QString::fromUtf8(c.statement)), SqliteError);
    }
}

TEST(Constraints, leftOutColumnsTakeTheirDefaults)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    // Leaves out extra_seats, seating_mode and created_at, so all three take their defaults.
    f.db->customStatement(
        QStringLiteral("INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, "
                       "college_id, study_group) VALUES ('a', 'S', 1, 0, '09:00', '10:00', 'c1', 'g')"));
    // An explicit NULL in extra_seats stays null, because the default applies only when the column
    // is left out.
    f.db->customStatement(QStringLiteral(
        "INSERT INTO exams (id, subject_name, student_count, extra_seats, exam_date, start_time, end_time, college_id, "
        "study_group) VALUES ('b', 'S', 1, NULL, 0, '09:00', '10:00', 'c1', 'g')"));
    const auto rows =
        f.db->customSelect(QStringLiteral("SELECT id, extra_seats, seating_mode, created_at FROM exams ORDER BY id"));
    EXPECT_EQ(rows[0].readString(u"seating_mode"_s), QStringLiteral("sequential"));
    EXPECT_EQ(rows[0].readInt(u"extra_seats"_s), 0);
    EXPECT_TRUE(rows[1].isNull(u"extra_seats"_s));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // created_at defaults to the current time in seconds since the epoch; five seconds of slack
    // allow for a slow run.
    EXPECT_LE(qAbs(rows[0].readInt(u"created_at"_s) - now), 5);
}

TEST(Constraints, allocationIdsAscendAndAreNeverReused)
{
    DatabaseFixture f;
    f.addCollege(QStringLiteral("c1"));
    f.addHall(QStringLiteral("h1"));
    f.addExam(QStringLiteral("e1"), QStringLiteral("c1"));
    const qint64 first = f.addAllocation(QStringLiteral("e1"), QStringLiteral("h1"), 1, 5);
    const qint64 second = f.addAllocation(QStringLiteral("e1"), QStringLiteral("h1"), 1, 5);
    // Deleting the highest id and then inserting shows whether that id is handed out again.
    f.db->deleteWhere(f.db->seatAllocations(), equals(f.db->seatAllocations().id(), second));
    const qint64 third = f.addAllocation(QStringLiteral("e1"), QStringLiteral("h1"), 1, 5);
    EXPECT_EQ(second, first + 1);
    // The third id follows the deleted second one, so a freed id is never reused.
    EXPECT_EQ(third, second + 1);
    const auto rows = f.db->select(f.db->seatAllocations()).get();
    ASSERT_EQ(rows.size(), 2u);
    // The allocation pattern defaults to "all" when it is left out.
    EXPECT_EQ(rows[0].pattern, QStringLiteral("all"));
}

} // namespace
