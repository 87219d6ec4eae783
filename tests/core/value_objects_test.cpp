/*
 * Checks the value objects RequiredText, StudentCount, ExamDate, Email and ExamTime. Each
 * validates its input on construction and reports a Failure through failureOrNull, which is empty
 * when the input is valid. The tests compare failure codes and, where a type has them, messages,
 * text forms, parsing and getOrCrash.
 */
#include <gtest/gtest.h>

#include "core/value_objects.h"

using namespace Qt::StringLiterals;

namespace {

// Turns a valid result into an empty code, so valid and invalid cases fit one table.
QString codeOf(const std::optional<Failure>& failure)
{
    return failure ? failure->code() : QString();
}

TEST(RequiredTextTest, validatesTrimmedTextAndMaximumLength)
{
    struct Case {
        QString text;
        std::optional<int> max;
        QString code; // empty: valid
    };
    // Text that is blank after trimming gives required_field. The limit applies to the trimmed
    // text, so "  abc  " passes a limit of 3. Exactly 400 characters passes a limit of 400 while
    // 401 fails.
    const Case cases[] = {
        {u"   "_s, std::nullopt, u"required_field"_s},
        {u""_s, 5, u"required_field"_s},
        {QString(400, u'a'), 400, u""_s},
        {QString(401, u'a'), 400, u"text_too_long"_s},
        {u"  abc  "_s, 3, u""_s},
        {u"abc"_s, std::nullopt, u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeOf(RequiredText(c.text, c.max).failureOrNull()), c.code) << c.text.size();
    // The too-long message includes the limit number.
    EXPECT_EQ(RequiredText(QString(401, u'a'), 400).failureOrNull()->message(), u"النص يجب أن يكون أقل من 400 حرف"_s);
    EXPECT_EQ(RequiredText(u"  abc "_s).getOrCrash(), u"abc"_s);
    // getOrCrash returns the trimmed text when valid and throws std::logic_error when not.
    EXPECT_THROW((void)RequiredText(u" "_s).getOrCrash(), std::logic_error);
}

TEST(StudentCountTest, acceptsOneToTenThousand)
{
    // The valid range is 1 to 10000 inclusive. Zero and negatives share one code, and anything
    // above the top gets another.
    const std::pair<int, const char*> cases[] = {{-1, "invalid_student_count"},
                                                 {0, "invalid_student_count"},
                                                 {1, ""},
                                                 {10000, ""},
                                                 {10001, "student_count_too_large"}};
    for (const auto& [count, code] : cases)
        EXPECT_EQ(codeOf(StudentCount(count).failureOrNull()), QString::fromLatin1(code)) << count;
    EXPECT_EQ(StudentCount(0).failureOrNull()->message(), u"عدد الطلاب يجب أن يكون أكبر من صفر"_s);
    EXPECT_EQ(StudentCount(42).toString(), u"42"_s);
}

TEST(ExamDateTest, acceptsTodayToSevenHundredThirtyDaysAhead)
{
    const QDate today = QDate::currentDate();
    // Counted from today's date, so 730 days ahead is the last valid day.
    const std::pair<QDate, const char*> cases[] = {
        {today.addDays(-1), "exam_date_in_past"},
        {today, ""},
        {today.addDays(730), ""},
        {today.addDays(731), "exam_date_too_far"},
    };
    for (const auto& [day, code] : cases)
        EXPECT_EQ(codeOf(ExamDate(day).failureOrNull()), QString::fromLatin1(code)) << day.toString().toStdString();
    // The time of day is dropped, so a late-evening moment still counts as today and equals the
    // bare date.
    EXPECT_TRUE(ExamDate(QDateTime(today, QTime(23, 59))).isValid());
    EXPECT_EQ(ExamDate(QDateTime(today, QTime(23, 59))), ExamDate(today));
}

TEST(ExamDateTest, textFormAndParsing)
{
    EXPECT_EQ(ExamDate(QDate(2031, 3, 5)).toString(), u"2031-03-05"_s);
    EXPECT_EQ(ExamDate::parse(u"2031-03-05"_s).day(), QDate(2031, 3, 5));
    EXPECT_EQ(ExamDate::parse(u"2031-03-05T10:30:00.000"_s).day(), QDate(2031, 3, 5));
    // Unparsable text falls back to today rather than failing.
    EXPECT_EQ(ExamDate::parse(u"not a date"_s).day(), QDate::currentDate());
    // A zoned moment is read in local time; noon UTC is the same day in every zone within 12 hours.
    EXPECT_EQ(ExamDate::parse(QStringLiteral("2031-03-05T12:00:00Z")).day(), QDate(2031, 3, 5));
}

TEST(EmailTest, keepsTrimmedLowerCaseAndChecksThePattern)
{
    // Checked only for a single @ with text on both sides and no spaces, so a dotless domain
    // passes. Blank input gives required_field, not invalid_email.
    const std::pair<const char*, const char*> cases[] = {
        {"  Chief@Depot.COM ", ""},      {"chief@depot", ""},        {"a b@c.d", "invalid_email"},
        {"@depot.com", "invalid_email"}, {"a@b@c", "invalid_email"}, {"   ", "required_field"},
        {"", "required_field"},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(codeOf(Email(QString::fromUtf8(text)).failureOrNull()), QString::fromLatin1(code)) << text;
    // The stored address is trimmed and lower-cased.
    EXPECT_EQ(Email(u"  Chief@Depot.COM "_s).text(), u"chief@depot.com"_s);
}

TEST(ExamTimeTest, parsesHoursAndMinutesOrFallsBackToMidnight)
{
    // Single digits are padded to two. Hours over 23, minutes over 59, a missing colon or
    // non-digits all give 00:00, and seconds are dropped.
    const std::pair<QString, QString> cases[] = {
        {u"9:5"_s, u"09:05"_s},   {u"07:05"_s, u"07:05"_s},    {u"24:00"_s, u"00:00"_s}, {u"9"_s, u"00:00"_s},
        {u"ab:cd"_s, u"00:00"_s}, {u"23:59:30"_s, u"23:59"_s}, {u"10:60"_s, u"00:00"_s},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ExamTime::parse(text).toString(), expected) << text.toStdString();
    EXPECT_EQ(ExamTime(7, 5).toString(), u"07:05"_s);
    // minutesOfDay is hours times 60 plus minutes: 7 * 60 + 5 = 425.
    EXPECT_EQ(ExamTime(7, 5).minutesOfDay(), 425);
}

} // namespace
