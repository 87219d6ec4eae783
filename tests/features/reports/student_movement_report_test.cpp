/*
 * Runs `ReportsRepository::getStudentMovementReport` over real database files. One is
 * `SmallCentre`, whose figures were counted by hand; the others are small databases built for one
 * case each. They check grouping by day, period and hall, the order periods and halls come out in
 * whatever the booking order or stored moment, rows left pointing at deleted halls and colleges,
 * and an empty range. `linesOf` flattens a whole report into text so one comparison covers its
 * order.
 */
#include <gtest/gtest.h>

#include "features/reports/domain/reports_repository.h"
#include "features/reports/reports_test_database.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// A failed read is recorded as a test failure, and an empty report comes back so the caller's own
// checks still run.
StudentMovementReport movementOf(SmallCentre& centre, const QDate& start, const QDate& end)
{
    const Result<StudentMovementReport> report = centre.get<ReportsRepository>()->getStudentMovementReport(start, end);
    EXPECT_TRUE(report.has_value());
    return report.value_or(StudentMovementReport{});
}

TEST(StudentMovementReport, groupsTheDaysByPeriodAndHallWithHandCountedFigures)
{
    SmallCentre centre;
    const StudentMovementReport report = movementOf(centre, day1, day1.addDays(3));

    // The empty fourth day has no card; five exams, 152 pattern seats, three halls, four periods.
    EXPECT_EQ(report.summary, (MovementSummary{3, 5, 152, 3, 4}));
    ASSERT_EQ(report.days.size(), 3u);

    const MovementDay& first = report.days[0];
    EXPECT_EQ(first.date, day1);
    // Day 1 has 122 students: 60 for e1 (10 + 50), 40 odd seats for e2 in 11-90, and 22 even seats
    // for e3 in 1-45.
    EXPECT_EQ(first.summary, (MovementDaySummary{3, 122, 2, 2}));
    ASSERT_EQ(first.periods.size(), 2u);
    // Both 09:00 exams form one period that ends when the first one read ends; the exam that
    // starts when it ends (11:00) has its own period.
    const MovementPeriod& morning = first.periods[0];
    EXPECT_EQ(morning.startTime, u"09:00"_s);
    EXPECT_EQ(morning.endTime, u"11:00"_s);
    // 100 is h1's 50 seats for e1 plus h2's 50 (10 for e1 and 40 for e2).
    EXPECT_EQ(morning.totalStudents, 100);
    ASSERT_EQ(morning.halls.size(), 2u);
    // Halls by name, although e1 was seated in قاعة ب first.
    EXPECT_EQ(morning.halls[0].hallName, u"قاعة أ"_s);
    EXPECT_EQ(morning.halls[0].occupiedSeats, 50);
    const MovementHall& second = morning.halls[1];
    EXPECT_EQ(second.hallName, u"قاعة ب"_s);
    EXPECT_EQ(second.capacity, 100);
    EXPECT_EQ(second.occupiedSeats, 50);
    ASSERT_EQ(second.exams.size(), 2u);
    EXPECT_EQ(second.exams[1],
              (MovementExam{u"e2"_s, u"الطب"_s, u"تشريح"_s, 40, 11, 90, u"12:00"_s, SeatPattern::Odd}));
    EXPECT_EQ(second.exams[1].seats(), 40);
    EXPECT_EQ(first.periods[1].startTime, u"11:00"_s);
    // 22 is the even seats 2 to 44. e3 still falls on day 1 even though it was stored 3 hours
    // after the day's start.
    EXPECT_EQ(first.periods[1].totalStudents, 22);

    // An exam in two ranges of one hall: two entries, one exam.
    const MovementDay& secondDay = report.days[1];
    // e4's two ranges in h2 (1-10 and 21-30) give 20 seats in one hall and one period.
    EXPECT_EQ(secondDay.summary, (MovementDaySummary{1, 20, 1, 1}));
    const MovementHall& twice = secondDay.periods[0].halls[0];
    EXPECT_EQ(twice.exams.size(), 2u);
    // The hall keeps one entry per range but counts distinct exams.
    EXPECT_EQ(twice.examCount(), 1);

    // A gone hall and a gone college.
    const MovementHall& gone = report.days[2].periods[0].halls[0];
    EXPECT_EQ(gone.hallName, u"قاعة غير معروفة"_s);
    EXPECT_EQ(gone.capacity, 0);
    EXPECT_EQ(gone.occupiedSeats, 10);
    EXPECT_EQ(gone.exams[0].collegeName, u"غير محدد"_s);
}

TEST(StudentMovementReport, periodsFollowTheClockWhateverTheOrderOfBooking)
{
    ReportsTestDatabase database;
    database.addCollege(u"c1"_s, u"الهندسة"_s);
    database.addHall(u"h1"_s, u"قاعة أ"_s, 50);
    // The later exam is booked first, so the order can only come from the start times.
    database.addExam(u"late"_s, day1, u"14:00"_s, u"15:00"_s, u"c1"_s, u"لغة"_s, 5);
    database.addSeats(u"late"_s, u"h1"_s, 1, 5);
    database.addExam(u"early"_s, day1, u"08:30"_s, u"10:00"_s, u"c1"_s, u"رسم"_s, 5);
    database.addSeats(u"early"_s, u"h1"_s, 1, 5);
    const Result<StudentMovementReport> report =
        database.get<ReportsRepository>()->getStudentMovementReport(day1, day1);
    ASSERT_TRUE(report.has_value());
    ASSERT_EQ(report->days.size(), 1u);
    ASSERT_EQ(report->days[0].periods.size(), 2u);
    EXPECT_EQ(report->days[0].periods[0].startTime, u"08:30"_s);
    EXPECT_EQ(report->days[0].periods[1].startTime, u"14:00"_s);
}

