#pragma once

#include "database/rows.h"
#include "features/records/halls/domain/hall_section.h"

// A stored section row as a HallSection, field by field; the halls list, the sections editor and
// the seat checks all read sections through it.
[[nodiscard]] HallSection sectionFromRow(const LocalHallSection& row);
