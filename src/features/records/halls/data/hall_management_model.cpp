#include "features/records/halls/data/hall_management_model.h"

#include <stdexcept>

#include "database/hall_with_counts.h"

using namespace Qt::StringLiterals;

namespace {

const QVariant& required(const QVariantMap& json, const QString& key)
{
    const auto found = json.constFind(key);
    if (found == json.constEnd() || found->isNull())
        throw std::invalid_argument("HallManagementModel: missing " + key.toStdString());
    return found.value();
}

} // namespace

HallManagementModel HallManagementModel::fromRow(const HallWithCounts& row, QList<HallSection> sections)
{
    const int seats = int(row.hall.totalSeats);
    const int count = int(row.activeExamsCount);
    return HallManagementModel({row.hall.id, row.hall.name, seats, row.hall.priority, row.hall.createdAt, count,
                                utilizationRateOf(count, seats), std::move(sections)});
}

HallManagementModel HallManagementModel::fromJson(const QVariantMap& json, QList<HallSection> sections)
{
    return HallManagementModel(
        {required(json, u"id"_s).toString(), required(json, u"name"_s).toString(),
         required(json, u"total_seats"_s).toInt(), json.value(u"priority"_s, 0).toLongLong(),
         QDateTime::fromString(required(json, u"created_at"_s).toString(), Qt::ISODateWithMs).toLocalTime(),
         json.value(u"active_exams_count"_s, 0).toInt(), json.value(u"utilization_rate"_s, 0.0).toDouble(),
         std::move(sections)});
}

QVariantMap HallManagementModel::toJson() const
{
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"total_seats"_s, totalSeats},
            {u"priority"_s, priority},
            {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)},
            {u"active_exams_count"_s, activeExamsCount},
            {u"utilization_rate"_s, utilizationRate}};
}
