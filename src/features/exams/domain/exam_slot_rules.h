#pragma once

#include <optional>

#include <QString>

#include "core/failure.h"
#include "core/value_objects.h"

// The rules every exam slot keeps: start before end, 30 minutes to 8 hours, and for the booking
// form and the free-seat count the working hours 08:00 to 18:00.
namespace exam_slot_rules {

inline constexpr int minimumMinutes = 30;
inline constexpr int maximumMinutes = 8 * 60;
inline const ExamTime workingDayStart{8, 0};
inline const ExamTime workingDayEnd{18, 0};

// The text of the too-long failure differs between the per-hall check and the others.
enum class TooLongText { LessThanEightHours, NotBeyondEightHours };

[[nodiscard]] std::optional<Failure> checkDuration(const ExamTime& start, const ExamTime& end,
                                                   TooLongText tooLong = TooLongText::LessThanEightHours);
[[nodiscard]] std::optional<Failure> checkWorkingHours(const ExamTime& start, const ExamTime& end);

} // namespace exam_slot_rules
