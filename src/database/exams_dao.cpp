#include "database/exams_dao.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QHash>

#include "core/elided_text.h"
#include "core/exam_day.h"
#include "database/colleges_halls_dao.h"
#include "database/read_texts.h"
#include "database/read_times.h"

using namespace Qt::StringLiterals;

namespace {

int columnCount(const TableDescriptor& table)
{
    return int(table.columns().size());
}

// The rows of a looked-up table within one read, by id: many exams share a creator and a type, so
// each such row is read once, where a join would seek it again for every exam. An id with no row
// reads as none, as a left join finds none.
template <class T> class LookedUpRows {
public:
    // `byIdSql` reads the table's row of the one bound id.
    LookedUpRows(LocalDatabase& database, const T& table, const QString& byIdSql, ReadTimes& times)
        : m_database(database), m_table(table), m_byIdSql(byIdSql), m_times(times)
    {
    }

    [[nodiscard]] std::optional<typename T::Row> at(const std::optional<QString>& id)
    {
        if (!id)
            return std::nullopt;
        auto found = m_rows.constFind(*id);
        if (found == m_rows.constEnd()) {
            std::optional<typename T::Row> row;
            m_database.forEachRow(m_byIdSql, {*id}, [&](const SqliteStatement& statement) {
                row = m_table.readRow(statement, 0, m_times);
            });
            found = m_rows.insert(*id, std::move(row));
        }
        return found.value();
    }

private:
    LocalDatabase& m_database;
    const T& m_table;
    const QString& m_byIdSql;
    ReadTimes& m_times;
    QHash<QString, std::optional<typename T::Row>> m_rows;
};

// The row of the table whose id is bound.
template <class T> QString rowById(const T& table)
{
    return u"SELECT "_s + table.selectColumnList() + u" FROM "_s + table.quotedName() + u" WHERE "_s +
           table.id().qualifiedName() + u" = ?"_s;
}

// Where an exam comes in a read by day: its stored day, then its rowid.
struct ExamOrder {
    qint64 day;
    qint64 rowid;

    auto operator<=>(const ExamOrder&) const = default;
};

QString allocationsJoin(const LocalExamsTable& exams, const LocalSeatAllocationsTable& allocations)
{
    return u" FROM "_s + exams.quotedName() + u" JOIN "_s + allocations.quotedName() + u" ON "_s +
           allocations.examId().qualifiedName() + u" = "_s + exams.id().qualifiedName();
}

} // namespace

// The statement texts, built once from the descriptors; every value is bound.
struct ExamsDao::Statements {
    QString examsInRange;
    QString allocationsInRange;
    QString examById;
    QString allocationsById;
    QString heldSeats;
    QString hallsByPriority;
    QString hallsByName;
    QString sections;
    QString profileById;
    QString examTypeById;
};

ExamsDao::ExamsDao(LocalDatabase& database) : LocalDaoBase(database) {}

ExamsDao::~ExamsDao() = default;

