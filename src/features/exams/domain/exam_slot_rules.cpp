#include "features/exams/domain/exam_slot_rules.h"

namespace exam_slot_rules {

std::optional<Failure> checkDuration(const ExamTime& start, const ExamTime& end, TooLongText tooLong)
{
    const int minutes = end.minutesOfDay() - start.minutesOfDay();
    if (minutes <= 0)
        return ValidationFailure("وقت البداية يجب أن يكون قبل وقت النهاية", "invalid_time_range");
    if (minutes < minimumMinutes)
        return ValidationFailure("مدة الامتحان يجب أن تكون 30 دقيقة على الأقل", "exam_duration_too_short");
    if (minutes > maximumMinutes)
        return ValidationFailure(tooLong == TooLongText::LessThanEightHours ? "مدة الامتحان يجب أن تكون أقل من 8 ساعات"
                                                                            : "مدة الامتحان يجب ألا تتجاوز 8 ساعات",
                                 "exam_duration_too_long");
    return std::nullopt;
}

std::optional<Failure> checkWorkingHours(const ExamTime& start, const ExamTime& end)
{
    if (start.minutesOfDay() < workingDayStart.minutesOfDay() || end.minutesOfDay() > workingDayEnd.minutesOfDay())
        return BusinessLogicFailure("يجب أن يكون الامتحان خلال ساعات العمل (8 صباحاً - 6 مساءً)",
                                    "outside_working_hours");
    return std::nullopt;
}

} // namespace exam_slot_rules
