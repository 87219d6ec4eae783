#include "features/records/colleges/data/college_management_model.h"

#include "database/college_with_counts.h"

using namespace Qt::StringLiterals;

CollegeManagementModel CollegeManagementModel::fromRow(const LocalCollege& row, qint64 activeUsers, qint64 activeExams)
{
    return CollegeManagementModel({row.id, row.name, row.createdAt, activeUsers, activeExams});
}

CollegeManagementModel CollegeManagementModel::fromRow(const CollegeWithCounts& row)
{
    return fromRow(row.college, row.activeUsersCount, row.activeExamsCount);
}

CollegeManagementModel CollegeManagementModel::fromJson(const QVariantMap& json)
{
    return CollegeManagementModel(
        {json.value(u"id"_s).toString(), json.value(u"name"_s).toString(),
         QDateTime::fromString(json.value(u"created_at"_s).toString(), Qt::ISODateWithMs).toLocalTime(),
         json.value(u"active_users_count"_s).toLongLong(), json.value(u"active_exams_count"_s).toLongLong()});
}

QVariantMap CollegeManagementModel::toJson() const
{
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)},
            {u"active_users_count"_s, activeUsers},
            {u"active_exams_count"_s, activeExams}};
}
