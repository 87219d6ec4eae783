/*
 * Validates the booking form and, only when every rule passes, builds a draft Exam from the input.
 * firstFailure runs the rules in a fixed order and stops at the first one that fails, so the user
 * gets one message at a time. The identifiers are then trimmed, and the optional texts are turned
 * into absent or present values.
 */
#include "features/exams/domain/validate_draft_exam.h"

#include "features/exams/domain/exam_booking_rules.h"
#include "features/exams/domain/exam_slot_rules.h"

using namespace exam_booking_rules;

namespace {

// Each check returns early, so a later rule is reached only when all earlier ones passed. The
// duration is checked before the working hours.
std::optional<Failure> firstFailure(const DraftExamInput& input)
{
    if (auto failure = checkSubjectCountAndDay(input.subjectName, input.studentCount, input.examDate))
        return failure;
    if (auto failure = exam_slot_rules::checkDuration(input.startTime, input.endTime))
        return failure;
    if (auto failure = checkRequiredId(input.collegeId, "معرف الكلية مطلوب"))
        return failure;
    if (auto failure = checkRequiredId(input.creatorId, "معرف المنشئ مطلوب"))
        return failure;
    if (auto failure = checkOptionalText(input.facultyYear, facultyYearMaxLength, true))
        return failure;
    if (auto failure = checkOptionalText(input.program, programMaxLength, true))
        return failure;
    if (auto failure = exam_slot_rules::checkWorkingHours(input.startTime, input.endTime))
        return failure;
    return checkRequiredId(input.studyGroup, "معرف المجموعة مطلوب");
}

// A missing or whitespace-only text becomes nullopt, so a blank field is stored as absent rather
// than as an empty RequiredText.
std::optional<RequiredText> givenText(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return RequiredText(*text);
}

// Unlike givenText, a blank string stays present, trimmed to empty.
std::optional<QString> trimmed(const std::optional<QString>& text)
{
    return text ? std::optional(text->trimmed()) : std::nullopt;
}

} // namespace

Result<Exam> validateDraftExam(const DraftExamInput& input)
{
    if (auto failure = firstFailure(input))
        return fail(*failure);
    Exam draft;
    draft.subjectName = RequiredText(input.subjectName);
    draft.studentCount = StudentCount(input.studentCount);
    draft.extraSeats = input.extraSeats;
    draft.examDate = ExamDate(input.examDate);
    draft.startTime = input.startTime;
    draft.endTime = input.endTime;
    draft.collegeId = input.collegeId.trimmed();
    draft.facultyYear = givenText(input.facultyYear);
    draft.program = givenText(input.program);
    draft.createdBy = input.creatorId.trimmed();
    // The creation time is read here rather than taken from the input, so two validations of the
    // same input differ in createdAt.
    draft.createdAt = QDateTime::currentDateTime();
    draft.studyGroup = input.studyGroup.trimmed();
    draft.examTypeId = trimmed(input.examTypeId);
    draft.academicYear = trimmed(input.academicYear);
    return draft;
}
