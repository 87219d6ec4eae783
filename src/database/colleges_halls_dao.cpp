#include "database/colleges_halls_dao.h"

using namespace Qt::StringLiterals;

WatchedQuery<std::vector<LocalCollege>> CollegesHallsDao::watchColleges()
{
    return {{QStringLiteral("colleges")}, [](LocalDatabase& db) { return db.collegesHallsDao().collegesByName(); }};
}

std::vector<LocalCollege> CollegesHallsDao::collegesByName()
{
    return database().select(colleges()).orderBy({orderCollegesByName(colleges())}).get();
}

std::vector<CollegeWithCounts> CollegesHallsDao::getCollegesWithCounts()
{
    static const QString sql = uR"(SELECT c.id, c.name, c.created_at,
       (SELECT COUNT(*) FROM profiles p WHERE p.college_id = c.id) as active_users_count,
       (SELECT COUNT(*) FROM exams e WHERE e.college_id = c.id) as active_exams_count
FROM colleges c
ORDER BY c.name ASC)"_s;
    // The college's columns come first in column order, so the row reads exactly as a typed read.
    const int usersColumn = int(colleges().columns().size());
    std::vector<CollegeWithCounts> rows;
    database().forEachRow(sql, {}, [&](const SqliteStatement& row) {
        rows.push_back({colleges().readRow(row, 0), row.integer(usersColumn), row.integer(usersColumn + 1)});
    });
    return rows;
}

qint64 CollegesHallsDao::insertCollege(const LocalCollegesCompanion& college)
{
    return database().insert(colleges(), college);
}
bool CollegesHallsDao::updateCollege(const LocalCollege& college)
{
    return database().replace(colleges(), college);
}
qint64 CollegesHallsDao::deleteCollege(const QString& id)
{
    return database().deleteWhere(colleges(), equals(colleges().id(), id));
}
qint64 CollegesHallsDao::insertHall(const LocalHallsCompanion& hall)
{
    return database().insert(halls(), hall);
}
bool CollegesHallsDao::updateHall(const LocalHall& hall)
{
    return database().replace(halls(), hall);
}
qint64 CollegesHallsDao::deleteHall(const QString& id)
{
    return database().deleteWhere(halls(), equals(halls().id(), id));
}
