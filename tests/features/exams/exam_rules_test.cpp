/*
 * Tests the exam rules that need no database. validateDraftExam's slot and field checks and the
 * draft it builds come first. Then validateBooking's looser slot rule, the per-hall wording of
 * checkSeatCheckSlot and the mayDeleteExam rule. The helpers build a valid draft or booking for
 * college c1 on tomorrow from 09:00 to 11:00, so each case changes one thing; codeOf gives the
 * error code or an empty string on success.
 */
#include <functional>

#include <gtest/gtest.h>

#include "exam_test_helpers.h"
#include "features/exams/domain/exam_deletion_rule.h"
#include "features/exams/domain/schedule_exam_use_case.h"
#include "features/exams/domain/seat_check_rules.h"
#include "features/exams/domain/validate_draft_exam.h"

using namespace Qt::StringLiterals;

namespace {

QDateTime tomorrow()
{
    // Built from the current date, so the past and too-far checks are always measured from today.
    return QDate::currentDate().addDays(1).startOfDay();
}

DraftExamInput draft(const QString& start = u"09:00"_s, const QString& end = u"11:00"_s)
{
    DraftExamInput input;
    // The subject is padded with spaces; the built draft holds it trimmed.
    input.subjectName = u"  فيزياء  "_s;
    input.studentCount = 40;
    input.examDate = tomorrow();
    input.startTime = ExamTime::parse(start);
    input.endTime = ExamTime::parse(end);
    input.collegeId = u"c1"_s;
    input.creatorId = u"u1"_s;
    input.studyGroup = u"الأولى"_s;
    return input;
}

QString codeOf(const Result<Exam>& result)
{
    // An empty code means the result succeeded.
    return result ? QString() : result.error().code();
}

ScheduleExamParams booking(const QString& start, const QString& end)
{
    ScheduleExamParams params;
    params.subjectName = u"فيزياء"_s;
    params.studentCount = 40;
    params.examDate = tomorrow();
    params.startTime = start;
    params.endTime = end;
    params.collegeId = u"c1"_s;
    params.studyGroup = u"الأولى"_s;
    return params;
}

} // namespace

TEST(ValidateDraftExam, slotEdges)
{
    struct Case {
        QString start;
        QString end;
        QString code;
    };
    // Limits traced: 08:00–16:00 is exactly 8 hours and passes, 16:01 is too long; 30 minutes is
    // the shortest; a start at 07:30 or an end at 18:30 falls outside working hours, while 18:00
    // is still inside.
    const Case cases[] = {
        {u"08:00"_s, u"16:00"_s, u""_s},
        {u"08:00"_s, u"16:01"_s, u"exam_duration_too_long"_s},
        {u"09:00"_s, u"09:29"_s, u"exam_duration_too_short"_s},
        {u"09:00"_s, u"09:30"_s, u""_s},
        {u"11:00"_s, u"09:00"_s, u"invalid_time_range"_s},
        {u"07:30"_s, u"09:00"_s, u"outside_working_hours"_s},
        {u"16:00"_s, u"18:30"_s, u"outside_working_hours"_s},
        {u"16:00"_s, u"18:00"_s, u""_s},
        {u"10:00"_s, u"18:00"_s, u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeOf(validateDraftExam(draft(c.start, c.end))), c.code)
            << c.start.toStdString() << "-" << c.end.toStdString();
}

TEST(ValidateDraftExam, fieldRulesInOrder)
{
    struct Case {
        const char* name;
        std::function<void(DraftExamInput&)> change;
        QString code;
        QString message;
    };
    // A 401-character subject and a 201-character program are too long. Tomorrow plus 730 days is
    // 731 days ahead and too far, while plus 729 passes. The last case breaks both the college and
    // the working hours, and the college error is reported.
    const Case cases[] = {
        {"empty subject", [](DraftExamInput& d) { d.subjectName = u" "_s; }, u"required_field"_s, u"هذا الحقل مطلوب"_s},
        {"subject too long", [](DraftExamInput& d) { d.subjectName = QString(401, u'x'); }, u"text_too_long"_s, {}},
        {"no students", [](DraftExamInput& d) { d.studentCount = 0; }, u"invalid_student_count"_s, {}},
        {"yesterday", [](DraftExamInput& d) { d.examDate = tomorrow().addDays(-2); }, u"exam_date_in_past"_s, {}},
        {"731 days ahead", [](DraftExamInput& d) { d.examDate = tomorrow().addDays(730); }, u"exam_date_too_far"_s, {}},
        {"730 days ahead", [](DraftExamInput& d) { d.examDate = tomorrow().addDays(729); }, u""_s, {}},
        {"no college", [](DraftExamInput& d) { d.collegeId = u" "_s; }, u"required_field"_s, u"معرف الكلية مطلوب"_s},
        {"no creator", [](DraftExamInput& d) { d.creatorId = u""_s; }, u"required_field"_s, u"معرف المنشئ مطلوب"_s},
        {"empty program counts as absent", [](DraftExamInput& d) { d.program = u" "_s; }, u""_s, {}},
        {"program too long", [](DraftExamInput& d) { d.program = QString(201, u'x'); }, u"text_too_long"_s, {}},
        {"no study group", [](DraftExamInput& d) { d.studyGroup = u" "_s; }, u"required_field"_s,
         u"معرف المجموعة مطلوب"_s},
        {"college before working hours",
         [](DraftExamInput& d) {
             d.collegeId = u""_s;
             d.startTime = ExamTime(7, 0);
         },
         u"required_field"_s, u"معرف الكلية مطلوب"_s},
    };
    for (const Case& c : cases) {
        DraftExamInput input = draft();
        c.change(input);
        const Result<Exam> result = validateDraftExam(input);
        EXPECT_EQ(codeOf(result), c.code) << c.name;
        // The message is compared only when a case gives one and the validation failed.
        if (!c.message.isEmpty() && !result) {
            EXPECT_EQ(result.error().message(), c.message) << c.name;
        }
    }
}

TEST(ValidateDraftExam, buildsATrimmedSequentialDraft)
{
    DraftExamInput input = draft();
    // A blank program becomes absent and the faculty year is trimmed; the draft has no id yet and
    // uses sequential seating.
    input.program = u"  "_s;
    input.facultyYear = u" الثانية "_s;
    const Result<Exam> result = validateDraftExam(input);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->id, u""_s);
    EXPECT_EQ(result->subjectName.text(), u"فيزياء"_s);
    EXPECT_EQ(result->program, std::nullopt);
    EXPECT_EQ(result->facultyYear->text(), u"الثانية"_s);
    EXPECT_EQ(result->seatingMode, SeatingMode::Sequential);
}

