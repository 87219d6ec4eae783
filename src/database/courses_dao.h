/*
 * Declares the course data-access object, which reaches the courses table through the database it
 * was built on and builds the id filter its delete uses.
 */
#pragma once

#include <QString>

#include "database/local_dao_base.h"

// The courses.
class CoursesDao : public LocalDaoBase {
public:
    using LocalDaoBase::LocalDaoBase;

    [[nodiscard]] const LocalCoursesTable& courses() const { return database().courses(); }
    // The filter courses.id equals the id.
    [[nodiscard]] Filter whereIdEquals(const QString& id) const { return equals(courses().id(), id); }

    qint64 insert(const LocalCoursesCompanion& course);
    bool update(const LocalCourse& course);
    qint64 deleteById(const QString& id);
};
