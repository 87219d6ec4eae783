#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// A named, contiguous seat range of a hall (both ends inclusive); a hall without sections is
// used as one unit.
struct HallSection {
    QString id; // empty for a section not stored yet
    QString hallId;
    QString name;
    int startSeat = 0;
    int endSeat = 0;
    int displayOrder = 0;
    std::optional<QDateTime> createdAt;

    [[nodiscard]] int seatCount() const { return endSeat - startSeat + 1; }
    // Keys id, hall_id, name, start_seat, end_seat, display_order; no creation time.
    [[nodiscard]] QVariantMap toJson() const;
    // The same keys, display_order 0 when absent or null, and an optional ISO-8601 created_at.
    // Throws std::invalid_argument when id, hall_id, name, start_seat or end_seat is missing or null,
    // or a value is of another kind.
    [[nodiscard]] static HallSection fromJson(const QVariantMap& json);
    [[nodiscard]] QString toString() const;

    bool operator==(const HallSection&) const = default;
};
