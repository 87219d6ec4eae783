#include "features/reports/data/reports_data_source_impl.h"

#include <algorithm>

#include "core/elided_text.h"
#include "core/exam_day.h"
#include "core/guarded.h"
#include "core/seating/seat_pattern.h"
#include "database/colleges_halls_dao.h"
#include "database/database_handle.h"
#include "database/read_texts.h"
#include "database/read_times.h"
#include "database/selected_columns.h"
#include "features/reports/data/matched_exams.h"
#include "features/reports/data/movement_source_rows.h"

using namespace Qt::StringLiterals;

namespace {

// The matched exams of one query and the order they are read in.
struct ExamQuery {
    Filter filter;
    QString order;

    [[nodiscard]] QString whereClause() const { return filter.isEmpty() ? QString() : u" WHERE "_s + filter.sql(); }
    [[nodiscard]] QVariantList arguments() const
    {
        QVariantList values;
        filter.appendArguments(values);
        return values;
    }
};

QString storageOrder(const TableDescriptor& table)
{
    return table.quotedName() + u".rowid"_s;
}

// An exam belongs to the day whose start lies within 12 hours of its stored moment.
Filter examFilterOf(const LocalExamsTable& exams, const UsageStatisticsFilter& filter)
{
    Filter matched;
    if (filter.collegeIds && !filter.collegeIds->isEmpty())
        matched &= isIn(exams.collegeId(), QVariantList(filter.collegeIds->begin(), filter.collegeIds->end()));
    else if (filter.collegeId && !filter.collegeId->isEmpty())
        matched &= equals(exams.collegeId(), *filter.collegeId);
    if (filter.startDate)
        matched &= greaterOrEqual(exams.examDate(), storedSecondsOfDay(*filter.startDate).from);
    if (filter.endDate)
        matched &= lessThan(exams.examDate(), storedSecondsOfDay(*filter.endDate).until);
    return matched;
}

std::vector<LocalExam> readExams(LocalDatabase& db, const ExamQuery& query, ReadTimes& times, ReadTexts& texts)
{
    const LocalExamsTable& exams = db.exams();
    std::vector<LocalExam> rows;
    db.forEachRow(u"SELECT "_s + exams.selectColumnList() + u" FROM "_s + exams.quotedName() + query.whereClause() +
                      u" ORDER BY "_s + query.order,
                  query.arguments(),
                  [&](const SqliteStatement& row) { rows.push_back(exams.readRow(row, 0, times, texts)); });
    return rows;
}

// The matched exams added up by college id as the rows come, so that no exam row is kept.
class CollegeExamCounter {
public:
    CollegeExamCounter(const SelectedColumns& columns, const LocalExamsTable& exams)
        : m_collegeId(columns.at(exams.collegeId())), m_studentCount(columns.at(exams.studentCount()))
    {
    }
    void add(const SqliteStatement& row)
    {
        CollegeExams& college = collegeOf(row);
        ++college.exams;
        college.students += row.integer(m_studentCount);
    }
    [[nodiscard]] std::vector<CollegeExams> take() { return std::move(m_colleges); }

private:
    CollegeExams& collegeOf(const SqliteStatement& row)
    {
        const size_t number = m_ids.numberOf(row, m_collegeId);
        if (number == m_colleges.size())
            m_colleges.push_back({m_ids.text(number), 0, 0});
        return m_colleges[number];
    }

