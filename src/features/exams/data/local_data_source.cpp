/*
 * Implements the exam data source over the local database. Each public method runs its work inside
 * wrapServerErrors with an Arabic prefix. Exception types named as template arguments pass
 * through, and anything else is logged by logException and reported with that prefix. Bookings go
 * to the SeatAllocationEngine, while reads and deletes go through ExamsDao. Day texts are turned
 * back into QDateTime by bookingDayFromText before reaching the DAO. Exam reads name halls from an
 * id-to-name map built afresh on each call.
 */
#include "features/exams/data/local_data_source.h"

#include <QDebug>

#include "core/exam_day.h"
#include "core/exceptions.h"
#include "core/guarded.h"
#include "database/database_handle.h"
#include "database/exams_dao.h"
#include "features/exams/data/seat_allocation_engine.h"
#include "features/exams/domain/exam_deletion_rule.h"
#include "features/records/halls/data/section_from_row.h"

using namespace Qt::StringLiterals;

namespace {

void logException(const std::exception& error)
{
    qDebug() << "🔌 [LocalDataSource] ❌ Exception:" << errorText(error);
}

// Casts the row's capacity and seat numbers to int and decodes each free range's stored pattern
// text.
HallAvailability hallAvailabilityOf(const HallAvailabilityRow& row)
{
    HallAvailability hall{row.hallId, row.hallName, int(row.capacity), {}, {}};
    for (const FreeRangeRow& range : row.freeRanges)
        hall.freeRanges.append({int(range.startSeat), int(range.endSeat), SeatPattern::fromStored(range.pattern)});
    for (const LocalHallSection& section : row.sections)
        hall.sections.append(sectionFromRow(section));
    return hall;
}

// Checks two rules in order. An exam whose start has passed, judged from its stored day and start
// time against the current local time, may not be deleted by anyone. Otherwise the user must have
// access to the exam's college. Both throw PermissionException, which deleteExam lets through
// unchanged.
void checkMayDelete(const LocalExam& exam, const User& user)
{
    if (examHasStarted(examDayOf(exam.examDate), ExamTime::parse(exam.startTime), QDateTime::currentDateTime()))
        throw PermissionException(u"لا يمكن حذف امتحان بدأ أو انتهى"_s);
    if (!canAccessCollege(user, exam.collegeId))
        throw PermissionException(u"ليس لديك صلاحية لحذف امتحانات هذه الكلية"_s);
}

} // namespace

LocalDataSource::LocalDataSource(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<SeatAllocationEngine> engine)
    : m_database(std::move(database)), m_engine(std::move(engine))
{
}

QString LocalDataSource::scheduleExam(const ScheduleExamRequestModel& request)
{
    qDebug() << "🔌 [LocalDataSource] scheduleExam called directly via engine...";
    // Validation, conflict and permission errors from the engine pass through unwrapped, so the
    // repository's scheduleRules can map each to its own failure kind.
    return wrapServerErrors<ValidationException, ConflictException, PermissionException>(
        u"حدث خطأ أثناء جدولة الامتحان محلياً: "_s, [&] { return m_engine->scheduleExam(request); }, logException);
}

std::optional<ExamModel> LocalDataSource::getExamById(const QString& examId)
{
    return wrapServerErrors(
        u"حدث خطأ أثناء جلب بيانات الامتحان: "_s,
        [&]() -> std::optional<ExamModel> {
            std::optional<ExamWithDetails> details = m_database->db().examsDao().examWithDetails(examId);
            // A missing exam is a nullopt, not an error; the repository decides what that means.
            if (!details)
                return std::nullopt;
            return ExamModel::fromRow(std::move(*details), hallNames());
        },
        logException);
}

QList<Exam> LocalDataSource::getExamsByDateRange(const QString& startDay, const QString& endDay)
{
    return wrapServerErrors(
        u"حدث خطأ أثناء جلب الامتحانات بالفترة الزمنية: "_s,
        [&] {
            // Read once for the whole range and shared by every row, so halls are not re-read per
            // exam.
            const QHash<QString, QString> names = hallNames();
            // Exams on the same day convert their day text only once.
            ExamDayTexts days;
            QList<Exam> exams;
            // Each exam becomes its model and then its entity as it is read: neither a year's rows
            // nor its models are ever held beside its entities.
            m_database->db().examsDao().readExamsInRange(
                bookingDayFromText(startDay), bookingDayFromText(endDay),
                {[&](size_t expected) { exams.reserve(qsizetype(expected)); },
                 [&](ExamWithDetails exam) {
                     exams.append(ExamModel::fromRow(std::move(exam), names, days).toEntity());
                 },
                 [&](size_t place, std::vector<LocalSeatAllocation> allocations) {
                     // place is used as an index into exams in the order they were appended, which
                     // is why sorting must wait until the read has finished.
                     exams[qsizetype(place)].seatAllocations = ExamModel::seatAllocationsOf(allocations, names);
                 }});
            // Runs only after every allocation is attached, since the order depends on each exam's
            // first allocation.
            sortExams(exams);
            return exams;
        },
        logException);
}

void LocalDataSource::deleteExam(const QString& examId, const User& user)
{
    // Only PermissionException from checkMayDelete passes through, and deleteRules turns it into
    // an Auth failure.
    wrapServerErrors<PermissionException>(
        u"حدث خطأ أثناء حذف الامتحان محلياً: "_s,
        [&] {
            LocalDatabase& db = m_database->db();
            // The rule is checked in the same transaction as the delete it guards.
            db.transaction([&] {
                const std::optional<LocalExam> exam =
                    db.select(db.exams()).where(equals(db.exams().id(), examId)).getSingleOrNull();
                // Deleting an exam that is not there returns quietly; no NotFoundException is
                // raised here.
                if (!exam)
                    return;
                checkMayDelete(*exam, user);
                db.examsDao().deleteExamWithAllocations(examId);
            });
        },
        logException);
}

// Deletes without checkMayDelete; the repository calls it to undo a booking whose read-back
// failed.
void LocalDataSource::withdrawBooking(const QString& examId)
{
    wrapServerErrors(
        u"حدث خطأ أثناء حذف الامتحان محلياً: "_s, [&] { m_database->db().examsDao().deleteExamWithAllocations(examId); },
        logException);
}

int LocalDataSource::countAvailableSeats(const QString& day, const QString& startTime, const QString& endTime,
                                         SeatPattern pattern)
{
    return wrapServerErrors(
        u"حدث خطأ أثناء التحقق من المقاعد المتاحة: "_s,
        [&] {
            return m_database->db().examsDao().availableSeatCount(bookingDayFromText(day), startTime, endTime, pattern);
        },
        logException);
}

QList<HallAvailability> LocalDataSource::getHallAvailability(const QString& day, const QString& startTime,
                                                             const QString& endTime, SeatPattern pattern)
{
    return wrapServerErrors(
        u"حدث خطأ أثناء جلب تفاصيل مقاعد القاعات: "_s,
        [&] {
            QList<HallAvailability> halls;
            for (const HallAvailabilityRow& row :
                 m_database->db().examsDao().hallAvailability(bookingDayFromText(day), startTime, endTime, pattern))
                halls.append(hallAvailabilityOf(row));
            return halls;
        },
        logException);
}

QHash<QString, QString> LocalDataSource::hallNames() const
{
    QHash<QString, QString> names;
    // QHash::insert replaces, so a repeated id keeps the last name read.
    for (const HallSeats& hall : m_database->db().examsDao().hallSeats(ExamsDao::HallOrder::ByName))
        names.insert(hall.id, hall.name);
    return names;
}
