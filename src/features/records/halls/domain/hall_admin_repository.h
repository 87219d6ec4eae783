#pragma once

#include <vector>

#include <QString>

#include "core/result.h"
#include "features/records/halls/domain/hall_management.h"

// The halls half of the administration repository; never throws.
class HallAdminRepository {
public:
    virtual ~HallAdminRepository() = default;

    // Every hall with its usage count, utilization and sections.
    [[nodiscard]] virtual Result<std::vector<HallManagement>> getHalls() = 0;
    // The stored hall (a new id when the given one is empty), with count and rate 0 and no sections.
    [[nodiscard]] virtual Result<HallManagement> addHall(const HallManagement& hall) = 0;
    // The changed hall; the count and rate are the given ones, the sections none.
    [[nodiscard]] virtual Result<HallManagement> updateHall(const HallManagement& hall) = 0;
    // Deletes the hall with its sections; refused while seat ranges are allocated in it.
    [[nodiscard]] virtual Result<void> deleteHall(const QString& id) = 0;
};