    int m_collegeId;
    int m_studentCount;
    ReadTexts m_ids;
    std::vector<CollegeExams> m_colleges;
};

// In storage order, so that the colleges come in the order of their first exams.
std::vector<CollegeExams> readExamsByCollege(LocalDatabase& db, const ExamQuery& query)
{
    const LocalExamsTable& exams = db.exams();
    const SelectedColumns columns({exams.collegeId().qualifiedName(), exams.studentCount().qualifiedName()});
    CollegeExamCounter counter(columns, exams);
    db.forEachRow(u"SELECT "_s + columns.list() + u" FROM "_s + exams.quotedName() + query.whereClause() +
                      u" ORDER BY "_s + storageOrder(exams),
                  query.arguments(), [&](const SqliteStatement& row) { counter.add(row); });
    return counter.take();
}

// From the seat ranges of the matched exams, in storage order.
QString matchedRangesClause(LocalDatabase& db, const ExamQuery& query)
{
    const LocalExamsTable& exams = db.exams();
    const LocalSeatAllocationsTable& allocations = db.seatAllocations();
    return u" FROM "_s + allocations.quotedName() + u" JOIN "_s + exams.quotedName() + u" ON "_s +
           exams.id().qualifiedName() + u" = "_s + allocations.examId().qualifiedName() + query.whereClause() +
           u" ORDER BY "_s + storageOrder(allocations);
}

// The seat ranges of every matched exam in one read.
std::vector<LocalSeatAllocation> readAllocations(LocalDatabase& db, const ExamQuery& query, ReadTimes& times,
                                                 ReadTexts& texts)
{
    const LocalSeatAllocationsTable& allocations = db.seatAllocations();
    std::vector<LocalSeatAllocation> rows;
    db.forEachRow(u"SELECT "_s + allocations.selectColumnList() + matchedRangesClause(db, query), query.arguments(),
                  [&](const SqliteStatement& row) { rows.push_back(allocations.readRow(row, 0, times, texts)); });
    return rows;
}

// The seat patterns of one read, each stored text decoded once.
class StoredPatterns {
public:
    SeatPattern of(const SqliteStatement& row, int column)
    {
        const size_t number = m_texts.numberOf(row, column);
        if (number == m_patterns.size())
            m_patterns.push_back(SeatPattern::fromStored(m_texts.text(number)));
        return m_patterns[number];
    }

private:
    ReadTexts m_texts;
    std::vector<SeatPattern> m_patterns;
};

// The matched seat ranges added up by hall id as the rows come, each with its exam's row id, so
// that no range row is kept; each hall id and pattern is decoded once. A hall's exams are
// gathered as a list and made distinct once at the end, which costs far less than a set kept up to
// date row by row; an exam's ranges are stored together, so its repeats in one hall mostly come in
// a row and are left out.
class HallSeatCounter {
public:
    HallSeatCounter(const SelectedColumns& columns, const LocalSeatAllocationsTable& allocations)
        : m_hallId(columns.at(allocations.hallId())), m_startSeat(columns.at(allocations.startSeat())),
          m_endSeat(columns.at(allocations.endSeat())), m_pattern(columns.at(allocations.pattern()))
    {
    }
    void add(const SqliteStatement& row, qint64 exam)
    {
        Hall& hall = hallOf(row);
        if (hall.exams.empty() || hall.exams.back() != exam)
            hall.exams.push_back(exam);
        hall.seats +=
            patternSeatCount(m_patterns.of(row, m_pattern), int(row.integer(m_startSeat)), int(row.integer(m_endSeat)));
    }
    [[nodiscard]] std::vector<HallSeatFigures> take()
    {
        std::vector<HallSeatFigures> halls;
        halls.reserve(m_halls.size());
        for (size_t number = 0; number < m_halls.size(); ++number)
            halls.push_back({m_ids.text(number), distinctCount(m_halls[number].exams), m_halls[number].seats});
        return halls;
    }

private:
    struct Hall {
        std::vector<qint64> exams;
        qint64 seats = 0;
    };

    static qint64 distinctCount(std::vector<qint64>& exams)
    {
        if (!std::ranges::is_sorted(exams))
            std::ranges::sort(exams);
        return std::ranges::distance(exams.begin(), std::ranges::unique(exams).begin());
    }
    Hall& hallOf(const SqliteStatement& row)
    {
        const size_t number = m_ids.numberOf(row, m_hallId);
        if (number == m_halls.size())
            m_halls.emplace_back();
        return m_halls[number];
    }

