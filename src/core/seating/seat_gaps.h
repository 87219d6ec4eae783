#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "core/seating/seat_pattern.h"

// The one place that decides which seats of a hall are free for a slot. The engine, the free-seat
// count and the per-hall check all build on these functions, so they always agree.

// A run of seats, both ends inclusive.
struct SeatRange {
    int startSeat = 0;
    int endSeat = 0;

    bool operator==(const SeatRange&) const = default;
};

// A free run of one hall with the seats of the requested pattern in it.
struct FreeGap {
    int start = 0;
    int end = 0;
    int size = 0;      // seats of the pattern in the run
    int firstSeat = 0; // first seat of the pattern in the run

    bool operator==(const FreeGap&) const = default;
};

// A hall as the seat decisions see it; lists of halls keep the caller's order.
struct HallSeats {
    QString id;
    QString name;
    int totalSeats = 0;

    bool operator==(const HallSeats&) const = default;
};

// Seats that an overlapping exam holds in a hall.
struct HeldSeats {
    QString hallId;
    SeatRange seats;
    SeatPattern pattern = SeatPattern::All;

    bool operator==(const HeldSeats&) const = default;
};

// Sorted by start seat; a range that starts at most one seat after the last merged end extends it.
[[nodiscard]] QList<SeatRange> mergeSeatRanges(QList<SeatRange> ranges);
// The raw runs between the occupied ranges, from seat 1, cut at the capacity.
[[nodiscard]] QList<SeatRange> freeSeatRuns(const QList<SeatRange>& occupied, int capacity);
// The free runs that hold at least one seat of the pattern, with their size and first seat.
[[nodiscard]] QList<FreeGap> freeGaps(const QList<SeatRange>& occupied, int capacity, SeatPattern pattern);
// Per hall id, the held ranges that compete with the requested pattern, in the order held.
[[nodiscard]] QHash<QString, QList<SeatRange>> competingRangesByHall(const QList<HeldSeats>& held,
                                                                     SeatPattern requested);
// The sum over the halls of the pattern seats in their free gaps: exactly what the engine can seat.
[[nodiscard]] int freeSeatCount(const QList<HallSeats>& halls, const QList<HeldSeats>& held, SeatPattern pattern);
