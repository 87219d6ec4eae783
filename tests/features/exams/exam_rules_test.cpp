#include <functional>

#include <gtest/gtest.h>

#include "exam_test_helpers.h"
#include "features/exams/domain/exam_deletion_rule.h"
#include "features/exams/domain/schedule_exam_use_case.h"
#include "features/exams/domain/seat_check_rules.h"
#include "features/exams/domain/validate_draft_exam.h"

namespace {

QDateTime tomorrow()
{
    return QDate::currentDate().addDays(1).startOfDay();
}

DraftExamInput draft(const QString& start = "09:00", const QString& end = "11:00")
{
    DraftExamInput input;
    input.subjectName = "  فيزياء  ";
    input.studentCount = 40;
    input.examDate = tomorrow();
    input.startTime = ExamTime::parse(start);
    input.endTime = ExamTime::parse(end);
    input.collegeId = "c1";
    input.creatorId = "u1";
    input.studyGroup = "الأولى";
    return input;
}

QString codeOf(const Result<Exam>& result)
{
    return result ? QString() : result.error().code();
}

ScheduleExamParams booking(const QString& start, const QString& end)
{
    ScheduleExamParams params;
    params.subjectName = "فيزياء";
    params.studentCount = 40;
    params.examDate = tomorrow();
    params.startTime = start;
    params.endTime = end;
    params.collegeId = "c1";
    params.studyGroup = "الأولى";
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
    const Case cases[] = {
        {"08:00", "16:00", ""},
        {"08:00", "16:01", "exam_duration_too_long"},
        {"09:00", "09:29", "exam_duration_too_short"},
        {"09:00", "09:30", ""},
        {"11:00", "09:00", "invalid_time_range"},
        {"07:30", "09:00", "outside_working_hours"},
        {"16:00", "18:30", "outside_working_hours"},
        {"16:00", "18:00", ""},
        {"10:00", "18:00", ""},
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
    const Case cases[] = {
        {"empty subject", [](DraftExamInput& d) { d.subjectName = " "; }, "required_field", "هذا الحقل مطلوب"},
        {"subject too long", [](DraftExamInput& d) { d.subjectName = QString(401, 'x'); }, "text_too_long", {}},
        {"no students", [](DraftExamInput& d) { d.studentCount = 0; }, "invalid_student_count", {}},
        {"yesterday", [](DraftExamInput& d) { d.examDate = tomorrow().addDays(-2); }, "exam_date_in_past", {}},
        {"731 days ahead", [](DraftExamInput& d) { d.examDate = tomorrow().addDays(730); }, "exam_date_too_far", {}},
        {"730 days ahead", [](DraftExamInput& d) { d.examDate = tomorrow().addDays(729); }, "", {}},
        {"no college", [](DraftExamInput& d) { d.collegeId = " "; }, "required_field", "معرف الكلية مطلوب"},
        {"no creator", [](DraftExamInput& d) { d.creatorId = ""; }, "required_field", "معرف المنشئ مطلوب"},
        {"empty program counts as absent", [](DraftExamInput& d) { d.program = " "; }, "", {}},
        {"program too long", [](DraftExamInput& d) { d.program = QString(201, 'x'); }, "text_too_long", {}},
        {"no study group", [](DraftExamInput& d) { d.studyGroup = " "; }, "required_field", "معرف المجموعة مطلوب"},
        {"college before working hours",
         [](DraftExamInput& d) {
             d.collegeId = "";
             d.startTime = ExamTime(7, 0);
         },
         "required_field", "معرف الكلية مطلوب"},
    };
    for (const Case& c : cases) {
        DraftExamInput input = draft();
        c.change(input);
        const Result<Exam> result = validateDraftExam(input);
        EXPECT_EQ(codeOf(result), c.code) << c.name;
        if (!c.message.isEmpty() && !result) {
            EXPECT_EQ(result.error().message(), c.message) << c.name;
        }
    }
}

TEST(ValidateDraftExam, buildsATrimmedSequentialDraft)
{
    DraftExamInput input = draft();
    input.program = "  ";
    input.facultyYear = " الثانية ";
    const Result<Exam> result = validateDraftExam(input);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->id, "");
    EXPECT_EQ(result->subjectName.text(), "فيزياء");
    EXPECT_EQ(result->program, std::nullopt);
    EXPECT_EQ(result->facultyYear->text(), "الثانية");
    EXPECT_EQ(result->seatingMode, SeatingMode::Sequential);
}

TEST(ValidateBooking, hasNoWorkingHoursRuleButKeepsTheDuration)
{
    EXPECT_EQ(validateBooking(booking("07:00", "09:00")), std::nullopt);
    EXPECT_EQ(validateBooking(booking("08:00", "16:01"))->message(), "مدة الامتحان يجب أن تكون أقل من 8 ساعات");
    ScheduleExamParams emptyProgram = booking("09:00", "11:00");
    emptyProgram.program = " ";
    EXPECT_EQ(validateBooking(emptyProgram)->code(), "required_field");
}

TEST(SeatCheckSlot, perHallTooLongTextDiffers)
{
    const SeatCheckParams params{tomorrow(), "08:00", "16:01", SeatPattern::All};
    EXPECT_EQ(checkSeatCheckSlot(params, exam_slot_rules::TooLongText::NotBeyondEightHours)->message(),
              "مدة الامتحان يجب ألا تتجاوز 8 ساعات");
    EXPECT_EQ(checkSeatCheckSlot({tomorrow(), "08:00", "16:00", SeatPattern::All},
                                 exam_slot_rules::TooLongText::NotBeyondEightHours),
              std::nullopt);
}

TEST(MayDeleteExam, untilItStartsAndOnlyOnTheUsersColleges)
{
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
        {"own college", ExamTime(11, 0), userOf(UserRole::CollegeRep, "c1"), true},
        {"other college", ExamTime(11, 0), userOf(UserRole::CollegeRep, "c2"), false},
        {"schedule monitor", ExamTime(11, 0), userOf(UserRole::ScheduleMonitor), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mayDeleteExam(day, c.start, "c1", c.user, now), c.allowed) << c.name;
}