const ExamsDao::Statements& ExamsDao::statements() const
{
    if (m_statements)
        return *m_statements;
    const LocalExamsTable& e = exams();
    const LocalSeatAllocationsTable& a = seatAllocations();
    const LocalHallsTable& h = halls();
    // The colleges, creators and types are read apart, each once a list (shownColleges, LookedUpRows).
    const QString exams = u"SELECT "_s + e.selectColumnList() + u", "_s + e.quotedName() + u".\"rowid\" FROM "_s +
                          e.quotedName() + u" WHERE "_s;
    // By day and rowid, as the day index gives them, so that SQLite sorts nothing: a list orders
    // each day's exams by their start itself, far cheaper than SQLite's sorter copying every row.
    const QString examRowid = e.quotedName() + u".\"rowid\""_s;
    const QString examOrder = ascending(e.examDate()).sql() + u", "_s + examRowid + u" ASC"_s;
    const QString order = u" ORDER BY "_s + examOrder;
    // The exam is found again by its day and rowid, so its id text need not be read for every
    // allocation.
    const QString allocations = u"SELECT "_s + examRowid + u", "_s + e.examDate().qualifiedName() + u", "_s +
                                a.selectColumnList() + allocationsJoin(e, a) + u" WHERE "_s;
    // Exam by exam in the exams' own order, each exam's by id: the order the day index and the
    // exam index give, so SQLite sorts nothing.
    const QString allocationsOrder = order + u", "_s + ascending(a.id()).sql();
    const QString inRange = e.examDate().qualifiedName() + u" >= ? AND "_s + e.examDate().qualifiedName() + u" < ?"_s;
    const QString byId = e.id().qualifiedName() + u" = ?"_s;
    const QString overlapping =
        inRange + u" AND "_s + e.startTime().qualifiedName() + u" < ? AND "_s + e.endTime().qualifiedName() + u" > ?"_s;
    const QString hallsSelect = u"SELECT "_s + h.selectColumnList() + u" FROM "_s + h.quotedName() + u" ORDER BY "_s;
    m_statements = std::make_unique<Statements>(Statements{
        exams + inRange + order,
        allocations + inRange + allocationsOrder,
        exams + byId + order,
        allocations + byId + allocationsOrder,
        u"SELECT "_s + a.selectColumnList() + allocationsJoin(e, a) + u" WHERE "_s + overlapping,
        hallsSelect + ascending(h.priority()).sql() + u", "_s + ascending(h.name()).sql(),
        hallsSelect + ascending(h.name()).sql(),
        u"SELECT "_s + hallSections().selectColumnList() + u" FROM "_s + hallSections().quotedName() + u" ORDER BY "_s +
            orderByDisplayOrder(hallSections()).sql(),
        rowById(profiles()),
        rowById(examTypes()),
    });
    return *m_statements;
}

void ExamsDao::deleteExamWithAllocations(const QString& examId)
{
    database().transaction([&] {
        database().deleteWhere(seatAllocations(), equals(seatAllocations().examId(), examId));
        database().deleteWhere(exams(), equals(exams().id(), examId));
    });
}

namespace {

// A reader that keeps every exam with its allocations, in the order read.
ExamsDao::ExamRowsReader collectingInto(std::vector<ExamWithDetails>& found)
{
    return {[&found](size_t expected) { found.reserve(expected); },
            [&found](ExamWithDetails exam) { found.push_back(std::move(exam)); },
            [&found](size_t place, std::vector<LocalSeatAllocation> allocations) {
                found[place].allocations = std::move(allocations);
            }};
}

} // namespace

std::vector<ExamWithDetails> ExamsDao::examsInRange(const QDateTime& start, const QDateTime& end)
{
    std::vector<ExamWithDetails> found;
    readExamsInRange(start, end, collectingInto(found));
    return found;
}

void ExamsDao::readExamsInRange(const QDateTime& start, const QDateTime& end, const ExamRowsReader& reader)
{
    const StoredDaySeconds days = storedSecondsOfDays(start.date(), end.date());
    m_lastRangeCount = readExamsWhere(statements().examsInRange, statements().allocationsInRange,
                                      {days.from, days.until}, m_lastRangeCount, reader);
}