    int m_hallId;
    int m_startSeat;
    int m_endSeat;
    int m_pattern;
    ReadTexts m_ids;
    std::vector<Hall> m_halls;
    StoredPatterns m_patterns;
};

// What the read of every range selects: its exam, and what HallSeatCounter adds up.
SelectedColumns rangeColumns(const LocalSeatAllocationsTable& allocations)
{
    return SelectedColumns({allocations.examId().qualifiedName(), allocations.hallId().qualifiedName(),
                            allocations.startSeat().qualifiedName(), allocations.endSeat().qualifiedName(),
                            allocations.pattern().qualifiedName()});
}

// The matched exams' ids, then every stored range read once and matched to them here: two plain
// scans, where SQLite would look up each range's exam in the exams' id index (or each exam's
// ranges in the ranges' exam index), which over a long period costs several times as much.
void countEveryRange(LocalDatabase& db, const ExamQuery& query, const SelectedColumns& ranges, HallSeatCounter& counter)
{
    const LocalExamsTable& exams = db.exams();
    const SelectedColumns examColumns({exams.id().qualifiedName(), storageOrder(exams)});
    const int examId = examColumns.at(exams.id());
    const int examRowId = examColumns.at(storageOrder(exams));
    MatchedExams matched;
    db.forEachRow(u"SELECT "_s + examColumns.list() + u" FROM "_s + exams.quotedName() + query.whereClause() +
                      u" ORDER BY "_s + storageOrder(exams),
                  query.arguments(),
                  [&](const SqliteStatement& row) { matched.add(row.utf8(examId), row.integer(examRowId)); });
    const LocalSeatAllocationsTable& allocations = db.seatAllocations();
    const int rangeExamId = ranges.at(allocations.examId());
    db.forEachRow(u"SELECT "_s + ranges.list() + u" FROM "_s + allocations.quotedName() + u" ORDER BY "_s +
                      storageOrder(allocations),
                  {}, [&](const SqliteStatement& row) {
                      if (const std::optional<qint64> exam = matched.rowIdOf(row.utf8(rangeExamId)))
                          counter.add(row, *exam);
                  });
}

// The ranges in storage order, so that the halls come in the order of their first ranges.
std::vector<HallSeatFigures> readSeatsByHall(LocalDatabase& db, const ExamQuery& query)
{
    const SelectedColumns ranges = rangeColumns(db.seatAllocations());
    HallSeatCounter counter(ranges, db.seatAllocations());
    countEveryRange(db, query, ranges, counter);
    return counter.take();
}

std::vector<LocalHall> readHalls(LocalDatabase& db)
{
    const LocalHallsTable& halls = db.halls();
    std::vector<LocalHall> rows;
    db.forEachRow(u"SELECT "_s + halls.selectColumnList() + u" FROM "_s + halls.quotedName() + u" ORDER BY "_s +
                      storageOrder(halls),
                  {}, [&](const SqliteStatement& row) { rows.push_back(halls.readRow(row, 0)); });
    return rows;
}

// Each name cut to what a table cell shows, with "…" when it goes on: all that a report's page or
// print shows of it.
QHash<QString, QString> readCollegeNames(LocalDatabase& db)
{
    QHash<QString, QString> names;
    for (const LocalCollege& college : db.collegesHallsDao().collegesByName())
        names.insert(college.id, elidedText(college.name, shownCellLength));
    return names;
}

// The movement report's exams as the rows of one read come: a matched exam's columns, then one of
// its seat ranges' (NULL for an exam without any), an exam's rows one after another.
class MovementExamReader {
public:
    MovementExamReader(const SelectedColumns& columns, const LocalExamsTable& exams,
                       const LocalSeatAllocationsTable& ranges)
        : m_rowId(columns.at(storageOrder(exams))), m_id(columns.at(exams.id())),
          m_examDate(columns.at(exams.examDate())), m_startTime(columns.at(exams.startTime())),
          m_endTime(columns.at(exams.endTime())), m_collegeId(columns.at(exams.collegeId())),
          m_subjectName(columns.at(exams.subjectName())), m_studentCount(columns.at(exams.studentCount())),
          m_hallId(columns.at(ranges.hallId())), m_startSeat(columns.at(ranges.startSeat())),
          m_endSeat(columns.at(ranges.endSeat())), m_pattern(columns.at(ranges.pattern()))
    {
    }
    void add(const SqliteStatement& row)
    {
        const qint64 rowId = row.integer(m_rowId);
        if (m_exams.empty() || rowId != m_lastRowId) {
            m_lastRowId = rowId;
            m_exams.push_back(examOf(row));
        }
        if (!row.isNull(m_hallId))
            m_exams.back().ranges.push_back({hallOf(row), int(row.integer(m_startSeat)), int(row.integer(m_endSeat)),
                                             m_patterns.of(row, m_pattern)});
    }
    [[nodiscard]] std::vector<MovementSourceExam> takeExams() { return std::move(m_exams); }
    // The halls the ranges named, by their numbers, none of them found stored yet.
    [[nodiscard]] std::vector<MovementSourceHall> takeHalls() { return std::move(m_halls); }

private:
    MovementSourceExam examOf(const SqliteStatement& row)
    {
        return {m_texts.ownOf(row, m_id),         dayOf(row.integer(m_examDate)),
                m_texts.of(row, m_startTime),     m_texts.of(row, m_endTime),
                m_texts.of(row, m_collegeId),     m_texts.of(row, m_subjectName),
                int(row.integer(m_studentCount)), {}};
    }
    size_t hallOf(const SqliteStatement& row)
    {
        const size_t number = m_hallIds.numberOf(row, m_hallId);
        if (number == m_halls.size())
            m_halls.push_back({m_hallIds.text(number)});
        return number;
    }
    // The exams of a day mostly share its stored moment.
    QDate dayOf(qint64 stored)
    {
        if (m_lastDay.isNull() || stored != m_lastStored) {
            m_lastStored = stored;
            m_lastDay = examDayOf(stored);
        }
        return m_lastDay;
    }

