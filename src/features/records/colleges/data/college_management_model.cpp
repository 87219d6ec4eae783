/*
 * Converts administration-list colleges between database rows, key/value maps and the domain
 * struct. The counts come either from the caller or from a CollegeWithCounts row, and the map
 * reader turns a missing count into zero.
 */
#include "features/records/colleges/data/college_management_model.h"

#include "core/map_reader.h"
#include "database/college_with_counts.h"

using namespace Qt::StringLiterals;

CollegeManagementModel CollegeManagementModel::fromRow(const LocalCollege& row, qint64 activeUsers, qint64 activeExams)
{
    // Unlike CollegeModel::fromRow, this keeps the creation time as stored, with no conversion to
    // local time.
    return CollegeManagementModel({row.id, row.name, row.createdAt, activeUsers, activeExams});
}

CollegeManagementModel CollegeManagementModel::fromRow(const CollegeWithCounts& row)
{
    return fromRow(row.college, row.activeUsersCount, row.activeExamsCount);
}

CollegeManagementModel CollegeManagementModel::fromJson(const QVariantMap& map)
{
    const MapReader json(map, "CollegeManagementModel"_L1);
    return CollegeManagementModel({json.text("id"_L1), json.text("name"_L1), json.dateTime("created_at"_L1),
                                   json.wholeNumberOr("active_users_count"_L1, 0),
                                   json.wholeNumberOr("active_exams_count"_L1, 0)});
}

QVariantMap CollegeManagementModel::toJson() const
{
    // The counts are written as 64-bit numbers under the same keys that fromJson reads.
    return {{u"id"_s, id},
            {u"name"_s, name},
            {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)},
            {u"active_users_count"_s, activeUsers},
            {u"active_exams_count"_s, activeExams}};
}
