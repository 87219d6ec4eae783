#include "database/colleges_halls_dao.h"

#include "core/elided_text.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> nullableMaximum(const std::vector<QueryRow>& rows)
{
    return rows.front().readNullableInt(u"last_seat"_s);
}

} // namespace

WatchedQuery<std::vector<LocalCollege>> CollegesHallsDao::watchColleges()
{
    return {{QStringLiteral("colleges")}, [](LocalDatabase& db) { return db.collegesHallsDao().collegesByName(); }};
}

std::vector<LocalCollege> CollegesHallsDao::collegesByName()
{
    // Read for lists and choices: a name as far as a cell shows it, as in getCollegesWithCounts.
    static const QString sql =
        u"SELECT id, substr(name, 1, %1) AS name, created_at FROM colleges ORDER BY 2 ASC"_s.arg(shownCellLength + 1);
    std::vector<LocalCollege> rows;
    database().forEachRow(sql, {}, [&](const SqliteStatement& row) { rows.push_back(colleges().readRow(row, 0)); });
    return rows;
}

std::vector<CollegeWithCounts> CollegesHallsDao::getCollegesWithCounts()
{
    // A name is read as far as a cell shows it (and one character to tell it goes on), and sorted
    // by that: a college named with millions of characters costs the list no more than a long name.
    static const QString sql = uR"(SELECT c.id, substr(c.name, 1, %1) AS name, c.created_at,
       (SELECT COUNT(*) FROM profiles p WHERE p.college_id = c.id) as active_users_count,
       (SELECT COUNT(*) FROM exams e WHERE e.college_id = c.id) as active_exams_count
FROM colleges c
ORDER BY 2 ASC)"_s.arg(shownCellLength + 1);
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

std::vector<HallWithCounts> CollegesHallsDao::getHallsWithCounts()
{
    static const QString sql = uR"(SELECT h.id, h.name, h.total_seats, h.created_at, h.priority,
       (SELECT COUNT(*) FROM seat_allocations sa WHERE sa.hall_id = h.id) as active_exams_count
FROM halls h
ORDER BY h.priority DESC, h.name ASC)"_s;
    // The hall's columns come first in column order, so the row reads exactly as a typed read.
    const int countColumn = int(halls().columns().size());
    std::vector<HallWithCounts> rows;
    database().forEachRow(sql, {}, [&](const SqliteStatement& row) {
        rows.push_back({halls().readRow(row, 0), row.integer(countColumn)});
    });
    return rows;
}

std::optional<qint64> CollegesHallsDao::lastSectionSeat(const QString& hallId)
{
    return nullableMaximum(
        database().customSelect(u"SELECT MAX(end_seat) AS last_seat FROM hall_sections WHERE hall_id = ?"_s, {hallId}));
}

std::optional<qint64> CollegesHallsDao::lastAllocatedSeatSince(const QString& hallId, const QDateTime& earliestExamDate)
{
    return nullableMaximum(database().customSelect(
        u"SELECT MAX(sa.end_seat) AS last_seat FROM seat_allocations sa JOIN exams e ON e.id = sa.exam_id "
        u"WHERE sa.hall_id = ? AND e.exam_date >= ?"_s,
        {hallId, earliestExamDate}));
}
