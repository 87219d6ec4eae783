#include "features/exams/domain/manual_allocation.h"

namespace {

QVariant seatOrNull(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QVariantMap ManualAllocation::toJson() const
{
    QVariantMap json{{"hall_id", hallId}, {"start_seat", seatOrNull(startSeat)}, {"end_seat", seatOrNull(endSeat)}};
    if (sectionId)
        json.insert("section_id", *sectionId);
    return json;
}
