#pragma once

#include <QDate>

#include "core/date_range.h"

// The periods the overview offers beside the month (ExamListPeriod::monthOf) and how its chips
// read a period; every day counted on the calendar, so a change of the clock never moves a period.
namespace overview_period {

[[nodiscard]] DateRange today(const QDate& today);
// From the latest Saturday on or before the day to the Friday after it.
[[nodiscard]] DateRange thisWeek(const QDate& today);

// The today chip: one day, and that day is today.
[[nodiscard]] bool isToday(const DateRange& range, const QDate& today);
// The week chip: the week that holds today.
[[nodiscard]] bool isThisWeek(const DateRange& range, const QDate& today);
// The month chip: from the first of a month to the last day of a month (the same or a later one).
[[nodiscard]] bool isWholeMonths(const DateRange& range);

} // namespace overview_period
