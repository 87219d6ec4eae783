#pragma once

#include <QList>
#include <QString>

#include "features/exams/domain/free_seat_range.h"
#include "features/records/halls/domain/hall_section.h"

// One hall in the detailed seat check.
struct HallAvailability {
    QString hallId;
    QString hallName;
    int capacity = 0;
    QList<FreeSeatRange> freeRanges; // in seat order
    QList<HallSection> sections;     // in display order

    [[nodiscard]] int totalFreeSeats() const
    {
        int total = 0;
        for (const FreeSeatRange& range : freeRanges)
            total += range.seatCount();
        return total;
    }

    bool operator==(const HallAvailability&) const = default;
};
