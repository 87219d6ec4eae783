/*
 * Turns the seat ranges held in each hall into the free seats an exam of a given pattern may use.
 * Held ranges are merged, the gaps between them from seat 1 up to the capacity are listed, and
 * each gap is measured in seats of the pattern. freeSeatCount sums those measures over the halls,
 * after keeping only the held ranges whose pattern competes with the requested one.
 */
#include "core/seating/seat_gaps.h"

#include <algorithm>

QList<SeatRange> mergeSeatRanges(QList<SeatRange> ranges)
{
    // Stable, so ranges with equal starts keep their input order; the merge below relies on ranges
    // arriving sorted by start.
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const SeatRange& a, const SeatRange& b) { return a.startSeat < b.startSeat; });
    QList<SeatRange> merged;
    for (const SeatRange& range : ranges) {
        // Adjacent ranges merge too: 1–5 and 6–8 become 1–8, since no seat lies between them.
        if (!merged.isEmpty() && range.startSeat <= merged.last().endSeat + 1)
            merged.last().endSeat = std::max(merged.last().endSeat, range.endSeat);
        else
            merged.append(range);
    }
    return merged;
}

QList<SeatRange> freeSeatRuns(const QList<SeatRange>& occupied, int capacity)
{
    QList<SeatRange> runs;
    if (capacity < 1)
        return runs;
    int cursor = 1;
    for (const SeatRange& range : mergeSeatRanges(occupied)) {
        // A run is cut at the capacity, and a range beyond it adds nothing: occupied 3–4 with
        // capacity 10 gives 1–2, then cursor 5 gives 5–10 after the loop.
        if (cursor < range.startSeat && cursor <= capacity)
            runs.append({cursor, std::min(range.startSeat - 1, capacity)});
        cursor = std::max(cursor, range.endSeat + 1);
    }
    if (cursor <= capacity)
        runs.append({cursor, capacity});
    return runs;
}

QList<FreeGap> freeGaps(const QList<SeatRange>& occupied, int capacity, SeatPattern pattern)
{
    QList<FreeGap> gaps;
    for (const SeatRange& run : freeSeatRuns(occupied, capacity)) {
        const int size = patternSeatCount(pattern, run.startSeat, run.endSeat);
        const int first = firstPatternSeat(pattern, run.startSeat);
        // Drops runs that hold no seat of the pattern, such as run 4–4 for Odd.
        if (size > 0 && first <= run.endSeat)
            gaps.append({run.startSeat, run.endSeat, size, first});
    }
    return gaps;
}

QHash<QString, QList<SeatRange>> competingRangesByHall(const QList<HeldSeats>& held, SeatPattern requested)
{
    QHash<QString, QList<SeatRange>> byHall;
    for (const HeldSeats& seats : held) {
        if (patternsCompete(seats.pattern, requested))
            byHall[seats.hallId].append(seats.seats);
    }
    return byHall;
}

int freeSeatCount(const QList<HallSeats>& halls, const QList<HeldSeats>& held, SeatPattern pattern)
{
    const QHash<QString, QList<SeatRange>> occupied = competingRangesByHall(held, pattern);
    int total = 0;
    for (const HallSeats& hall : halls) {
        // A hall with no held ranges gets an empty list from value(), so its whole capacity is
        // free.
        for (const FreeGap& gap : freeGaps(occupied.value(hall.id), hall.totalSeats, pattern))
            total += gap.size;
    }
    return total;
}
