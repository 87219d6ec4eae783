/*
 * Converts SeatPattern to and from its stored text and does the seat arithmetic for odd, even or
 * all seats within a range. The count, first-seat and last-seat functions share one parity test,
 * so they agree on any run.
 */
#include "core/seating/seat_pattern.h"

namespace {

bool isOdd(int seat)
{
    // Also holds for negative seats, where % yields -1.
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
    // A list reads one for every seat range: the stored texts, always lower case, are matched
    // exactly first, which costs a few compares where ignoring case folds every letter.
    if (text == QLatin1String("all"))
        return SeatPattern::All;
    // Exact compare first, case folding only when that fails, so "ODD" still reads as Odd.
    const auto is = [&text](QLatin1String stored) {
        return text == stored || text.compare(stored, Qt::CaseInsensitive) == 0;
    };
    if (is(QLatin1String("odd")))
        return SeatPattern::Odd;
    if (is(QLatin1String("even")))
        return SeatPattern::Even;
    // Unknown or empty text falls back to All rather than failing.
    return SeatPattern::All;
}

int patternSeatCount(SeatPattern pattern, int startSeat, int endSeat)
{
    if (endSeat < startSeat)
        return 0;
    if (pattern == SeatPattern::All)
        return endSeat - startSeat + 1;
    const bool wantOdd = pattern == SeatPattern::Odd;
    // Each end moves inward to the nearest seat of the pattern: Odd over 2–9 gives low 3 and high
    // 9, so (9-3)/2+1 = 4 seats (3, 5, 7, 9).
    const int low = isOdd(startSeat) == wantOdd ? startSeat : startSeat + 1;
    const int high = isOdd(endSeat) == wantOdd ? endSeat : endSeat - 1;
    // low passes high when the range holds no such seat: Even over 3–3 gives low 4 and high 2, so
    // 0.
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
    // Pattern seats step by 2 unless All: Odd from 3 with count 4 ends at 3+8-2 = 9.
    return pattern == SeatPattern::All ? firstSeat + count - 1 : firstSeat + 2 * count - 2;
}

bool patternsCompete(SeatPattern held, SeatPattern requested)
{
    return held == SeatPattern::All || requested == SeatPattern::All || held == requested;
}
