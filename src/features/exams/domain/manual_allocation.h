#pragma once

#include <optional>

#include <QString>
#include <QVariantMap>

// One seat range typed in the manual editor. A row may be incomplete until the engine checks it:
// an empty hall id or a missing seat counts as missing.
struct ManualAllocation {
    QString hallId;
    std::optional<int> startSeat;
    std::optional<int> endSeat;
    std::optional<QString> sectionId; // chosen in the editor; nothing downstream reads it

    // Keys hall_id, start_seat, end_seat, and section_id when present.
    [[nodiscard]] QVariantMap toJson() const;

    bool operator==(const ManualAllocation&) const = default;
};
