#pragma once

#include <optional>

#include <QString>
#include <QVariantMap>

#include "core/seating/seat_pattern.h"

// One stored seat range of an exam, with the name of its hall as looked up when it was read.
struct ExamSeatAllocation {
    QString hallId;
    int startSeat = 0;
    int endSeat = 0;
    SeatPattern pattern = SeatPattern::All;
    std::optional<QString> hallName; // none when the map carried no hall name

    // Keys hall_id, start_seat, end_seat, pattern, and halls = {name} when the name is known.
    [[nodiscard]] QVariantMap toJson() const;
    // The same keys; a missing seat reads as 0 and a missing hall name as none.
    [[nodiscard]] static ExamSeatAllocation fromJson(const QVariantMap& json);

    bool operator==(const ExamSeatAllocation&) const = default;
};
