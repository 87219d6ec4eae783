/*
 * Maps a college between its database row, its key/value map and the domain College, whose name is
 * wrapped as RequiredText. Only the row path converts the creation time to local time.
 */
#include "features/records/colleges/data/college_model.h"

#include "core/map_reader.h"
#include "database/rows.h"

using namespace Qt::StringLiterals;

CollegeModel CollegeModel::fromRow(const LocalCollege& row)
{
    return {row.id, row.name, row.createdAt.toLocalTime()};
}

CollegeModel CollegeModel::fromJson(const QVariantMap& map)
{
    const MapReader json(map, "CollegeModel"_L1);
    return {json.text("id"_L1), json.text("name"_L1), json.dateTime("created_at"_L1)};
}

QVariantMap CollegeModel::toJson() const
{
    return {{u"id"_s, id}, {u"name"_s, name}, {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)}};
}

College CollegeModel::toEntity() const
{
    return {id, RequiredText(name), createdAt};
}

QString CollegeModel::toString() const
{
    // Diagnostic text; the time is printed in ISO form with milliseconds.
    return u"CollegeModel(id: "_s + id + u", name: "_s + name + u", createdAt: "_s +
           createdAt.toString(Qt::ISODateWithMs) + u")"_s;
}
