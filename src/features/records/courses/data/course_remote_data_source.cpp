/*
 * Reads and writes courses in the local database. Reads build SQL text from the courses table's
 * column descriptors and a Filter whose bound values are gathered into an argument list, then
 * collect each result row through forEachRow. Writes go through the courses DAO, or through one
 * batch for imports. Every write, and the flexible read, runs inside loggingErrors, which logs any
 * std::exception and rethrows it unchanged. New ids come from the shared UUID generator, and every
 * stored text is trimmed first.
 */
#include "features/records/courses/data/course_remote_data_source.h"

#include <algorithm>

#include <QDebug>

#include "core/exceptions.h"
#include "core/identifiers.h"
#include "database/courses_dao.h"
#include "database/database_handle.h"
#include "database/read_texts.h"
#include "features/records/courses/data/course_model.h"

using namespace Qt::StringLiterals;

namespace {

// Logs the error under the operation's line and passes it on unchanged.
template <class F> auto loggingErrors(QStringView logText, F&& body)
{
    // The wrapper's return type is the body's, so the same helper serves bodies that return a
    // value and bodies that return void.
    try {
        return body();
    } catch (const std::exception& error) {
        qDebug().noquote() << logText.toString() + errorText(error);
        // A bare throw rethrows the original object, so callers still see its own type, such as
        // NotFoundException. Exceptions not derived from std::exception pass through without being
        // logged.
        throw;
    }
}

// The distinct texts of one column over the matching courses, sorted.
QStringList distinctTexts(LocalDatabase& db, const ColumnDescriptor& column, const Filter& where)
{
    // The filter's values are collected into a list that forEachRow binds to the placeholders in
    // where.sql().
    QVariantList arguments;
    where.appendArguments(arguments);
    QStringList texts;
    db.forEachRow(u"SELECT DISTINCT "_s + column.qualifiedName() + u" FROM "_s + db.courses().quotedName() +
                      u" WHERE "_s + where.sql(),
                  arguments, [&](const SqliteStatement& row) { texts << row.text(0); });
    // Sorting here rather than with ORDER BY makes the order QString's own comparison instead of
    // the database's collation.
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The matching courses in the order of the terms, read with the entity's columns only (the
// creation time is never shown).
std::vector<Course> coursesWhere(LocalDatabase& db, const Filter& where, const std::vector<OrderingTerm>& order)
{
    const LocalCoursesTable& t = db.courses();
    // The columns are listed in the order the row reader below expects: indexes 0 to 5 are id,
    // code, name, level, college id and program.
    QStringList columns;
    for (const ColumnDescriptor* column :
         {&t.id(), &t.courseCode(), &t.name(), &t.levelName(), &t.collegeId(), &t.programName()})
        columns << column->qualifiedName();
    QStringList terms;
    for (const OrderingTerm& term : order)
        terms << term.sql();
    QVariantList arguments;
    where.appendArguments(arguments);
    std::vector<Course> courses;
    // A college's courses share its id and a few programs and levels: each is read once.
    ReadTexts shared;
    db.forEachRow(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + t.quotedName() + u" WHERE "_s + where.sql() +
                      u" ORDER BY "_s + terms.join(u", "_s),
                  arguments, [&](const SqliteStatement& row) {
                      // A null college id becomes nullopt, not an empty text, so a course stored
                      // without a college keeps that distinction.
                      courses.push_back({row.text(0), row.text(1), row.text(2), shared.of(row, 3),
                                         row.isNull(4) ? std::nullopt : std::optional(shared.of(row, 4)),
                                         shared.of(row, 5)});
                  });
    return courses;
}

// The texts are trimmed, so " CS101 " is stored as "CS101". The college id is stored as given and
// may be empty.
LocalCoursesCompanion newCourseValues(const QString& id, const std::optional<QString>& collegeId,
                                      const CourseFields& fields, const QDateTime& createdAt)
{
    return {.id = id,
            .courseCode = fields.courseCode.trimmed(),
            .name = fields.name.trimmed(),
            .levelName = fields.levelName.trimmed(),
            .collegeId = collegeId,
            .programName = fields.programName.trimmed(),
            .createdAt = std::optional<QDateTime>(createdAt)};
}

// Rebuilds the course from the values just inserted, so the result matches the stored row without
// a second query. Every field read here was set by newCourseValues.
Course courseOf(const LocalCoursesCompanion& values)
{
    return {values.id.value(),        values.courseCode.value(), values.name.value(),
            values.levelName.value(), values.collegeId.value(),  values.programName.value()};
}

} // namespace

CourseRemoteDataSource::CourseRemoteDataSource(std::shared_ptr<DatabaseHandle> database,
                                               std::shared_ptr<UuidGenerator> uuids)
    : m_database(std::move(database)), m_uuids(std::move(uuids))
{
}

QStringList CourseRemoteDataSource::getPrograms(const QString& collegeId) const
{
    LocalDatabase& db = m_database->db();
    const LocalCoursesTable& courses = db.courses();
    // Only the college narrows this query; distinctTexts removes repeated program names and sorts
    // the rest.
    return distinctTexts(db, courses.programName(), equals(courses.collegeId(), collegeId));
}

QStringList CourseRemoteDataSource::getLevels(const QString& collegeId, const QString& programName) const
{
    LocalDatabase& db = m_database->db();
    const LocalCoursesTable& courses = db.courses();
    return distinctTexts(db, courses.levelName(),
                         equals(courses.collegeId(), collegeId) && equals(courses.programName(), programName));
}

std::vector<Course> CourseRemoteDataSource::getCourses(const CourseSelection& selection) const
{
    LocalDatabase& db = m_database->db();
    const LocalCoursesTable& courses = db.courses();
    // Unlike getCoursesFlexible, all three parts are always compared, including any that are
    // empty.
    return coursesWhere(db,
                        equals(courses.collegeId(), selection.collegeId) &&
                            equals(courses.programName(), selection.programName) &&
                            equals(courses.levelName(), selection.levelName),
                        {ascending(courses.name())});
}

std::vector<Course> CourseRemoteDataSource::getCoursesFlexible(const CourseFilter& filter) const
{
    return loggingErrors(u"❌ [CourseRemoteDataSource] Error in getCoursesFlexible: ", [&] {
        LocalDatabase& db = m_database->db();
        const LocalCoursesTable& courses = db.courses();
        Filter where = equals(courses.collegeId(), filter.collegeId);
        // A missing or empty program adds no condition. For example, {collegeId "c1", programName
        // ""} returns every course of c1, grouped by program, then level, then name.
        if (filter.programName && !filter.programName->isEmpty())
            where &= equals(courses.programName(), *filter.programName);
        if (filter.levelName && !filter.levelName->isEmpty())
            where &= equals(courses.levelName(), *filter.levelName);
        return coursesWhere(
            db, where, {ascending(courses.programName()), ascending(courses.levelName()), ascending(courses.name())});
    });
}

Course CourseRemoteDataSource::addCourse(const QString& collegeId, const CourseFields& fields)
{
    return loggingErrors(u"❌ [CourseRemoteDataSource] Error adding course: ", [&] {
        // Each added course gets a fresh v4 id and the current local time as its creation time.
        const LocalCoursesCompanion values =
            newCourseValues(m_uuids->v4(), collegeId, fields, QDateTime::currentDateTime());
        // If the insert throws, no course is built or returned.
        m_database->db().coursesDao().insert(values);
        return courseOf(values);
    });
}

std::vector<Course> CourseRemoteDataSource::addMultipleCourses(const std::vector<CourseImportRow>& rows)
{
    return loggingErrors(u"❌ [CourseRemoteDataSource] Error adding multiple courses: ", [&] {
        std::vector<Course> added;
        // An empty import returns at once and never touches the database.
        if (rows.empty())
            return added;
        // One timestamp is taken for the whole import, so all its rows share the same creation
        // time.
        const QDateTime createdAt = QDateTime::currentDateTime();
        std::vector<LocalCoursesCompanion> valueSets;
        valueSets.reserve(rows.size());
        for (const CourseImportRow& row : rows)
            valueSets.push_back(newCourseValues(row.id ? *row.id : m_uuids->v4(), row.collegeId,
                                                {row.courseCode, row.name, row.levelName, row.programName}, createdAt));
        LocalDatabase& db = m_database->db();
        // All value sets are built before the batch starts, so a failure while building them
        // leaves the table untouched.
        db.batch([&](Batch& batch) { batch.insertAll(db.courses(), valueSets); });
        added.reserve(valueSets.size());
        // The result follows valueSets, which follows rows, so added[i] is the course for rows[i].
        for (const LocalCoursesCompanion& values : valueSets)
            added.push_back(courseOf(values));
        return added;
    });
}

Course CourseRemoteDataSource::updateCourse(const QString& id, const CourseFields& fields)
{
    return loggingErrors(u"❌ [CourseRemoteDataSource] Error updating course: ", [&] {
        LocalDatabase& db = m_database->db();
        CoursesDao& dao = db.coursesDao();
        // The stored row is read first so that its id, college and creation time carry over
        // through copyWith; only the four texts change.
        const std::optional<LocalCourse> stored =
            db.select(db.courses()).where(dao.whereIdEquals(id)).getSingleOrNull();
        // Thrown inside loggingErrors, so the missing course is logged before the caller receives
        // the exception.
        if (!stored)
            throw NotFoundException(u"المقرر المطلوب غير موجود"_s);
        const LocalCourse changed = stored->copyWith({.courseCode = fields.courseCode.trimmed(),
                                                      .name = fields.name.trimmed(),
                                                      .levelName = fields.levelName.trimmed(),
                                                      .programName = fields.programName.trimmed()});
        dao.update(changed);
        // The result is built from the changed row, so it shows the trimmed texts exactly as
        // stored.
        return CourseModel::fromRow(changed).toCourse();
    });
}

void CourseRemoteDataSource::deleteCourse(const QString& id)
{
    loggingErrors(u"❌ [CourseRemoteDataSource] Error deleting course: ",
                  [&] { m_database->db().coursesDao().deleteById(id); });
}
