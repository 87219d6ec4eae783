#include "database/colleges_halls_dao.h"

WatchedQuery<std::vector<LocalCollege>> CollegesHallsDao::watchColleges()
{
    return {{QStringLiteral("colleges")}, [](LocalDatabase& db) { return db.collegesHallsDao().collegesByName(); }};
}

std::vector<LocalCollege> CollegesHallsDao::collegesByName()
{
    return database().select(colleges()).orderBy({orderCollegesByName(colleges())}).get();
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
