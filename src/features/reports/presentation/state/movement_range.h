#pragma once

#include <optional>

#include <QDate>
#include <QString>

#include "features/reports/domain/student_movement_report.h"

// What the student-movement page shows for its chosen range, and the share of a hall's seats.
namespace movement_range {

// The page asks for at most 31 calendar days: a difference of up to 30 days.
inline constexpr int largestGeneratedSpan = 30;
// The notice stays informative up to a difference of 31 days.
inline constexpr int largestQuietSpan = 31;

struct RangeNotice {
    QString text;
    bool warning = false;
    bool operator==(const RangeNotice&) const = default;
};

// None until both days are chosen, and for a reversed range.
[[nodiscard]] std::optional<RangeNotice> noticeOf(const std::optional<QDate>& from, const std::optional<QDate>& to);
// Both days chosen, in order, at most 31 calendar days.
[[nodiscard]] bool canGenerate(const std::optional<QDate>& from, const std::optional<QDate>& to);

// The hall's pattern seats as a percentage of its capacity; 0 without capacity.
[[nodiscard]] double occupancyShare(const MovementHall& hall);
// danger above 75 %, warning above 40 %, else success.
[[nodiscard]] QString shareRole(double share);

} // namespace movement_range
