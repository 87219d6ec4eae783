/*
 * Converts sections to and from variant maps and to a short text form.
 */
#include "features/records/halls/domain/hall_section.h"

#include "core/map_reader.h"

using namespace Qt::StringLiterals;

QVariantMap HallSection::toJson() const
{
    // The creation time is left out, so converting to a map and back loses it.
    return {{u"id"_s, id},
            {u"hall_id"_s, hallId},
            {u"name"_s, name},
            {u"start_seat"_s, startSeat},
            {u"end_seat"_s, endSeat},
            {u"display_order"_s, displayOrder}};
}

HallSection HallSection::fromJson(const QVariantMap& map)
{
    const MapReader json(map, "HallSection"_L1);
    HallSection section;
    section.id = json.text("id"_L1);
    section.hallId = json.text("hall_id"_L1);
    section.name = json.text("name"_L1);
    section.startSeat = int(json.wholeNumber("start_seat"_L1));
    section.endSeat = int(json.wholeNumber("end_seat"_L1));
    // A missing display_order becomes 0. The required keys are read before it, so they throw
    // first.
    section.displayOrder = int(json.wholeNumberOr("display_order"_L1, 0));
    // A creation time present without a value is no creation time.
    if (!json.optionalText("created_at"_L1).value_or(QString()).isEmpty())
        section.createdAt = json.dateTime("created_at"_L1);
    return section;
}

QString HallSection::toString() const
{
    // Seats 1 to 40 print as "seats: 1-40, count: 40", because both ends count.
    return u"HallSection(name: "_s + name + u", seats: "_s + QString::number(startSeat) + u'-' +
           QString::number(endSeat) + u", count: "_s + QString::number(seatCount()) + u')';
}
