/*
 * Converts one seat allocation to and from the map shape in which the hall name sits under a
 * nested "halls" map.
 */
#include "features/exams/domain/exam_seat_allocation.h"

#include "core/map_reader.h"

using namespace Qt::StringLiterals;

QVariantMap ExamSeatAllocation::toJson() const
{
    QVariantMap json{{u"hall_id"_s, hallId},
                     {u"start_seat"_s, startSeat},
                     {u"end_seat"_s, endSeat},
                     {u"pattern"_s, pattern.storedText()}};
    // The halls key is left out when no name is known, so fromJson reads the name back as none.
    if (hallName)
        json.insert(u"halls"_s, QVariantMap{{u"name"_s, *hallName}});
    return json;
}

ExamSeatAllocation ExamSeatAllocation::fromJson(const QVariantMap& map)
{
    const MapReader json(map, "ExamSeatAllocation"_L1);
    const std::optional<MapReader> hall = json.nested("halls"_L1);
    // A missing hall_id becomes an empty id, missing seats become 0, and a missing pattern goes to
    // SeatPattern::fromStored as an empty text.
    return {json.optionalText("hall_id"_L1).value_or(QString()), int(json.wholeNumberOr("start_seat"_L1, 0)),
            int(json.wholeNumberOr("end_seat"_L1, 0)),
            SeatPattern::fromStored(json.optionalText("pattern"_L1).value_or(QString())),
            hall ? hall->optionalText("name"_L1) : std::nullopt};
}
