#include <gtest/gtest.h>

#include "features/exams/presentation/state/exam_list_period.h"
#include "features/exams/presentation/state/exam_totals.h"
#include "features/exams/presentation/state/overview_period.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

TEST(OverviewPeriod, theWeekRunsFromSaturdayToFriday)
{
    struct Case {
        QDate today;
        DateRange week;
    };
    const Case cases[] = {
        {QDate(2026, 3, 7), {QDate(2026, 3, 7), QDate(2026, 3, 13)}},    // a Saturday
        {QDate(2026, 3, 13), {QDate(2026, 3, 7), QDate(2026, 3, 13)}},   // the Friday after it
        {QDate(2026, 3, 8), {QDate(2026, 3, 7), QDate(2026, 3, 13)}},    // Sunday
        {QDate(2026, 3, 2), {QDate(2026, 2, 28), QDate(2026, 3, 6)}},    // Monday, across a month's end
        {QDate(2026, 12, 31), {QDate(2026, 12, 26), QDate(2027, 1, 1)}}, // across a year's end
    };
    for (const Case& c : cases)
        EXPECT_EQ(overview_period::thisWeek(c.today), c.week) << c.today.toString(Qt::ISODate).toStdString();
}

TEST(OverviewPeriod, theMonthTodayAndWeekChipsReadThePeriod)
{
    const QDate lastOfJanuary(2026, 1, 31);
    const DateRange month = ExamListPeriod::monthOf(lastOfJanuary);
    EXPECT_EQ(month, (DateRange{QDate(2026, 1, 1), lastOfJanuary}));
    EXPECT_TRUE(overview_period::isWholeMonths(month));
    EXPECT_FALSE(overview_period::isToday(month, lastOfJanuary));

    const DateRange today = overview_period::today(lastOfJanuary);
    EXPECT_TRUE(overview_period::isToday(today, lastOfJanuary));
    // The last day of a month is no whole month on its own.
    EXPECT_FALSE(overview_period::isWholeMonths(today));
    EXPECT_FALSE(overview_period::isToday(today, lastOfJanuary.addDays(1)));

    // From the first of one month to the end of a later one still reads as whole months.
    EXPECT_TRUE(overview_period::isWholeMonths({QDate(2026, 1, 1), QDate(2026, 3, 31)}));
    EXPECT_FALSE(overview_period::isWholeMonths({QDate(2026, 1, 2), QDate(2026, 1, 31)}));
    EXPECT_FALSE(overview_period::isWholeMonths(overview_period::thisWeek(QDate(2026, 3, 7))));

    // The week chip reads the week of today only, not any seven days.
    const QDate friday(2026, 3, 13);
    EXPECT_TRUE(overview_period::isThisWeek(overview_period::thisWeek(friday), friday));
    EXPECT_FALSE(overview_period::isThisWeek(overview_period::thisWeek(friday), friday.addDays(1)));
    EXPECT_FALSE(overview_period::isThisWeek({friday.addDays(-5), friday.addDays(1)}, friday));
}

TEST(ExamTotals, countExamsStudentsAndTheirSeats)
{
    Exam withExtras;
    withExtras.studentCount = StudentCount(120);
    withExtras.extraSeats = 6;
    Exam withoutExtras;
    withoutExtras.studentCount = StudentCount(30);
    EXPECT_EQ(ExamTotals::of({withExtras, withoutExtras}), (ExamTotals{.exams = 2, .students = 150, .seats = 156}));
    EXPECT_EQ(ExamTotals::of({}), ExamTotals{});
}
