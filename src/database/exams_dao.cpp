#include "database/exams_dao.h"

#include <algorithm>

#include <QHash>
#include <QStringList>

namespace {

// The table's columns in column order, qualified, as readRow(statement, first) expects them.
QString columnList(const TableDescriptor& table)
{
    QStringList names;
    for (const ColumnDescriptor& column : table.columns())
        names.append(column.qualifiedName());
    return names.join(", ");
}

int columnCount(const TableDescriptor& table)
{
    return int(table.columns().size());
}

// A left-joined table whose id is null had no matching row.
template <class T> std::optional<typename T::Row> joinedRow(const T& table, const SqliteStatement& statement, int first)
{
    if (statement.isNull(first))
        return std::nullopt;
    return table.readRow(statement, first);
}

const QString heldSeatsSql = QStringLiteral(
    "SELECT \"seat_allocations\".\"id\", \"seat_allocations\".\"hall_id\", \"seat_allocations\".\"start_seat\", "
    "\"seat_allocations\".\"end_seat\", \"seat_allocations\".\"pattern\" "
    "FROM \"exams\" JOIN \"seat_allocations\" ON \"seat_allocations\".\"exam_id\" = \"exams\".\"id\" "
    "WHERE \"exams\".\"exam_date\" = ? AND \"exams\".\"start_time\" < ? AND \"exams\".\"end_time\" > ?");

const QString hallsByPrioritySql =
    QStringLiteral("SELECT \"id\", \"name\", \"total_seats\" FROM \"halls\" ORDER BY \"priority\" ASC, \"name\" ASC");
const QString hallsByNameSql =
    QStringLiteral("SELECT \"id\", \"name\", \"total_seats\" FROM \"halls\" ORDER BY \"name\" ASC");

} // namespace

void ExamsDao::deleteExamWithAllocations(const QString& examId)
{
    database().transaction([&] {
        database().deleteWhere(seatAllocations(), equals(seatAllocations().examId(), examId));
        database().deleteWhere(exams(), equals(exams().id(), examId));
    });
}

std::vector<ExamWithDetails> ExamsDao::examsInRange(const QDateTime& start, const QDateTime& end)
{
    return examsWhere(QStringLiteral("\"exams\".\"exam_date\" >= ? AND \"exams\".\"exam_date\" <= ?"), {start, end});
}

std::optional<ExamWithDetails> ExamsDao::examWithDetails(const QString& examId)
{
    std::vector<ExamWithDetails> found = examsWhere(QStringLiteral("\"exams\".\"id\" = ?"), {examId});
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

std::vector<ExamWithDetails> ExamsDao::examsWhere(const QString& condition, const QVariantList& arguments)
{
    // The condition is one of this file's constant texts; its values are bound.
    const QString joins =
        QStringLiteral(" FROM \"exams\" LEFT OUTER JOIN \"colleges\" ON \"colleges\".\"id\" = \"exams\".\"college_id\""
                       " LEFT OUTER JOIN \"profiles\" ON \"profiles\".\"id\" = \"exams\".\"created_by\""
                       " LEFT OUTER JOIN \"exam_types\" ON \"exam_types\".\"id\" = \"exams\".\"exam_type_id\"");
    const QString sql = "SELECT " + columnList(exams()) + ", " + columnList(colleges()) + ", " +
                        columnList(profiles()) + ", " + columnList(examTypes()) + joins + " WHERE " + condition +
                        " ORDER BY \"exams\".\"exam_date\" ASC, \"exams\".\"start_time\" ASC";
    const int collegeAt = columnCount(exams());
    const int profileAt = collegeAt + columnCount(colleges());
    const int examTypeAt = profileAt + columnCount(profiles());

    std::vector<ExamWithDetails> found;
    QHash<QString, size_t> indexById;
    database().forEachRow(sql, arguments, [&](const SqliteStatement& row) {
        found.push_back({exams().readRow(row, 0),
                         joinedRow(colleges(), row, collegeAt),
                         joinedRow(profiles(), row, profileAt),
                         joinedRow(examTypes(), row, examTypeAt),
                         {}});
        indexById.insert(found.back().exam.id, found.size() - 1);
    });
    if (found.empty())
        return found;

    // Only the allocations of the listed exams are read.
    const QString allocationsSql = "SELECT " + columnList(seatAllocations()) +
                                   " FROM \"exams\" JOIN \"seat_allocations\" ON \"seat_allocations\".\"exam_id\" = "
                                   "\"exams\".\"id\" WHERE " +
                                   condition;
    database().forEachRow(allocationsSql, arguments, [&](const SqliteStatement& row) {
        LocalSeatAllocation allocation = seatAllocations().readRow(row, 0);
        found[indexById.value(allocation.examId)].allocations.push_back(std::move(allocation));
    });
    for (ExamWithDetails& details : found)
        std::ranges::sort(details.allocations, {}, &LocalSeatAllocation::id);
    return found;
}

QList<HallSeats> ExamsDao::hallSeats(HallOrder order)
{
    QList<HallSeats> halls;
    database().forEachRow(order == HallOrder::ByPriority ? hallsByPrioritySql : hallsByNameSql, {},
                          [&](const SqliteStatement& row) {
                              halls.append({row.text(0), row.text(1), int(row.integer(2))});
                          });
    return halls;
}

QList<HeldSeats> ExamsDao::heldSeats(const QDateTime& day, const QString& startTime, const QString& endTime)
{
    std::vector<std::pair<qint64, HeldSeats>> rows;
    database().forEachRow(heldSeatsSql, {day, endTime, startTime}, [&](const SqliteStatement& row) {
        rows.push_back(
            {row.integer(0),
             {row.text(1), {int(row.integer(2)), int(row.integer(3))}, SeatPattern::fromStored(row.text(4))}});
    });
    std::ranges::sort(rows, {}, &std::pair<qint64, HeldSeats>::first);
    QList<HeldSeats> held;
    held.reserve(qsizetype(rows.size()));
    for (auto& row : rows)
        held.append(std::move(row.second));
    return held;
}

int ExamsDao::availableSeatCount(const QDateTime& day, const QString& startTime, const QString& endTime,
                                 SeatPattern pattern)
{
    return freeSeatCount(hallSeats(HallOrder::ByPriority), heldSeats(day, startTime, endTime), pattern);
}

std::vector<HallAvailabilityRow> ExamsDao::hallAvailability(const QDateTime& day, const QString& startTime,
                                                            const QString& endTime, SeatPattern pattern)
{
    const QList<HallSeats> halls = hallSeats(HallOrder::ByName);
    const QHash<QString, QList<SeatRange>> occupied =
        competingRangesByHall(heldSeats(day, startTime, endTime), pattern);
    QHash<QString, std::vector<LocalHallSection>> sectionsByHall;
    for (LocalHallSection& section :
         database().select(hallSections()).orderBy({orderByDisplayOrder(hallSections())}).get())
        sectionsByHall[section.hallId].push_back(std::move(section));

    std::vector<HallAvailabilityRow> rows;
    rows.reserve(size_t(halls.size()));
    for (const HallSeats& hall : halls) {
        HallAvailabilityRow row{hall.id, hall.name, hall.totalSeats, {}, sectionsByHall.value(hall.id)};
        for (const SeatRange& run : freeSeatRuns(occupied.value(hall.id), hall.totalSeats))
            row.freeRanges.push_back({pattern.storedText(), run.startSeat, run.endSeat});
        rows.push_back(std::move(row));
    }
    return rows;
}
