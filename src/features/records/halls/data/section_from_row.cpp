/*
 * Copies a stored section row into a HallSection, narrowing the numbers to int.
 */
#include "features/records/halls/data/section_from_row.h"

HallSection sectionFromRow(const LocalHallSection& row)
{
    return {row.id, row.hallId, row.name, int(row.startSeat), int(row.endSeat), int(row.displayOrder), row.createdAt};
}
