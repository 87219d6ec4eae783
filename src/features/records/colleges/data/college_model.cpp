#include "features/records/colleges/data/college_model.h"

#include "features/records/colleges/domain/college.h"

CollegeModel CollegeModel::fromJson(const QVariantMap& json)
{
    return {json.value("id").toString(), json.value("name").toString(),
            QDateTime::fromString(json.value("created_at").toString(), Qt::ISODateWithMs).toLocalTime()};
}

QVariantMap CollegeModel::toJson() const
{
    return {{"id", id}, {"name", name}, {"created_at", createdAt.toString(Qt::ISODateWithMs)}};
}

QString CollegeModel::toString() const
{
    return "CollegeModel(id: " + id + ", name: " + name + ", createdAt: " + createdAt.toString(Qt::ISODateWithMs) + ")";
}

College College::fromModel(const CollegeModel& model)
{
    return {model.id, RequiredText(model.name), model.createdAt};
}

QString College::toString() const
{
    return "College(id: " + id + ", name: " + name.toString() +
           ", createdAt: " + createdAt.toString(Qt::ISODateWithMs) + ")";
}
