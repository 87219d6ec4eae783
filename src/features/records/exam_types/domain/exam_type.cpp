/*
 * Converts an exam type to and from a map. toJson writes only the name, so id and created_at do
 * not survive a round trip.
 */
#include "features/records/exam_types/domain/exam_type.h"

#include "core/map_reader.h"

using namespace Qt::StringLiterals;

ExamType ExamType::fromJson(const QVariantMap& map)
{
    const MapReader json(map, "ExamType"_L1);
    return {json.text("id"_L1), json.text("name"_L1), json.dateTime("created_at"_L1)};
}

QVariantMap ExamType::toJson() const
{
    return {{u"name"_s, name}};
}

QString ExamType::toString() const
{
    return u"ExamType(id: "_s + id + u", name: "_s + name + u')';
}
