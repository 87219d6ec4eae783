#pragma once

#include <optional>

#include <QDate>
#include <QString>
#include <QTime>

#include "core/seating/seat_pattern.h"
#include "features/exams/domain/allocation_mode.h"

// What the booking form last asked a seat check for; a new check is due only when it changes.
// The distribution mode is part of it: automatic mode counts the free seats, manual mode lists
// every hall's free ranges for the editor, so a switch needs the other check.
struct SeatCheckRequest {
    std::optional<QDate> examDate;
    std::optional<QTime> startTime;
    std::optional<QTime> endTime;
    int requiredSeats = 0;
    std::optional<QString> excludeExamId; // never set by the booking form
    SeatPattern seatPattern = SeatPattern::All;
    AllocationMode allocationMode = AllocationMode::Auto;

    // A check can run only for a whole slot.
    [[nodiscard]] bool hasSlot() const { return examDate && startTime && endTime; }

    [[nodiscard]] bool operator==(const SeatCheckRequest& other) const
    {
        return examDate == other.examDate && startTime == other.startTime && endTime == other.endTime &&
               requiredSeats == other.requiredSeats && seatPattern == other.seatPattern &&
               allocationMode == other.allocationMode;
    }
};

// "HH:mm", or "" for no time.
[[nodiscard]] inline QString formatHhMm(const std::optional<QTime>& time)
{
    return time ? time->toString(QStringLiteral("HH:mm")) : QString();
}
