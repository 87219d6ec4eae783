/*
 * Builds the one-day and Saturday-to-Friday ranges from a given day, and tells which chip a range
 * matches by comparing calendar dates only.
 */
#include "features/exams/presentation/state/overview_period.h"

namespace overview_period {

DateRange today(const QDate& today)
{
    return {today, today};
}

DateRange thisWeek(const QDate& today)
{
    constexpr int saturday = 6;
    // Qt numbers Monday 1 to Sunday 7: a Wednesday (3) steps back (3-6+7)%7 = 4 days, a Sunday 1,
    // a Saturday 0.
    const int daysSinceSaturday = (today.dayOfWeek() - saturday + 7) % 7;
    const QDate start = today.addDays(-daysSinceSaturday);
    return {start, start.addDays(6)};
}

bool isToday(const DateRange& range, const QDate& today)
{
    return range.start == today && range.end == today;
}

bool isThisWeek(const DateRange& range, const QDate& today)
{
    return range == thisWeek(today);
}

bool isWholeMonths(const DateRange& range)
{
    return range.start.day() == 1 && range.end.day() == range.end.daysInMonth();
}

} // namespace overview_period
