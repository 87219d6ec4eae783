/*
 * Tests the parsers and formatters for typed and shown dates and times through tables of inputs
 * and expected results, where std::nullopt marks text that must be refused. The formatting test
 * also feeds each listed time back into parseTime, so the two sides stay in step.
 */
#include "core/date_time_texts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DateCase {
    QString text;
    std::optional<QDate> expected;
};

TEST(ParseFlexibleDate, readsTypedDatesInEveryAcceptedShape)
{
    const QDate may12(2024, 5, 12);
    const DateCase cases[] = {
        {u"12/05/2024"_s, may12},
        {u"2024-05-12"_s, may12},
        {u"12-5-2024"_s, may12},
        {u"12.05.24"_s, may12},
        {u"12/5/24"_s, may12},
        {u"12\\05\\2024"_s, may12},
        {u"  2024/05/12  "_s, may12},
        {QStringLiteral("١٢/٠٥/٢٠٢٤"), may12},
        {u"12345/1/1"_s, QDate(12345, 1, 1)},
        {u"29/02/2024"_s, QDate(2024, 2, 29)},
        {u"12/5/024"_s, std::nullopt},
        {u"12/05"_s, std::nullopt},
        {u"1/13/2024"_s, std::nullopt},
        {u"0/5/2024"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"   "_s, std::nullopt},
        {u"aa/05/2024"_s, std::nullopt},
        {u"+1/05/2024"_s, std::nullopt},
        {u"12/05/2024/1"_s, std::nullopt},
        // A day beyond its month's end is refused, not carried into the next month.
        {u"31/02/2024"_s, std::nullopt},
        {u"31/04/2025"_s, std::nullopt},
        {u"29/02/2023"_s, std::nullopt},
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
    // Minutes follow :, . or - with optional spaces; the evening mark adds 12 to hours 1 to 11 and
    // reads 0, 12 and 24 as noon, the morning mark makes 12 midnight, an hour above 12 keeps its
    // value, a bare 24 is midnight, and 930 and 25 are refused.
    const TimeCase cases[] = {
        {u"9"_s, QTime(9, 0)},
        {QStringLiteral("9:30 م"), QTime(21, 30)},
        {u"9.30"_s, QTime(9, 30)},
        {u"9-30"_s, QTime(9, 30)},
        {u"9 : 30"_s, QTime(9, 30)},
        {QStringLiteral("٩:٣٠"), QTime(9, 30)},
        {QStringLiteral("12 ص"), QTime(0, 0)},
        {QStringLiteral("12 م"), QTime(12, 0)},
        {QStringLiteral("0 م"), QTime(12, 0)},
        {u"24"_s, QTime(0, 0)},
        {QStringLiteral("24 م"), QTime(12, 0)},
        {QStringLiteral("13 ص"), QTime(13, 0)},
        {u"3 PM"_s, QTime(15, 0)},
        {u"3 Pm"_s, QTime(15, 0)},
        {u"3pm"_s, QTime(15, 0)},
        {u"11 am"_s, QTime(11, 0)},
        {u"10:"_s, QTime(10, 0)},
        {u"930"_s, std::nullopt},
        {u"25"_s, std::nullopt},
        {u"9:60"_s, std::nullopt},
        {u"1:2:3"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"ab"_s, std::nullopt},
        // Both marks: the morning mark stays in the text, which then does not read.
        {QStringLiteral("9 ص م"), std::nullopt},
        // A minute part that is typed but is not a number is refused rather than read as zero.
        {u"10:ab"_s, std::nullopt},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(parseTime(c.text), c.expected) << c.text.toStdString();
}

struct FormatCase {
    QTime time;
    QString listed;
    QString printed;
};

TEST(TimeTexts, formatOnTheTwelveHourClock)
{
    // Listed times drop the minutes on the hour, so midnight lists as 12 with the morning mark;
    // printed times always show two-digit minutes.
    const FormatCase cases[] = {
        {QTime(0, 5), QStringLiteral("12:05 ص"), QStringLiteral("12:05 ص")},
        {QTime(0, 0), QStringLiteral("12 ص"), QStringLiteral("12:00 ص")},
        {QTime(9, 0), QStringLiteral("9 ص"), QStringLiteral("9:00 ص")},
        {QTime(12, 0), QStringLiteral("12 م"), QStringLiteral("12:00 م")},
        {QTime(12, 30), QStringLiteral("12:30 م"), QStringLiteral("12:30 م")},
        {QTime(13, 5), QStringLiteral("1:05 م"), QStringLiteral("1:05 م")},
        {QTime(21, 30), QStringLiteral("9:30 م"), QStringLiteral("9:30 م")},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatArabicTime(c.time), c.listed) << c.time.toString().toStdString();
        EXPECT_EQ(formatClockTime(c.time), c.printed) << c.time.toString().toStdString();
        EXPECT_EQ(parseTime(formatArabicTime(c.time)), c.time) << "a shown time reads back";
    }
}

TEST(DateTexts, showDatesAndTheArabicWeekday)
{
    // Full dates are year first with padded month and day, short dates day first without padding,
    // and an invalid date gives an empty text.
    EXPECT_EQ(formatDateText(QDate(2024, 5, 9)), u"2024/05/09"_s);
    EXPECT_EQ(formatShortDate(QDate(2025, 3, 5)), u"5/3/2025"_s);
    EXPECT_EQ(formatShortDate(QDate(2025, 12, 31)), u"31/12/2025"_s);
    EXPECT_EQ(formatShortDate(QDate()), QString());
    EXPECT_EQ(arabicWeekdayName(QDate(2024, 5, 13)), QStringLiteral("الإثنين"));
    EXPECT_EQ(arabicWeekdayName(QDate(2024, 5, 12)), QStringLiteral("الأحد"));
    EXPECT_EQ(arabicWeekdayName(QDate()), QString());
}

} // namespace
