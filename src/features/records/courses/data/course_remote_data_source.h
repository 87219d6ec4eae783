#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "features/records/courses/domain/course.h"
#include "features/records/courses/domain/course_fields.h"
#include "features/records/courses/domain/course_filter.h"
#include "features/records/courses/domain/course_import_row.h"
#include "features/records/courses/domain/course_selection.h"

class DatabaseHandle;
class UuidGenerator;

// The courses table: reads through the typed queries, writes through CoursesDao. Every error
// reaches the caller unchanged; the state holder turns it into its fixed text. Text comparisons
// are exact (letter case and spaces count).
class CourseRemoteDataSource {
public:
    CourseRemoteDataSource(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuids);

    // The distinct program names of the college, in code-unit order ("10" before "2").
    [[nodiscard]] QStringList getPrograms(const QString& collegeId) const;
    // The distinct level names of the college's program, in code-unit order.
    [[nodiscard]] QStringList getLevels(const QString& collegeId, const QString& programName) const;
    // The courses of exactly that college, program and level, by name.
    [[nodiscard]] std::vector<Course> getCourses(const CourseSelection& selection) const;
    // The college's courses, narrowed by a given non-empty program and level, by program, level
    // and name.
    [[nodiscard]] std::vector<Course> getCoursesFlexible(const CourseFilter& filter) const;

    Course addCourse(const QString& collegeId, const CourseFields& fields);
    // All rows in one checked batch: either every row is stored or none. Rows keep their order.
    std::vector<Course> addMultipleCourses(const std::vector<CourseImportRow>& rows);
    // Replaces the four texts of the stored course; its college never changes. NotFoundException
    // when the course is gone.
    Course updateCourse(const QString& id, const CourseFields& fields);
    // Deleting an id that matches no row is no error; nothing refers to a course (an exam keeps
    // its subject as text).
    void deleteCourse(const QString& id);

private:
    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<UuidGenerator> m_uuids;
};
