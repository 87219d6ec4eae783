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
