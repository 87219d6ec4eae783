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
    std::vector<CollegeWithCounts> rows;
    for (const QueryRow& row : database().customSelect(sql))
        rows.push_back({{row.readString(u"id"_s), row.readString(u"name"_s), row.readDateTime(u"created_at"_s)},
                        row.readInt(u"active_users_count"_s),
                        row.readInt(u"active_exams_count"_s)});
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
