#include "core/date_time_texts.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    QString text;
    std::optional<QDate> expected;
};

TEST(ParseFlexibleDate, readsTypedDatesInEveryAcceptedShape)
{
    const QDate may12(2024, 5, 12);
    const DateCase cases[] = {
        {"12/05/2024", may12},
        {"2024-05-12", may12},
        {"12-5-2024", may12},
        {"12.05.24", may12},
        {"12/5/24", may12},
        {"12\\05\\2024", may12},
        {"  2024/05/12  ", may12},
        {QStringLiteral("١٢/٠٥/٢٠٢٤"), may12},
        {"12345/1/1", QDate(12345, 1, 1)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"12/5/024", std::nullopt},
        {"12/05", std::nullopt},
        {"1/13/2024", std::nullopt},
        {"0/5/2024", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"aa/05/2024", std::nullopt},
        {"+1/05/2024", std::nullopt},
        {"12/05/2024/1", std::nullopt},
        // A day beyond its month's end is refused, not carried into the next month.
        {"31/02/2024", std::nullopt},
        {"31/04/2025", std::nullopt},
        {"29/02/2023", std::nullopt},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(parseFlexibleDate(c.text), c.expected) << c.text.toStdString();
}

struct TimeCase {
    QString text;
    std::optional<QTime> expected;
};

TEST(ParseTime, readsTypedTimesWithAndWithoutMarks)
{
    const TimeCase cases[] = {
        {"9", QTime(9, 0)},
        {QStringLiteral("9:30 م"), QTime(21, 30)},
        {"9.30", QTime(9, 30)},
        {"9-30", QTime(9, 30)},
        {"9 : 30", QTime(9, 30)},
        {QStringLiteral("٩:٣٠"), QTime(9, 30)},
        {QStringLiteral("12 ص"), QTime(0, 0)},
        {QStringLiteral("12 م"), QTime(12, 0)},
        {QStringLiteral("0 م"), QTime(12, 0)},
        {"24", QTime(0, 0)},
        {QStringLiteral("24 م"), QTime(12, 0)},
        {QStringLiteral("13 ص"), QTime(13, 0)},
        {"3 PM", QTime(15, 0)},
        {"3 Pm", QTime(15, 0)},
        {"3pm", QTime(15, 0)},
        {"11 am", QTime(11, 0)},
        {"10:", QTime(10, 0)},
        {"930", std::nullopt},
        {"25", std::nullopt},
        {"9:60", std::nullopt},
        {"1:2:3", std::nullopt},
        {"", std::nullopt},
        {"ab", std::nullopt},
        // Both marks: the morning mark stays in the text, which then does not read.
        {QStringLiteral("9 ص م"), std::nullopt},
        // A minute part that is typed but is not a number is refused rather than read as zero.
        {"10:ab", std::nullopt},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(parseTime(c.text), c.expected) << c.text.toStdString();
}

struct FormatCase {
    QTime time;
    QString picked;
    QString listed;
    QString printed;
};

TEST(TimeTexts, formatOnTheTwelveHourClock)
{
    const FormatCase cases[] = {
        {QTime(0, 5), QStringLiteral("12:05 ص"), QStringLiteral("12:05 ص"), QStringLiteral("12:05 ص")},
        {QTime(0, 0), QStringLiteral("12:00 ص"), QStringLiteral("12 ص"), QStringLiteral("12:00 ص")},
        {QTime(9, 0), QStringLiteral("09:00 ص"), QStringLiteral("9 ص"), QStringLiteral("9:00 ص")},
        {QTime(12, 0), QStringLiteral("12:00 م"), QStringLiteral("12 م"), QStringLiteral("12:00 م")},
        {QTime(12, 30), QStringLiteral("12:30 م"), QStringLiteral("12:30 م"), QStringLiteral("12:30 م")},
        {QTime(13, 5), QStringLiteral("01:05 م"), QStringLiteral("1:05 م"), QStringLiteral("1:05 م")},
        {QTime(21, 30), QStringLiteral("09:30 م"), QStringLiteral("9:30 م"), QStringLiteral("9:30 م")},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatTime(c.time), c.picked) << c.time.toString().toStdString();
        EXPECT_EQ(formatArabicTime(c.time), c.listed) << c.time.toString().toStdString();
        EXPECT_EQ(formatClockTime(c.time), c.printed) << c.time.toString().toStdString();
        EXPECT_EQ(parseTime(formatTime(c.time)), c.time) << "a picked time reads back";
    }
}

TEST(DateTexts, showDatesAndTheArabicWeekday)
{
    EXPECT_EQ(formatDateText(QDate(2024, 5, 9)), "2024/05/09");
    EXPECT_EQ(formatShortDate(QDate(2025, 3, 5)), "5/3/2025");
    EXPECT_EQ(formatShortDate(QDate(2025, 12, 31)), "31/12/2025");
    EXPECT_EQ(formatShortDate(QDate()), QString());
    EXPECT_EQ(arabicWeekdayName(QDate(2024, 5, 13)), QStringLiteral("الإثنين"));
    EXPECT_EQ(arabicWeekdayName(QDate(2024, 5, 12)), QStringLiteral("الأحد"));
    EXPECT_EQ(arabicWeekdayName(QDate()), QString());
}

} // namespace