TEST(ValidateBooking, hasNoWorkingHoursRuleButKeepsTheDuration)
{
    // A 07:00 start passes here although the draft check rejects it, the too-long text says "less
    // than 8 hours", and a blank program is an error rather than absent.
    EXPECT_EQ(validateBooking(booking(u"07:00"_s, u"09:00"_s)), std::nullopt);
    EXPECT_EQ(validateBooking(booking(u"08:00"_s, u"16:01"_s))->message(),
              u"مدة الامتحان يجب أن تكون أقل من 8 ساعات"_s);
    ScheduleExamParams emptyProgram = booking(u"09:00"_s, u"11:00"_s);
    emptyProgram.program = u" "_s;
    EXPECT_EQ(validateBooking(emptyProgram)->code(), u"required_field"_s);
}

TEST(SeatCheckSlot, perHallTooLongTextDiffers)
{
    // The seat check rejects 16:01 with the "not beyond 8 hours" wording and accepts exactly
    // 16:00.
    const SeatCheckParams params{tomorrow(), u"08:00"_s, u"16:01"_s, SeatPattern::All};
    EXPECT_EQ(checkSeatCheckSlot(params, exam_slot_rules::TooLongText::NotBeyondEightHours)->message(),
              u"مدة الامتحان يجب ألا تتجاوز 8 ساعات"_s);
    EXPECT_EQ(checkSeatCheckSlot({tomorrow(), u"08:00"_s, u"16:00"_s, SeatPattern::All},
                                 exam_slot_rules::TooLongText::NotBeyondEightHours),
              std::nullopt);
}

TEST(MayDeleteExam, untilItStartsAndOnlyOnTheUsersColleges)
{
    // Now is 10:00: an exam starting at 10:00 may still be deleted, one at 09:59 may not; a
    // college rep may delete only c1's exams, and a schedule monitor may not delete.
    const QDateTime now(QDate(2026, 12, 20), QTime(10, 0));
    const QDate day = now.date();
    struct Case {
        const char* name;
        ExamTime start;
        User user;
        bool allowed;
    };
    const Case cases[] = {
        {"starts exactly now", ExamTime(10, 0), userOf(UserRole::Admin), true},
        {"started a minute ago", ExamTime(9, 59), userOf(UserRole::Admin), false},
        {"own college", ExamTime(11, 0), userOf(UserRole::CollegeRep, u"c1"_s), true},
        {"other college", ExamTime(11, 0), userOf(UserRole::CollegeRep, u"c2"_s), false},
        {"schedule monitor", ExamTime(11, 0), userOf(UserRole::ScheduleMonitor), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mayDeleteExam(day, c.start, u"c1"_s, c.user, now), c.allowed) << c.name;
}
