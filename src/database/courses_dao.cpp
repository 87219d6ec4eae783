/*
 * Adds, replaces and deletes course rows through the database object's generic insert, replace and
 * delete-where calls.
 */
#include "database/courses_dao.h"

qint64 CoursesDao::insert(const LocalCoursesCompanion& course)
{
    return database().insert(courses(), course);
}
bool CoursesDao::update(const LocalCourse& course)
{
    return database().replace(courses(), course);
}
qint64 CoursesDao::deleteById(const QString& id)
{
    return database().deleteWhere(courses(), whereIdEquals(id));
}
