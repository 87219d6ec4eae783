#include "features/records/courses/data/course_model.h"

#include "core/exceptions.h"
#include "database/rows.h"

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void refuse(const QString& key, QLatin1StringView expected)
{
    throw ValidationException(u"Course: the key \"%1\" must hold %2"_s.arg(key, expected));
}

bool holdsNothing(const QVariantMap& json, const QString& key)
{
    const QVariant value = json.value(key);
    return !value.isValid() || value.isNull();
}

QString requiredText(const QVariantMap& json, const QString& key)
{
    const QVariant value = json.value(key);
    if (value.typeId() != QMetaType::QString)
        refuse(key, "a text"_L1);
    return value.toString();
}

std::optional<QString> optionalText(const QVariantMap& json, const QString& key)
{
    if (holdsNothing(json, key))
        return std::nullopt;
    return requiredText(json, key);
}

std::optional<QDateTime> optionalMoment(const QVariantMap& json, const QString& key)
{
    if (holdsNothing(json, key))
        return std::nullopt;
    const QDateTime moment = QDateTime::fromString(requiredText(json, key), Qt::ISODateWithMs);
    if (!moment.isValid())
        refuse(key, "an ISO-8601 date-time"_L1);
    return moment.toLocalTime();
}

} // namespace

CourseModel CourseModel::fromRow(const LocalCourse& row)
{
    return {row.id, row.courseCode, row.name, row.levelName, row.collegeId, row.programName, row.createdAt};
}

CourseModel CourseModel::fromJson(const QVariantMap& json)
{
    return {requiredText(json, u"id"_s),          requiredText(json, u"course_code"_s),
            requiredText(json, u"name"_s),        requiredText(json, u"level_name"_s),
            optionalText(json, u"college_id"_s),  requiredText(json, u"program_name"_s),
            optionalMoment(json, u"created_at"_s)};
}

Course CourseModel::toCourse() const
{
    return {id, courseCode, name, levelName, collegeId, programName};
}
