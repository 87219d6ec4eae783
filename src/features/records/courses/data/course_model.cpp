/*
 * Converts a course between its database row, its JSON map and the domain entity. Only the row and
 * the JSON carry the creation time, and toCourse drops it.
 */
#include "features/records/courses/data/course_model.h"

#include "core/map_reader.h"
#include "database/rows.h"

using namespace Qt::StringLiterals;

CourseModel CourseModel::fromRow(const LocalCourse& row)
{
    return {row.id, row.courseCode, row.name, row.levelName, row.collegeId, row.programName, row.createdAt};
}

CourseModel CourseModel::fromJson(const QVariantMap& map)
{
    // The reader, named CourseModel, reads each key with its expected type. Only college_id and
    // created_at may be missing or null.
    const MapReader json(map, "CourseModel"_L1);
    return {json.text("id"_L1),
            json.text("course_code"_L1),
            json.text("name"_L1),
            json.text("level_name"_L1),
            json.optionalText("college_id"_L1),
            json.text("program_name"_L1),
            json.optionalDateTime("created_at"_L1)};
}

Course CourseModel::toCourse() const
{
    return {id, courseCode, name, levelName, collegeId, programName};
}