std::optional<ExamWithDetails> ExamsDao::examWithDetails(const QString& examId)
{
    std::vector<ExamWithDetails> found;
    readExamsWhere(statements().examById, statements().allocationsById, {examId}, 1, collectingInto(found));
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

size_t ExamsDao::readExamsWhere(const QString& examsSql, const QString& allocationsSql, const QVariantList& arguments,
                                size_t expected, const ExamRowsReader& reader)
{
    const QHash<QString, LocalCollege> collegesById = shownColleges();
    const int rowidAt = columnCount(exams());
    ReadTimes times;
    LookedUpRows profileRows(database(), profiles(), statements().profileById, times);
    LookedUpRows examTypeRows(database(), examTypes(), statements().examTypeById, times);

    reader.reserve(expected);
    // The exams handed over, in the order both reads give them, and the id their allocations share.
    struct Listed {
        ExamOrder order;
        QString id;
    };
    std::vector<Listed> listed;
    listed.reserve(expected);
    ReadTexts texts;
    const int dayAt = exams().examDate().index;
    database().forEachRow(examsSql, arguments, [&](const SqliteStatement& row) {
        LocalExam exam = exams().readRow(row, 0, times, texts);
        const auto college = collegesById.constFind(exam.collegeId);
        std::optional<LocalProfile> creator = profileRows.at(exam.createdBy);
        std::optional<LocalExamType> examType = examTypeRows.at(exam.examTypeId);
        listed.push_back({{row.integer(dayAt), row.integer(rowidAt)}, exam.id});
        reader.exam({std::move(exam),
                     college != collegesById.constEnd() ? std::optional(college.value()) : std::nullopt,
                     std::move(creator),
                     std::move(examType),
                     {}});
    });
    const size_t count = listed.size();
    if (count == 0)
        return 0;

    // Only the allocations of the listed exams are read. They come exam by exam, so each exam's
    // are handed over once the next exam's begin: a period's allocations are never all held in
    // their stored form beside its exams.
    std::optional<size_t> place;
    std::vector<LocalSeatAllocation> allocations;
    const auto handOver = [&] {
        if (!allocations.empty())
            reader.allocations(*place, std::exchange(allocations, {}));
    };
    // Both reads come in the same order, so each allocation's exam is met walking forward.
    size_t next = 0;
    database().forEachRow(allocationsSql, arguments, [&](const SqliteStatement& row) {
        const ExamOrder order{row.integer(1), row.integer(0)};
        while (next < count && listed[next].order < order)
            ++next;
        // The two reads are separate statements: an exam another connection books between them
        // is not listed, so its allocations are left out too.
        if (next == count || listed[next].order != order)
            return;
        if (place != next) {
            handOver();
            place = next;
        }
        allocations.push_back(seatAllocations().readRow(row, 2, times, texts, listed[next].id));
    });
    handOver();
    return count;
}

QHash<QString, LocalCollege> ExamsDao::shownColleges()
{
    QHash<QString, LocalCollege> found;
    for (LocalCollege& college : database().collegesHallsDao().collegesByName()) {
        college.name = elidedText(college.name, shownCellLength);
        found.insert(college.id, std::move(college));
    }
    return found;
}

QList<HallSeats> ExamsDao::hallSeats(HallOrder order)
{
    const LocalHallsTable& t = halls();
    QList<HallSeats> found;
    database().forEachRow(
        order == HallOrder::ByPriority ? statements().hallsByPriority : statements().hallsByName, {},
        [&](const SqliteStatement& row) {
            found.append({row.text(t.id().index), row.text(t.name().index), int(row.integer(t.totalSeats().index))});
        });
    return found;
}

QList<HeldSeats> ExamsDao::heldSeats(const QDateTime& day, const QString& startTime, const QString& endTime)
{
    const LocalSeatAllocationsTable& t = seatAllocations();
    const StoredDaySeconds seconds = storedSecondsOfDay(day.date());
    std::vector<std::pair<qint64, HeldSeats>> rows;
    database().forEachRow(
        statements().heldSeats, {seconds.from, seconds.until, endTime, startTime}, [&](const SqliteStatement& row) {
            rows.push_back({row.integer(t.id().index),
                            {row.text(t.hallId().index),
                             {int(row.integer(t.startSeat().index)), int(row.integer(t.endSeat().index))},
                             SeatPattern::fromStored(row.text(t.pattern().index))}});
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
    ReadTimes times;
    ReadTexts texts;
    database().forEachRow(statements().sections, {}, [&](const SqliteStatement& row) {
        LocalHallSection section = hallSections().readRow(row, 0, times, texts);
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
