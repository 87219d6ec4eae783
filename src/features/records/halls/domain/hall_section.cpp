#include "features/records/halls/domain/hall_section.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QVariant& required(const QVariantMap& json, const QString& key)
{
    const auto found = json.constFind(key);
    if (found == json.constEnd() || found->isNull())
        throw std::invalid_argument("HallSection: missing " + key.toStdString());
    return found.value();
}

} // namespace

QVariantMap HallSection::toJson() const
{
    return {{u"id"_s, id},
            {u"hall_id"_s, hallId},
            {u"name"_s, name},
            {u"start_seat"_s, startSeat},
            {u"end_seat"_s, endSeat},
            {u"display_order"_s, displayOrder}};
}

HallSection HallSection::fromJson(const QVariantMap& json)
{
    HallSection section;
    section.id = required(json, u"id"_s).toString();
    section.hallId = required(json, u"hall_id"_s).toString();
    section.name = required(json, u"name"_s).toString();
    section.startSeat = required(json, u"start_seat"_s).toInt();
    section.endSeat = required(json, u"end_seat"_s).toInt();
    const QVariant order = json.value(u"display_order"_s);
    section.displayOrder = order.isNull() ? 0 : order.toInt();
    const QVariant created = json.value(u"created_at"_s);
    if (!created.isNull() && !created.toString().isEmpty())
        section.createdAt = QDateTime::fromString(created.toString(), Qt::ISODateWithMs).toLocalTime();
    return section;
}

QString HallSection::toString() const
{
    return u"HallSection(name: "_s + name + u", seats: "_s + QString::number(startSeat) + u'-' +
           QString::number(endSeat) + u", count: "_s + QString::number(seatCount()) + u')';
}
