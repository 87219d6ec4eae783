/*
 * Converts halls between database rows with counts, variant maps and the domain type.
 */
#include "features/records/halls/data/hall_management_model.h"

#include "core/map_reader.h"
#include "database/hall_with_counts.h"

using namespace Qt::StringLiterals;

HallManagementModel HallManagementModel::fromRow(const HallWithCounts& row, QList<HallSection> sections)
{
    // The stored 64-bit seat and count values are narrowed to int.
    const int seats = int(row.hall.totalSeats);
    const int count = int(row.activeExamsCount);
    // The rate is computed from the count, for example 50 ranges over 200 seats gives 0.25.
    return HallManagementModel({row.hall.id, row.hall.name, seats, row.hall.priority, row.hall.createdAt, count,
                                utilizationRateOf(count, seats), std::move(sections)});
}

HallManagementModel HallManagementModel::fromJson(const QVariantMap& map, QList<HallSection> sections)
{
    const MapReader json(map, "HallManagementModel"_L1);
    // Unlike fromRow, the rate is read as stored and not recomputed from the count.
    return HallManagementModel({json.text("id"_L1), json.text("name"_L1), int(json.wholeNumber("total_seats"_L1)),
                                json.wholeNumberOr("priority"_L1, 0), json.dateTime("created_at"_L1),
                                int(json.wholeNumberOr("active_exams_count"_L1, 0)),
                                json.decimalOr("utilization_rate"_L1, 0.0), std::move(sections)});
}

QVariantMap HallManagementModel::toJson() const
{
    // Sections are not included, and the time is written as ISO text with milliseconds.
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"total_seats"_s, totalSeats},
            {u"priority"_s, priority},
            {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)},
            {u"active_exams_count"_s, activeExamsCount},
            {u"utilization_rate"_s, utilizationRate}};
}
