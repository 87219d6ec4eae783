/*
 * Shared field checks that each return the first failure they find, or nothing when the fields
 * pass.
 */
#include "features/exams/domain/exam_booking_rules.h"

#include "core/value_objects.h"

using namespace Qt::StringLiterals;

namespace exam_booking_rules {

std::optional<Failure> checkSubjectCountAndDay(const QString& subjectName, int studentCount, const QDateTime& examDate)
{
    // The order matters: a bad subject is reported before a bad count, and a bad count before a
    // bad day.
    if (auto failure = RequiredText(subjectName, subjectMaxLength).failureOrNull())
        return failure;
    if (auto failure = StudentCount(studentCount).failureOrNull())
        return failure;
    return ExamDate(examDate).failureOrNull();
}

std::optional<Failure> checkOptionalText(const std::optional<QString>& text, int maxLength, bool emptyIsAbsent)
{
    // With emptyIsAbsent, a text of only whitespace is treated as not given and is never handed to
    // RequiredText.
    if (!text || (emptyIsAbsent && text->trimmed().isEmpty()))
        return std::nullopt;
    return RequiredText(*text, maxLength).failureOrNull();
}

std::optional<Failure> checkRequiredId(const QString& id, const char* message)
{
    // Whitespace alone counts as missing, so " " fails with code required_field.
    if (id.trimmed().isEmpty())
        return ValidationFailure(QString::fromUtf8(message), u"required_field"_s);
    return std::nullopt;
}

} // namespace exam_booking_rules
