#pragma once

#include <QList>
#include <QVariantMap>

#include "features/records/halls/domain/hall_management.h"

struct HallWithCounts;

// The data-side form of a hall of the administration list: the same fields. The sections do not
// travel in the map form.
class HallManagementModel : public HallManagement {
public:
    HallManagementModel() = default;
    explicit HallManagementModel(HallManagement hall) : HallManagement(std::move(hall)) {}

    // The stored hall with its count, the rate computed from it, and its sections.
    [[nodiscard]] static HallManagementModel fromRow(const HallWithCounts& row, QList<HallSection> sections);
    // Keys id, name, total_seats and created_at (ISO-8601 text) required; priority and
    // active_exams_count 0 and utilization_rate 0.0 when absent. Throws std::invalid_argument
    // when a required key is missing or null, or a value is of another kind.
    [[nodiscard]] static HallManagementModel fromJson(const QVariantMap& json, QList<HallSection> sections = {});
    [[nodiscard]] QVariantMap toJson() const;
    [[nodiscard]] const HallManagement& toEntity() const { return *this; }
};