    int m_rowId;
    int m_id;
    int m_examDate;
    int m_startTime;
    int m_endTime;
    int m_collegeId;
    int m_subjectName;
    int m_studentCount;
    int m_hallId;
    int m_startSeat;
    int m_endSeat;
    int m_pattern;
    ReadTexts m_texts;
    ReadTexts m_hallIds;
    StoredPatterns m_patterns;
    std::vector<MovementSourceExam> m_exams;
    std::vector<MovementSourceHall> m_halls;
    qint64 m_lastRowId = 0;
    qint64 m_lastStored = 0;
    QDate m_lastDay;
};

// The matched exams each with its seat ranges, joined by SQLite in one read. By stored moment,
// then storage order, then the ranges' storage order: the order both indexes give, so nothing is
// sorted; the exams of a day that share a start time come in the same order as by start time.
void readMovementExams(LocalDatabase& db, const Filter& filter, MovementSourceRows& rows)
{
    const LocalExamsTable& exams = db.exams();
    const LocalSeatAllocationsTable& ranges = db.seatAllocations();
    const SelectedColumns columns(
        {storageOrder(exams), exams.id().qualifiedName(), exams.examDate().qualifiedName(),
         exams.startTime().qualifiedName(), exams.endTime().qualifiedName(), exams.collegeId().qualifiedName(),
         exams.subjectName().qualifiedName(), exams.studentCount().qualifiedName(), ranges.hallId().qualifiedName(),
         ranges.startSeat().qualifiedName(), ranges.endSeat().qualifiedName(), ranges.pattern().qualifiedName()});
    const ExamQuery query{filter, exams.examDate().qualifiedName() + u", "_s + storageOrder(exams) + u", "_s +
                                      storageOrder(ranges)};
    MovementExamReader reader(columns, exams, ranges);
    db.forEachRow(u"SELECT "_s + columns.list() + u" FROM "_s + exams.quotedName() + u" LEFT JOIN "_s +
                      ranges.quotedName() + u" ON "_s + ranges.examId().qualifiedName() + u" = "_s +
                      exams.id().qualifiedName() + query.whereClause() + u" ORDER BY "_s + query.order,
                  query.arguments(), [&](const SqliteStatement& row) { reader.add(row); });
    rows.exams = reader.takeExams();
    rows.halls = reader.takeHalls();
}

// The stored name and seats of each hall the ranges name.
void readMovementHalls(LocalDatabase& db, std::vector<MovementSourceHall>& named)
{
    QHash<QString, MovementSourceHall*> byId;
    for (MovementSourceHall& hall : named)
        byId.insert(hall.id, &hall);
    const LocalHallsTable& halls = db.halls();
    const SelectedColumns columns(
        {halls.id().qualifiedName(), halls.name().qualifiedName(), halls.totalSeats().qualifiedName()});
    const int id = columns.at(halls.id());
    const int name = columns.at(halls.name());
    const int totalSeats = columns.at(halls.totalSeats());
    db.forEachRow(u"SELECT "_s + columns.list() + u" FROM "_s + halls.quotedName(), {},
                  [&](const SqliteStatement& row) {
                      if (MovementSourceHall* hall = byId.value(row.text(id))) {
                          hall->stored = true;
                          hall->name = row.text(name);
                          hall->totalSeats = int(row.integer(totalSeats));
                      }
                  });
}

ReportSourceRows readRows(LocalDatabase& db, const ExamQuery& query, const ReportReads& reads)
{
    ReportSourceRows rows;
    ReadTimes times;
    ReadTexts texts;
    if (reads.exams)
        rows.exams = readExams(db, query, times, texts);
    if (reads.examsByCollege)
        rows.examsByCollege = readExamsByCollege(db, query);
    if (reads.allocations)
        rows.allocations = readAllocations(db, query, times, texts);
    if (reads.seatsByHall)
        rows.seatsByHall = readSeatsByHall(db, query);
    if (reads.halls)
        rows.halls = readHalls(db);
    if (reads.colleges)
        rows.collegeNames = readCollegeNames(db);
    return rows;
}

} // namespace

ReportsDataSourceImpl::ReportsDataSourceImpl(std::shared_ptr<DatabaseHandle> handle) : m_handle(std::move(handle)) {}

ReportSourceRows ReportsDataSourceImpl::getUsageStatistics(const UsageStatisticsFilter& filter,
                                                           const ReportReads& reads)
{
    return wrapServerErrors(u"حدث خطأ أثناء جلب إحصائيات الاستخدام محلياً: "_s, [&] {
        LocalDatabase& db = m_handle->db();
        return readRows(db, {examFilterOf(db.exams(), filter), storageOrder(db.exams())}, reads);
    });
}

MovementSourceRows ReportsDataSourceImpl::getStudentMovementData(const QDate& startDate, const QDate& endDate)
{
    return wrapServerErrors(u"حدث خطأ أثناء جلب بيانات حركة الطلاب محلياً: "_s, [&] {
        LocalDatabase& db = m_handle->db();
        MovementSourceRows rows;
        readMovementExams(db, examFilterOf(db.exams(), {.startDate = startDate, .endDate = endDate}), rows);
        readMovementHalls(db, rows.halls);
        rows.collegeNames = readCollegeNames(db);
        return rows;
    });
}
