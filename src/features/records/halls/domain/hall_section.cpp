#include "features/records/halls/domain/hall_section.h"

#include <stdexcept>

namespace {

const QVariant& required(const QVariantMap& json, const char* key)
{
    static const QVariant missing;
    const auto found = json.constFind(QString::fromLatin1(key));
    if (found == json.constEnd() || found->isNull())
        throw std::invalid_argument(std::string("HallSection: missing ") + key);
    return found.value();
}

} // namespace

QVariantMap HallSection::toJson() const
{
    return {{"id", id},
            {"hall_id", hallId},
            {"name", name},
            {"start_seat", startSeat},
            {"end_seat", endSeat},
            {"display_order", displayOrder}};
}

HallSection HallSection::fromJson(const QVariantMap& json)
{
    HallSection section;
    section.id = required(json, "id").toString();
    section.hallId = required(json, "hall_id").toString();
    section.name = required(json, "name").toString();
    section.startSeat = required(json, "start_seat").toInt();
    section.endSeat = required(json, "end_seat").toInt();
    const QVariant order = json.value("display_order");
    section.displayOrder = order.isNull() ? 0 : order.toInt();
    const QVariant created = json.value("created_at");
    if (!created.isNull() && !created.toString().isEmpty())
        section.createdAt = QDateTime::fromString(created.toString(), Qt::ISODateWithMs).toLocalTime();
    return section;
}

QString HallSection::toString() const
{
    return "HallSection(name: " + name + ", seats: " + QString::number(startSeat) + "-" + QString::number(endSeat) +
           ", count: " + QString::number(seatCount()) + ")";
}
