/*
 * Turns one manual editor row into the map that is sent along with a booking.
 */
#include "features/exams/domain/manual_allocation.h"

using namespace Qt::StringLiterals;

namespace {

QVariant seatOrNull(const std::optional<int>& value)
{
    // A missing seat becomes a null variant, so its key stays in the map with no value.
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QVariantMap ManualAllocation::toJson() const
{
    QVariantMap json{
        {u"hall_id"_s, hallId}, {u"start_seat"_s, seatOrNull(startSeat)}, {u"end_seat"_s, seatOrNull(endSeat)}};
    if (sectionId)
        json.insert(u"section_id"_s, *sectionId);
    return json;
}