// The report as lines: each day with its exams, students, halls and periods, each period with its
// hours, and each hall with its id, its seats and its exams' ids in order.
QStringList linesOf(const StudentMovementReport& report)
{
    QStringList lines;
    for (const MovementDay& day : report.days) {
        const MovementDaySummary& s = day.summary;
        lines << u"%1: %2 exams %3 students %4 halls %5 periods"_s.arg(day.date.toString(Qt::ISODate))
                     .arg(s.totalExams)
                     .arg(s.totalStudents)
                     .arg(s.hallsCount)
                     .arg(s.periodsCount);
        for (const MovementPeriod& period : day.periods) {
            lines << u"  %1-%2"_s.arg(period.startTime, period.endTime);
            for (const MovementHall& hall : period.halls) {
                QStringList exams;
                for (const MovementExam& exam : hall.exams)
                    exams << exam.examId;
                lines << u"    %1 %2: %3"_s.arg(hall.hallId).arg(hall.occupiedSeats).arg(exams.join(u','));
            }
        }
    }
    return lines;
}

// Where the read order of exams and ranges could tell, the report is the same whatever order the
// exams were booked in and whatever moment of their day they were stored at.
TEST(StudentMovementReport, readsEachDaysPeriodsAndHallsInTheirOwnOrder)
{
    struct Exam {
        const char* id;
        int day;
        const char* start;
        const char* end;
        int shiftHours;
        std::vector<std::pair<const char*, int>> ranges;
    };
    struct Case {
        const char* name;
        std::vector<Exam> exams;
        QStringList lines;
    };
    const Case cases[] = {
        {"an exam without ranges opens its period, ends it first and seats nobody",
         {{"bare", 0, "09:00", "10:00", 0, {}},
          {"seated", 0, "09:00", "11:00", 0, {{"h1", 10}}},
          {"alone", 1, "12:00", "13:00", 0, {}}},
         {u"2026-03-02: 1 exams 10 students 1 halls 1 periods"_s, u"  09:00-10:00"_s, u"    h1 10: seated"_s,
          u"2026-03-03: 0 exams 0 students 0 halls 1 periods"_s, u"  12:00-13:00"_s}},
        {"a period's exams come by stored moment, then booking, its ranges by booking",
         {{"later", 0, "10:00", "12:00", 2, {{"h2", 5}, {"h1", 3}}},
          {"first", 0, "10:00", "11:00", 0, {{"h2", 4}}},
          {"third", 0, "10:00", "13:00", 2, {{"h1", 2}, {"h2", 1}}}},
         {u"2026-03-02: 3 exams 15 students 2 halls 1 periods"_s, u"  10:00-11:00"_s, u"    h1 5: later,third"_s,
          u"    h2 10: first,later,third"_s}},
        {"periods by start time and halls of one name by their first range, whatever the booking",
         {{"afternoon", 0, "14:00", "15:00", 0, {{"h3", 1}}},
          {"morning", 0, "08:00", "09:00", 3, {{"h4", 2}, {"h3", 3}}},
          {"next day", 1, "08:00", "09:00", -3, {{"h1", 1}}}},
         {u"2026-03-02: 2 exams 6 students 2 halls 2 periods"_s, u"  08:00-09:00"_s, u"    h4 2: morning"_s,
          u"    h3 3: morning"_s, u"  14:00-15:00"_s, u"    h3 1: afternoon"_s,
          u"2026-03-03: 1 exams 1 students 1 halls 1 periods"_s, u"  08:00-09:00"_s, u"    h1 1: next day"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own database, so the bookings of one case never reach another.
        ReportsTestDatabase database;
        database.addCollege(u"c1"_s, u"الهندسة"_s);
        database.addHall(u"h1"_s, u"قاعة أ"_s, 50);
        database.addHall(u"h2"_s, u"قاعة ب"_s, 50);
        database.addHall(u"h3"_s, u"قاعة ج"_s, 50);
        // h4 has the same name as h3, so only their first range can decide which of them comes
        // first.
        database.addHall(u"h4"_s, u"قاعة ج"_s, 50);
        for (const Exam& exam : c.exams) {
            const QString id = QString::fromUtf8(exam.id);
            database.addExam(id, day1.addDays(exam.day), QString::fromUtf8(exam.start), QString::fromUtf8(exam.end),
                             u"c1"_s, u"مادة"_s, 10, exam.shiftHours);
            // The ranges of one exam follow each other. For example, {h2, 5} then {h1, 3} gives h2
            // seats 1-5 and h1 seats 6-8.
            int seat = 1;
            for (const auto& [hall, seats] : exam.ranges) {
                database.addSeats(id, QString::fromUtf8(hall), seat, seat + seats - 1);
                seat += seats;
            }
        }
        const Result<StudentMovementReport> report =
            database.get<ReportsRepository>()->getStudentMovementReport(day1, day1.addDays(1));
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(linesOf(*report), c.lines);
    }
}

TEST(StudentMovementReport, aRangeWithoutExamsGivesAnEmptyReport)
{
    SmallCentre centre;
    // Days 4 to 6 have no exams, so the report has no day cards and every summary figure is zero.
    const StudentMovementReport report = movementOf(centre, day1.addDays(3), day1.addDays(5));
    EXPECT_TRUE(report.days.empty());
    EXPECT_EQ(report.summary, MovementSummary{});
}

} // namespace
