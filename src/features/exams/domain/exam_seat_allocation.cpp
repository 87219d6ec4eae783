#include "features/exams/domain/exam_seat_allocation.h"

QVariantMap ExamSeatAllocation::toJson() const
{
    QVariantMap json{
        {"hall_id", hallId}, {"start_seat", startSeat}, {"end_seat", endSeat}, {"pattern", pattern.storedText()}};
    if (hallName)
        json.insert("halls", QVariantMap{{"name", *hallName}});
    return json;
}

ExamSeatAllocation ExamSeatAllocation::fromJson(const QVariantMap& json)
{
    ExamSeatAllocation allocation;
    allocation.hallId = json.value("hall_id").toString();
    allocation.startSeat = json.value("start_seat").toInt();
    allocation.endSeat = json.value("end_seat").toInt();
    allocation.pattern = SeatPattern::fromStored(json.value("pattern").toString());
    const QVariant halls = json.value("halls");
    if (halls.typeId() == QMetaType::QVariantMap) {
        const QVariant name = halls.toMap().value("name");
        if (!name.isNull())
            allocation.hallName = name.toString();
    }
    return allocation;
}
