/*
 * Checks a slot's length and its place in the working day by comparing both times as minutes since
 * midnight.
 */
#include "features/exams/domain/exam_slot_rules.h"

using namespace Qt::StringLiterals;

namespace exam_slot_rules {

std::optional<Failure> checkDuration(const ExamTime& start, const ExamTime& end, TooLongText tooLong)
{
    // For example, 09:00 to 11:30 gives 690 - 540 = 150 minutes, which passes all three length
    // checks.
    const int minutes = end.minutesOfDay() - start.minutesOfDay();
    // Zero or negative covers both an equal and a reversed pair, so these are reported as
    // invalid_time_range before any length check runs.
    if (minutes <= 0)
        return ValidationFailure(u"وقت البداية يجب أن يكون قبل وقت النهاية"_s, u"invalid_time_range"_s);
    if (minutes < minimumMinutes)
        return ValidationFailure(u"مدة الامتحان يجب أن تكون 30 دقيقة على الأقل"_s, u"exam_duration_too_short"_s);
    // Exactly 480 minutes still passes; only a longer slot fails, with its text chosen by tooLong.
    if (minutes > maximumMinutes)
        return ValidationFailure(tooLong == TooLongText::LessThanEightHours
                                     ? u"مدة الامتحان يجب أن تكون أقل من 8 ساعات"_s
                                     : u"مدة الامتحان يجب ألا تتجاوز 8 ساعات"_s,
                                 u"exam_duration_too_long"_s);
    return std::nullopt;
}

std::optional<Failure> checkWorkingHours(const ExamTime& start, const ExamTime& end)
{
    // Both bounds are inclusive: 08:00 to 18:00 passes, while a start at 07:59 or an end at 18:01
    // fails.
    if (start.minutesOfDay() < workingDayStart.minutesOfDay() || end.minutesOfDay() > workingDayEnd.minutesOfDay())
        return BusinessLogicFailure(u"يجب أن يكون الامتحان خلال ساعات العمل (8 صباحاً - 6 مساءً)"_s,
                                    u"outside_working_hours"_s);
    return std::nullopt;
}

} // namespace exam_slot_rules
