#pragma once

#include <QDateTime>
#include <QString>

#include "core/seating/seat_pattern.h"

// The slot of a seat check; no check leaves any exam out.
struct SeatCheckParams {
    QDateTime examDate;
    QString startTime; // "HH:mm"
    QString endTime;
    SeatPattern seatPattern = SeatPattern::All;

    bool operator==(const SeatCheckParams&) const = default;
};
