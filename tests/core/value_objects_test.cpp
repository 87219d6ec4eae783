#include <gtest/gtest.h>

#include "core/value_objects.h"

namespace {

QString codeOf(const std::optional<Failure>& failure)
{
    return failure ? failure->code() : QString();
}

TEST(RequiredTextTest, validatesTrimmedTextAndMaximumLength)
{
    struct Case {
        QString text;
        std::optional<int> max;
        const char* code; // empty: valid
    };
    const Case cases[] = {
        {"   ", std::nullopt, "required_field"},   {"", 5, "required_field"}, {QString(400, 'a'), 400, ""},
        {QString(401, 'a'), 400, "text_too_long"}, {"  abc  ", 3, ""},        {"abc", std::nullopt, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeOf(RequiredText(c.text, c.max).failureOrNull()), QString::fromLatin1(c.code)) << c.text.size();
    EXPECT_EQ(RequiredText(QString(401, 'a'), 400).failureOrNull()->message(), "النص يجب أن يكون أقل من 400 حرف");
    EXPECT_EQ(RequiredText("  abc ").getOrCrash(), "abc");
    EXPECT_THROW((void)RequiredText(" ").getOrCrash(), std::logic_error);
}

TEST(StudentCountTest, acceptsOneToTenThousand)
{
    const std::pair<int, const char*> cases[] = {{-1, "invalid_student_count"},
                                                 {0, "invalid_student_count"},
                                                 {1, ""},
                                                 {10000, ""},
                                                 {10001, "student_count_too_large"}};
    for (const auto& [count, code] : cases)
        EXPECT_EQ(codeOf(StudentCount(count).failureOrNull()), QString::fromLatin1(code)) << count;
    EXPECT_EQ(StudentCount(0).failureOrNull()->message(), "عدد الطلاب يجب أن يكون أكبر من صفر");
    EXPECT_EQ(StudentCount(42).toString(), "42");
}

TEST(ExamDateTest, acceptsTodayToSevenHundredThirtyDaysAhead)
{
    const QDate today = QDate::currentDate();
    const std::pair<QDate, const char*> cases[] = {
        {today.addDays(-1), "exam_date_in_past"},
        {today, ""},
        {today.addDays(730), ""},
        {today.addDays(731), "exam_date_too_far"},
    };
    for (const auto& [day, code] : cases)
        EXPECT_EQ(codeOf(ExamDate(day).failureOrNull()), QString::fromLatin1(code)) << day.toString().toStdString();
    EXPECT_TRUE(ExamDate(QDateTime(today, QTime(23, 59))).isValid());
    EXPECT_EQ(ExamDate(QDateTime(today, QTime(23, 59))), ExamDate(today));
}

TEST(ExamDateTest, textFormAndParsing)
{
    EXPECT_EQ(ExamDate(QDate(2031, 3, 5)).toString(), "2031-03-05");
    EXPECT_EQ(ExamDate::parse("2031-03-05").day(), QDate(2031, 3, 5));
    EXPECT_EQ(ExamDate::parse("2031-03-05T10:30:00.000").day(), QDate(2031, 3, 5));
    EXPECT_EQ(ExamDate::parse("not a date").day(), QDate::currentDate());
    // A zoned moment is read in local time; noon UTC is the same day in every zone within 12 hours.
    EXPECT_EQ(ExamDate::parse(QStringLiteral("2031-03-05T12:00:00Z")).day(), QDate(2031, 3, 5));
}

TEST(EmailTest, keepsTrimmedLowerCaseAndChecksThePattern)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  Chief@Depot.COM ", ""},      {"chief@depot", ""},        {"a b@c.d", "invalid_email"},
        {"@depot.com", "invalid_email"}, {"a@b@c", "invalid_email"}, {"   ", "required_field"},
        {"", "required_field"},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(codeOf(Email(QString::fromUtf8(text)).failureOrNull()), QString::fromLatin1(code)) << text;
    EXPECT_EQ(Email("  Chief@Depot.COM ").text(), "chief@depot.com");
}

TEST(ExamTimeTest, parsesHoursAndMinutesOrFallsBackToMidnight)
{
    const std::pair<const char*, const char*> cases[] = {
        {"9:5", "09:05"},   {"07:05", "07:05"},    {"24:00", "00:00"}, {"9", "00:00"},
        {"ab:cd", "00:00"}, {"23:59:30", "23:59"}, {"10:60", "00:00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ExamTime::parse(text).toString(), expected) << text;
    EXPECT_EQ(ExamTime(7, 5).toString(), "07:05");
    EXPECT_EQ(ExamTime(7, 5).minutesOfDay(), 425);
}

} // namespace
