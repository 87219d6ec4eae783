#pragma once

#include <QList>
#include <QString>

#include "core/seating/seat_gaps.h"
#include "core/seating/seat_pattern.h"
#include "features/exams/domain/manual_allocation.h"

// One seat range chosen for a new exam.
struct AllocatedSeats {
    QString hallId;
    QString hallName;
    int startSeat = 0;
    int endSeat = 0;
    SeatPattern pattern = SeatPattern::All;
    int count = 0; // seats of the pattern in the range

    bool operator==(const AllocatedSeats&) const = default;
};

struct AutomaticAllocation {
    QList<AllocatedSeats> allocations;
    int remainingSeats = 0;

    bool operator==(const AutomaticAllocation&) const = default;
};

// Halls in priority order. The first free gap that takes the whole booking wins; otherwise the
// largest gaps are filled first and the result is ordered by hall name, then start seat.
// Seats that could not be placed stay in remainingSeats.
[[nodiscard]] AutomaticAllocation allocateAutomatically(const QList<HallSeats>& halls, const QList<HeldSeats>& held,
                                                        SeatPattern pattern, int requiredSeats);

// The typed rows, checked one by one in the given order; `held` in read order so that a clash names
// the first booked range it meets. Throws ValidationException or ConflictException with the
// user's message; on success the counts cover the required seats.
[[nodiscard]] QList<AllocatedSeats> allocateManually(const QList<HallSeats>& halls, const QList<HeldSeats>& held,
                                                     SeatPattern pattern, int requiredSeats,
                                                     const QList<ManualAllocation>& rows);
