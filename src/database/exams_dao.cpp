#include "database/exams_dao.h"

#include <algorithm>

#include <QHash>

namespace {

int columnCount(const TableDescriptor& table)
{
    return int(table.columns().size());
}

// The rows of a left-joined table within one read, by id: many exams share a college, a creator
// and a type, so each such row is read from the statement once. A null id had no matching row.
template <class T> class JoinedRows {
public:
    JoinedRows(const T& table, int firstColumn) : m_table(table), m_first(firstColumn) {}

    // `id` is the exam's own reference to the row, so the statement's copy need not be read.
    [[nodiscard]] std::optional<typename T::Row> at(const SqliteStatement& statement, const QString& id)
    {
        if (statement.isNull(m_first))
            return std::nullopt;
        auto found = m_rows.constFind(id);
        if (found == m_rows.constEnd())
            found = m_rows.insert(id, m_table.readRow(statement, m_first));
        return found.value();
    }

private:
    const T& m_table;
    int m_first;
    QHash<QString, typename T::Row> m_rows;
};

// Local date-times of one read by their stored seconds: turning seconds into local time is costly,
// and the allocations of one exam share their creation moment.
class LocalTimes {
public:
    [[nodiscard]] QDateTime at(qint64 seconds)
    {
        auto found = m_times.constFind(seconds);
        if (found == m_times.constEnd())
            found = m_times.insert(seconds, QDateTime::fromSecsSinceEpoch(seconds));
        return found.value();
    }

private:
    QHash<qint64, QDateTime> m_times;
};

std::optional<QString> optionalText(const SqliteStatement& row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.text(column));
}

std::optional<qint64> optionalInteger(const SqliteStatement& row, int column)
{
    return row.isNull(column) ? std::nullopt : std::optional(row.integer(column));
}

// The exams columns in column order (the schema's NOT NULL columns are never null). Read here
// rather than by the descriptor so that the day and the creation moment share the read's times.
LocalExam examOf(const SqliteStatement& row, LocalTimes& times)
{
    return {row.text(0),
            row.text(1),
            row.integer(2),
            optionalInteger(row, 3),
            times.at(row.integer(4)),
            row.text(5),
            row.text(6),
            row.text(7),
            optionalText(row, 8),
            optionalText(row, 9),
            optionalText(row, 10),
            times.at(row.integer(11)),
            row.text(12),
            optionalText(row, 13),
            optionalText(row, 14),
            row.text(15)};
}

// The hall_sections columns in column order, with the read's times (a hall's sections are saved
// together and so share their creation moment).
LocalHallSection sectionOf(const SqliteStatement& row, LocalTimes& times)
{
    const std::optional<qint64> createdAt = optionalInteger(row, 6);
    return {row.text(0),
            row.text(1),
            row.text(2),
            row.integer(3),
            row.integer(4),
            row.integer(5),
            createdAt ? std::optional(times.at(*createdAt)) : std::nullopt};
}

// The columns of allocationColumns after the exam's rowid, in that order.
LocalSeatAllocation allocationOf(const SqliteStatement& row, const QString& examId, LocalTimes& times)
{
    return {row.integer(1), examId, row.text(2), row.integer(3), row.integer(4), times.at(row.integer(5)), row.text(6)};
}

// The exam is found again by its rowid, so its id text need not be read for every allocation.
const QString allocationColumns = QStringLiteral(
    "\"exams\".\"rowid\", \"seat_allocations\".\"id\", \"seat_allocations\".\"hall_id\", "
    "\"seat_allocations\".\"start_seat\", \"seat_allocations\".\"end_seat\", \"seat_allocations\".\"created_at\", "
    "\"seat_allocations\".\"pattern\"");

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
    const QString sql = "SELECT " + exams().selectColumnList() + ", " + colleges().selectColumnList() + ", " +
                        profiles().selectColumnList() + ", " + examTypes().selectColumnList() +
                        ", \"exams\".\"rowid\"" + joins + " WHERE " + condition +
                        " ORDER BY \"exams\".\"exam_date\" ASC, \"exams\".\"start_time\" ASC";
    const int collegeAt = columnCount(exams());
    const int profileAt = collegeAt + columnCount(colleges());
    JoinedRows collegeRows(colleges(), collegeAt);
    JoinedRows profileRows(profiles(), profileAt);
    const int examTypeAt = profileAt + columnCount(profiles());
    JoinedRows examTypeRows(examTypes(), examTypeAt);
    const int rowidAt = examTypeAt + columnCount(examTypes());

    std::vector<ExamWithDetails> found;
    QHash<qint64, size_t> indexByRowid;
    LocalTimes times;
    database().forEachRow(sql, arguments, [&](const SqliteStatement& row) {
        LocalExam exam = examOf(row, times);
        std::optional<LocalCollege> college = collegeRows.at(row, exam.collegeId);
        std::optional<LocalProfile> creator = profileRows.at(row, exam.createdBy.value_or(QString()));
        std::optional<LocalExamType> examType = examTypeRows.at(row, exam.examTypeId.value_or(QString()));
        found.push_back({std::move(exam), std::move(college), std::move(creator), std::move(examType), {}});
        indexByRowid.insert(row.integer(rowidAt), found.size() - 1);
    });
    if (found.empty())
        return found;

    // Only the allocations of the listed exams are read.
    const QString allocationsSql = "SELECT " + allocationColumns +
                                   " FROM \"exams\" JOIN \"seat_allocations\" ON \"seat_allocations\".\"exam_id\" = "
                                   "\"exams\".\"id\" WHERE " +
                                   condition;
    database().forEachRow(allocationsSql, arguments, [&](const SqliteStatement& row) {
        // The two reads are separate statements: an exam another connection books between them
        // is not listed, so its allocations are left out too.
        const auto listed = indexByRowid.constFind(row.integer(0));
        if (listed == indexByRowid.constEnd())
            return;
        ExamWithDetails& details = found[listed.value()];
        details.allocations.push_back(allocationOf(row, details.exam.id, times));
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
    LocalTimes times;
    const QString sectionsSql = "SELECT " + hallSections().selectColumnList() + " FROM \"hall_sections\" ORDER BY " +
                                orderByDisplayOrder(hallSections()).sql();
    database().forEachRow(sectionsSql, {}, [&](const SqliteStatement& row) {
        LocalHallSection section = sectionOf(row, times);
        sectionsByHall[section.hallId].push_back(std::move(section));
    });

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
