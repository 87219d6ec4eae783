#include <gtest/gtest.h>

#include "features/reports/domain/reports_repository.h"
#include "features/reports/reports_test_database.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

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
    EXPECT_EQ(first.summary, (MovementDaySummary{3, 122, 2, 2}));
    ASSERT_EQ(first.periods.size(), 2u);
    // Both 09:00 exams form one period that ends when the first one read ends; the exam that
    // starts when it ends (11:00) has its own period.
    const MovementPeriod& morning = first.periods[0];
    EXPECT_EQ(morning.startTime, u"09:00"_s);
    EXPECT_EQ(morning.endTime, u"11:00"_s);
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
    EXPECT_EQ(first.periods[1].totalStudents, 22);

    // An exam in two ranges of one hall: two entries, one exam.
    const MovementDay& secondDay = report.days[1];
    EXPECT_EQ(secondDay.summary, (MovementDaySummary{1, 20, 1, 1}));
    const MovementHall& twice = secondDay.periods[0].halls[0];
    EXPECT_EQ(twice.exams.size(), 2u);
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

TEST(StudentMovementReport, aRangeWithoutExamsGivesAnEmptyReport)
{
    SmallCentre centre;
    const StudentMovementReport report = movementOf(centre, day1.addDays(3), day1.addDays(5));
    EXPECT_TRUE(report.days.empty());
    EXPECT_EQ(report.summary, MovementSummary{});
}

} // namespace
