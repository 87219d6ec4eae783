#pragma once

#include "database/rows.h"

// One row of the counted halls list: the stored hall with the number of seat ranges ever
// allocated in it.
struct HallWithCounts {
    LocalHall hall;
    qint64 activeExamsCount = 0;

    bool operator==(const HallWithCounts&) const = default;
};
