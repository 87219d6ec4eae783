#include "features/exams/domain/manual_allocation.h"

namespace {

QVariant orNull(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

QVariantMap ManualAllocation::toJson() const
{
    QVariantMap json{{"hall_id", hallId}, {"start_seat", orNull(startSeat)}, {"end_seat", orNull(endSeat)}};
    if (sectionId)
        json.insert("section_id", *sectionId);
    return json;
}
