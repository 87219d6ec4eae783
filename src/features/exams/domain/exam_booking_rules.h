#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

#include "core/failure.h"

// The checks that the booking, the draft and the seat checks share, each giving the first failure.
namespace exam_booking_rules {

[[nodiscard]] std::optional<Failure> checkSubjectCountAndDay(const QString& subjectName, int studentCount,
                                                             const QDateTime& examDate);
// Only a present text is checked; with `emptyIsAbsent` an empty one counts as not given.
[[nodiscard]] std::optional<Failure> checkOptionalText(const std::optional<QString>& text, int maxLength,
                                                       bool emptyIsAbsent);
[[nodiscard]] std::optional<Failure> checkRequiredId(const QString& id, const char* message);

inline constexpr int subjectMaxLength = 400;
inline constexpr int facultyYearMaxLength = 100;
inline constexpr int programMaxLength = 200;

} // namespace exam_booking_rules
