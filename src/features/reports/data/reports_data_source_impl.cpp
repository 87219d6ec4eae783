#include "features/reports/data/reports_data_source_impl.h"

#include "core/exam_day.h"
#include "core/guarded.h"
#include "database/database_handle.h"
#include "database/read_times.h"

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

std::vector<LocalExam> readExams(LocalDatabase& db, const ExamQuery& query, ReadTimes& times)
{
    const LocalExamsTable& exams = db.exams();
    std::vector<LocalExam> rows;
    db.forEachRow(u"SELECT "_s + exams.selectColumnList() + u" FROM "_s + exams.quotedName() + query.whereClause() +
                      u" ORDER BY "_s + query.order,
                  query.arguments(), [&](const SqliteStatement& row) { rows.push_back(examRowOf(row, exams, times)); });
    return rows;
}

// The matched exams added up by college id as the rows come (the id at column 0, the student
// count at column 1), so that no exam row is kept; each id is decoded once and found again by its
// stored bytes.
class CollegeExamCounter {
public:
    void add(const SqliteStatement& row)
    {
        CollegeExams& college = collegeOf(row);
        ++college.exams;
        college.students += row.integer(1);
    }
    [[nodiscard]] std::vector<CollegeExams> take() { return std::move(m_colleges); }

private:
    CollegeExams& collegeOf(const SqliteStatement& row)
    {
        const QUtf8StringView id = row.utf8(0);
        auto found = m_index.constFind(QByteArray::fromRawData(id.data(), id.size()));
        if (found == m_index.constEnd()) {
            found = m_index.insert(QByteArray(id.data(), id.size()), m_colleges.size());
            m_colleges.push_back({row.text(0), 0, 0});
        }
        return m_colleges[found.value()];
    }

    QHash<QByteArray, size_t> m_index;
    std::vector<CollegeExams> m_colleges;
};

// In storage order, so that the colleges come in the order of their first exams.
std::vector<CollegeExams> readExamsByCollege(LocalDatabase& db, const ExamQuery& query)
{
    const LocalExamsTable& exams = db.exams();
    CollegeExamCounter counter;
    db.forEachRow(u"SELECT "_s + exams.collegeId().qualifiedName() + u", "_s + exams.studentCount().qualifiedName() +
                      u" FROM "_s + exams.quotedName() + query.whereClause() + u" ORDER BY "_s + storageOrder(exams),
                  query.arguments(), [&](const SqliteStatement& row) { counter.add(row); });
    return counter.take();
}

// The seat ranges of every matched exam in one read, in storage order.
std::vector<LocalSeatAllocation> readAllocations(LocalDatabase& db, const ExamQuery& query, ReadTimes& times)
{
    const LocalExamsTable& exams = db.exams();
    const LocalSeatAllocationsTable& allocations = db.seatAllocations();
    std::vector<LocalSeatAllocation> rows;
    db.forEachRow(u"SELECT "_s + allocations.selectColumnList() + u" FROM "_s + allocations.quotedName() + u" JOIN "_s +
                      exams.quotedName() + u" ON "_s + exams.id().qualifiedName() + u" = "_s +
                      allocations.examId().qualifiedName() + query.whereClause() + u" ORDER BY "_s +
                      storageOrder(allocations),
                  query.arguments(), [&](const SqliteStatement& row) {
                      rows.push_back(allocationRowOf(row, 0, allocations, row.text(allocations.examId().index), times));
                  });
    return rows;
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

QHash<QString, QString> readCollegeNames(LocalDatabase& db)
{
    QHash<QString, QString> names;
    for (const LocalCollege& college : db.select(db.colleges()).get())
        names.insert(college.id, college.name);
    return names;
}

ReportSourceRows readRows(LocalDatabase& db, const ExamQuery& query, const ReportReads& reads)
{
    ReportSourceRows rows;
    ReadTimes times;
    if (reads.exams)
        rows.exams = readExams(db, query, times);
    if (reads.examsByCollege)
        rows.examsByCollege = readExamsByCollege(db, query);
    if (reads.allocations)
        rows.allocations = readAllocations(db, query, times);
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

ReportSourceRows ReportsDataSourceImpl::getStudentMovementData(const QDate& startDate, const QDate& endDate)
{
    return wrapServerErrors(u"حدث خطأ أثناء جلب بيانات حركة الطلاب محلياً: "_s, [&] {
        LocalDatabase& db = m_handle->db();
        const LocalExamsTable& exams = db.exams();
        const ExamQuery query{examFilterOf(exams, {.startDate = startDate, .endDate = endDate}),
                              exams.examDate().qualifiedName() + u", "_s + exams.startTime().qualifiedName() + u", "_s +
                                  storageOrder(exams)};
        return readRows(db, query, {.exams = true, .allocations = true, .halls = true, .colleges = true});
    });
}
