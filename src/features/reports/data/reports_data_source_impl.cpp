#include "features/reports/data/reports_data_source_impl.h"

#include <QHash>

#include "core/exam_day.h"
#include "core/guarded.h"
#include "database/database_handle.h"

using namespace Qt::StringLiterals;

namespace {

// The conditions on the exams (alias "e") of one query, with their bound values.
struct ExamCondition {
    QStringList terms;
    QVariantList arguments;

    [[nodiscard]] QString whereClause() const
    {
        return terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
    }
};

ExamCondition conditionOf(const UsageStatisticsFilter& filter)
{
    ExamCondition condition;
    if (filter.collegeIds && !filter.collegeIds->isEmpty()) {
        QStringList placeholders;
        for (const QString& id : *filter.collegeIds) {
            placeholders << u"?"_s;
            condition.arguments << id;
        }
        condition.terms << u"e.college_id IN ("_s + placeholders.join(u", "_s) + u")"_s;
    } else if (filter.collegeId && !filter.collegeId->isEmpty()) {
        condition.terms << u"e.college_id = ?"_s;
        condition.arguments << *filter.collegeId;
    }
    // An exam belongs to the day whose start lies within 12 hours of its stored moment.
    if (filter.startDate) {
        condition.terms << u"e.exam_date >= ?"_s;
        condition.arguments << storedSecondsOfDay(*filter.startDate).from;
    }
    if (filter.endDate) {
        condition.terms << u"e.exam_date < ?"_s;
        condition.arguments << storedSecondsOfDay(*filter.endDate).until;
    }
    return condition;
}

std::vector<ReportExamRow> readExams(LocalDatabase& db, const ExamCondition& condition, const QString& order)
{
    std::vector<ReportExamRow> exams;
    db.forEachRow(u"SELECT e.id, e.exam_date, e.start_time, e.end_time, e.subject_name, e.student_count, "
                  "e.college_id FROM exams AS e"_s +
                      condition.whereClause() + u" ORDER BY "_s + order,
                  condition.arguments, [&](const SqliteStatement& row) {
                      exams.push_back({row.text(0),
                                       examDayOf(row.integer(1)),
                                       row.text(2),
                                       row.text(3),
                                       row.text(4),
                                       int(row.integer(5)),
                                       row.text(6),
                                       {}});
                  });
    return exams;
}

// The seat ranges of every listed exam in one read, each exam's in storage order.
void readAllocations(LocalDatabase& db, const ExamCondition& condition, std::vector<ReportExamRow>& exams)
{
    if (exams.empty())
        return;
    QHash<QString, ReportExamRow*> byId;
    byId.reserve(qsizetype(exams.size()));
    for (ReportExamRow& exam : exams)
        byId.insert(exam.id, &exam);
    db.forEachRow(u"SELECT a.exam_id, a.id, a.hall_id, a.start_seat, a.end_seat, a.pattern "
                  "FROM seat_allocations AS a JOIN exams AS e ON e.id = a.exam_id"_s +
                      condition.whereClause() + u" ORDER BY a.rowid"_s,
                  condition.arguments, [&](const SqliteStatement& row) {
                      // An exam stored between the two reads is not listed, and neither are its seats.
                      ReportExamRow* exam = byId.value(row.text(0));
                      if (!exam)
                          return;
                      exam->seatAllocations.push_back({row.integer(1), row.text(2), int(row.integer(3)),
                                                       int(row.integer(4)), SeatPattern::fromStored(row.text(5))});
                  });
}

std::vector<ReportHallRow> readHalls(LocalDatabase& db)
{
    std::vector<ReportHallRow> halls;
    db.forEachRow(u"SELECT id, name, total_seats FROM halls ORDER BY rowid"_s, {}, [&](const SqliteStatement& row) {
        halls.push_back({row.text(0), row.text(1), int(row.integer(2))});
    });
    return halls;
}

QHash<QString, QString> readCollegeNames(LocalDatabase& db)
{
    QHash<QString, QString> names;
    db.forEachRow(u"SELECT id, name FROM colleges"_s, {},
                  [&](const SqliteStatement& row) { names.insert(row.text(0), row.text(1)); });
    return names;
}

ReportSourceRows readRows(LocalDatabase& db, const ExamCondition& condition, const QString& order)
{
    ReportSourceRows rows;
    rows.exams = readExams(db, condition, order);
    readAllocations(db, condition, rows.exams);
    rows.halls = readHalls(db);
    rows.collegeNames = readCollegeNames(db);
    return rows;
}

} // namespace

ReportsDataSourceImpl::ReportsDataSourceImpl(std::shared_ptr<DatabaseHandle> handle) : m_handle(std::move(handle)) {}

UsageStatistics ReportsDataSourceImpl::getUsageStatistics(const UsageStatisticsFilter& filter)
{
    return wrapServerErrors(u"حدث خطأ أثناء جلب إحصائيات الاستخدام محلياً: "_s, [&] {
        return UsageStatistics::of(readRows(m_handle->db(), conditionOf(filter), u"e.rowid"_s));
    });
}

ReportSourceRows ReportsDataSourceImpl::getStudentMovementData(const QDate& startDate, const QDate& endDate)
{
    return wrapServerErrors(u"حدث خطأ أثناء جلب بيانات حركة الطلاب محلياً: "_s, [&] {
        const UsageStatisticsFilter period{.startDate = startDate, .endDate = endDate};
        return readRows(m_handle->db(), conditionOf(period), u"e.exam_date, e.start_time, e.rowid"_s);
    });
}
