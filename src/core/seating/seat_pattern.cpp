#include "core/seating/seat_pattern.h"

namespace {

bool isOdd(int seat)
{
    return seat % 2 != 0;
}

} // namespace

QString SeatPattern::storedText() const
{
    switch (m_value) {
    case SeatPattern::Odd:
        return QStringLiteral("odd");
    case SeatPattern::Even:
        return QStringLiteral("even");
    case SeatPattern::All:
        break;
    }
    return QStringLiteral("all");
}

SeatPattern SeatPattern::fromStored(const QString& text)
{
    // Compared in place: a list reads one for every seat range, and a lowered copy costs a scan and
    // often an allocation.
    if (text.compare(QLatin1String("odd"), Qt::CaseInsensitive) == 0)
        return SeatPattern::Odd;
    if (text.compare(QLatin1String("even"), Qt::CaseInsensitive) == 0)
        return SeatPattern::Even;
    return SeatPattern::All;
}

int patternSeatCount(SeatPattern pattern, int startSeat, int endSeat)
{
    if (endSeat < startSeat)
        return 0;
    if (pattern == SeatPattern::All)
        return endSeat - startSeat + 1;
    const bool wantOdd = pattern == SeatPattern::Odd;
    const int low = isOdd(startSeat) == wantOdd ? startSeat : startSeat + 1;
    const int high = isOdd(endSeat) == wantOdd ? endSeat : endSeat - 1;
    return low > high ? 0 : (high - low) / 2 + 1;
}

int firstPatternSeat(SeatPattern pattern, int startSeat)
{
    if (pattern == SeatPattern::All || isOdd(startSeat) == (pattern == SeatPattern::Odd))
        return startSeat;
    return startSeat + 1;
}

int lastPatternSeat(SeatPattern pattern, int firstSeat, int count)
{
    return pattern == SeatPattern::All ? firstSeat + count - 1 : firstSeat + 2 * count - 2;
}

bool patternsCompete(SeatPattern held, SeatPattern requested)
{
    return held == SeatPattern::All || requested == SeatPattern::All || held == requested;
}
