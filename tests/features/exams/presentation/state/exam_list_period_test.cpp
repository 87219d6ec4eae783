/*
 * Checks ExamListPeriod's date helpers. They cover the month around a day, including a leap
 * February, the limit of at most 90 days from start to end, and the three text forms of a period:
 * for the page, for titles and for CSV file names.
 */
#include <gtest/gtest.h>

#include "features/exams/presentation/state/exam_list_period.h"

using namespace Qt::StringLiterals;

TEST(ExamListPeriod, aMonthRunsFromItsFirstToItsLastDay)
{
    EXPECT_EQ(ExamListPeriod::monthOf(QDate(2025, 1, 31)), (DateRange{QDate(2025, 1, 1), QDate(2025, 1, 31)}));
    EXPECT_EQ(ExamListPeriod::monthOf(QDate(2024, 2, 10)), (DateRange{QDate(2024, 2, 1), QDate(2024, 2, 29)}));
    EXPECT_EQ(ExamListPeriod::monthOf(QDate(2025, 12, 1)), (DateRange{QDate(2025, 12, 1), QDate(2025, 12, 31)}));
}

TEST(ExamListPeriod, allowsAPeriodEndingAtMostNinetyDaysAfterItsStart)
{
    // Worked: from 1 Jan to 1 Apr 2025 is 31 + 28 + 31 = 90 days, which is allowed. 2 Apr is 91
    // days and refused. A single day is allowed.
    EXPECT_TRUE(ExamListPeriod::isAllowed({QDate(2025, 1, 1), QDate(2025, 4, 1)}));
    EXPECT_FALSE(ExamListPeriod::isAllowed({QDate(2025, 1, 1), QDate(2025, 4, 2)}));
    EXPECT_TRUE(ExamListPeriod::isAllowed({QDate(2025, 3, 5), QDate(2025, 3, 5)}));
}

TEST(ExamListPeriod, namesThePeriodOnThePageInTitlesAndInFileNames)
{
    const DateRange march{QDate(2025, 3, 1), QDate(2025, 3, 31)};
    // The page form uses an em dash between slashed dates and the title form a plain hyphen. The
    // file name joins ISO dates with an underscore after the prefix.
    EXPECT_EQ(ExamListPeriod::shownText(march), u"2025/03/01 — 2025/03/31"_s);
    EXPECT_EQ(ExamListPeriod::titleText(march), u"2025/03/01 - 2025/03/31"_s);
    EXPECT_EQ(ExamListPeriod::csvFileName(u"exams_"_s, march), u"exams_2025-03-01_2025-03-31"_s);
}
