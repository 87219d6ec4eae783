/*
 * Builds the database object from its connection and hands out the five data-access objects, each
 * made the first time it is asked for and then returned again on every later call.
 */
#include "database/local_database.h"

#include "database/colleges_halls_dao.h"
#include "database/courses_dao.h"
#include "database/exam_types_dao.h"
#include "database/exams_dao.h"
#include "database/profiles_dao.h"

namespace {

// Data-access objects are made on first use and kept for the database's life.
template <class T> T& lazyDao(std::unique_ptr<T>& member, LocalDatabase& database)
{
    // A null member means not yet made; the made object holds a reference to this database.
    if (!member)
        member = std::make_unique<T>(database);
    return *member;
}

} // namespace

// The upgrade callback captures this and uses m_tables, built after m_session, so the session must
// only call it once construction is over.
LocalDatabase::LocalDatabase(std::unique_ptr<DatabaseConnection> connection)
    : m_session(std::move(connection),
                [this](SqliteConnection& opened) {
                    SchemaUpgrade(m_tables, m_session.statementObserver()).run(opened, m_session.filePath());
                }),
      m_tables(this, m_session)
{
}

// Defined here, where the data-access types are complete, so the unique_ptr members can destroy
// them.
LocalDatabase::~LocalDatabase() = default;

ProfilesDao& LocalDatabase::profilesDao()
{
    return lazyDao(m_profilesDao, *this);
}
ExamsDao& LocalDatabase::examsDao()
{
    return lazyDao(m_examsDao, *this);
}
CollegesHallsDao& LocalDatabase::collegesHallsDao()
{
    return lazyDao(m_collegesHallsDao, *this);
}
CoursesDao& LocalDatabase::coursesDao()
{
    return lazyDao(m_coursesDao, *this);
}
ExamTypesDao& LocalDatabase::examTypesDao()
{
    return lazyDao(m_examTypesDao, *this);
}
