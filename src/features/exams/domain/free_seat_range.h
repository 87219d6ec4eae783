#pragma once

#include "core/seating/seat_pattern.h"

// A free run of seats of one hall for the requested pattern, both ends inclusive.
struct FreeSeatRange {
    int startSeat = 0;
    int endSeat = 0;
    SeatPattern pattern = SeatPattern::All;

    // The seats of the pattern in the run; 0 when the end is below the start.
    [[nodiscard]] int seatCount() const { return patternSeatCount(pattern, startSeat, endSeat); }

    bool operator==(const FreeSeatRange&) const = default;
};
