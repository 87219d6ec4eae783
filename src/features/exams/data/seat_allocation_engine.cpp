/*
 * Books one exam. scheduleExam checks the request fields and the time order before touching the
 * database. Then, in one transaction, it reads the halls by priority, checks that they have seats,
 * and chooses seats around those held by overlapping exams. It writes the exam row and its
 * allocation rows under one id and timestamp. A throw anywhere inside the transaction leaves
 * nothing written.
 */
#include "features/exams/data/seat_allocation_engine.h"

#include "core/exceptions.h"
#include "core/identifiers.h"
#include "database/database_handle.h"
#include "database/exam_types_dao.h"
#include "database/exams_dao.h"
#include "features/exams/domain/seat_allocation.h"

using namespace Qt::StringLiterals;

namespace {

// Every listed text must be non-empty and studentCount must be positive; fields not listed here
// are not checked.
void checkRequest(const ScheduleExamRequestModel& request)
{
    const bool complete = !request.subjectName.isEmpty() && !request.examDate.isEmpty() &&
                          !request.startTime.isEmpty() && !request.endTime.isEmpty() && !request.collegeId.isEmpty() &&
                          !request.createdBy.isEmpty() && request.studentCount > 0;
    if (!complete)
        throw ValidationException(u"الحقول المطلوبة غير مكتملة لجدولة الامتحان"_s);
    // Negative extra seats would shrink the booking below its students, down to no seats at all.
    if (request.extraSeats < 0)
        throw ValidationException(u"عدد المقاعد الإضافية لا يمكن أن يكون سالباً"_s);
}

// Two separate server errors: no halls at all, and halls whose totals sum to 0, as with two halls
// of 0 seats each.
void checkHalls(const QList<HallSeats>& halls)
{
    if (halls.isEmpty())
        throw ServerException(u"لم يتم تعريف أي قاعات في النظام بعد"_s);
    int total = 0;
    for (const HallSeats& hall : halls)
        total += hall.totalSeats;
    if (total == 0)
        throw ServerException(u"السعة الكلية للقاعات المتاحة تساوي صفر"_s);
}

// Manual mode hands the user's ranges (an empty list when none were given) to allocateManually,
// which does its own checking. In automatic mode any seats left unplaced fail the booking. For
// example, required 120 with remainingSeats 20 reports 120 needed and 100 available.
QList<AllocatedSeats> chooseSeats(const ScheduleExamRequestModel& request, const QList<HallSeats>& halls,
                                  const QList<HeldSeats>& held)
{
    const int required = request.requiredSeats();
    if (request.allocationMode == AllocationMode::Manual)
        return allocateManually(halls, held, request.seatPattern, required,
                                request.manualAllocations.value_or(QList<ManualAllocation>{}));
    const AutomaticAllocation automatic = allocateAutomatically(halls, held, request.seatPattern, required);
    if (automatic.remainingSeats > 0)
        throw ValidationException(u"عدد المقاعد المتاحة غير كافي. المطلوب: "_s + QString::number(required) +
                                  u"، المتاح: "_s + QString::number(required - automatic.remainingSeats));
    return automatic.allocations;
}

// Builds the exam's insert row: the day goes in as the parsed QDateTime, not as text, and
// extraSeats and createdBy are always set.
LocalExamsCompanion examRow(const ScheduleExamRequestModel& request, const QString& examId, const QDateTime& day,
                            const QDateTime& now)
{
    LocalExamsCompanion row;
    row.id = examId;
    row.subjectName = request.subjectName;
    row.studentCount = qint64(request.studentCount);
    row.extraSeats = std::optional<qint64>(request.extraSeats);
    row.examDate = day;
    row.startTime = request.startTime;
    row.endTime = request.endTime;
    row.collegeId = request.collegeId;
    row.facultyYear = request.facultyYear;
    row.program = request.program;
    row.createdBy = std::optional<QString>(request.createdBy);
    row.createdAt = now;
    row.studyGroup = request.studyGroup;
    row.examTypeId = request.examTypeId;
    row.academicYear = request.academicYear;
    // The seating mode is stored as its text form.
    row.seatingMode = request.seatingMode.storedText();
    return row;
}

// Each chosen range becomes one row, stamped with the exam's id and the same moment as the exam
// row.
LocalSeatAllocationsCompanion allocationRow(const AllocatedSeats& seats, const QString& examId, const QDateTime& now)
{
    LocalSeatAllocationsCompanion row;
    row.examId = examId;
    row.hallId = seats.hallId;
    row.startSeat = qint64(seats.startSeat);
    row.endSeat = qint64(seats.endSeat);
    row.createdAt = now;
    row.pattern = seats.pattern.storedText();
    return row;
}

} // namespace

SeatAllocationEngine::SeatAllocationEngine(std::shared_ptr<DatabaseHandle> database,
                                           std::shared_ptr<UuidGenerator> uuids)
    : m_database(std::move(database)), m_uuids(std::move(uuids))
{
}

QString SeatAllocationEngine::scheduleExam(const ScheduleExamRequestModel& request) const
{
    checkRequest(request);
    // Parsed before any database work, so a day that does not parse throws with nothing opened.
    const QDateTime day = bookingDayFromText(request.examDate);
    // Times are compared as text, which orders zero-padded "HH:mm" values correctly ("09:30" <
    // "10:00"); an end equal to the start is rejected.
    if (request.endTime <= request.startTime)
        throw ValidationException(u"وقت نهاية الامتحان يجب أن يكون بعد وقت البدء"_s);

    LocalDatabase& db = m_database->db();
    // The halls and held seats are read in the same transaction as the inserts, so the choice and
    // the write see the same held seats.
    return db.transaction([&] {
        ExamsDao& dao = db.examsDao();
        const QList<HallSeats> halls = dao.hallSeats(ExamsDao::HallOrder::ByPriority);
        checkHalls(halls);
        const QList<AllocatedSeats> chosen =
            chooseSeats(request, halls, dao.heldSeats(day, request.startTime, request.endTime));

        // A fresh v4 id for the exam; a second one is drawn only when a new exam type is named.
        const QString examId = m_uuids->v4();
        const QDateTime now = QDateTime::currentDateTime();
        LocalExamsCompanion exam = examRow(request, examId, day, now);
        // A named new exam type replaces any examTypeId the request carried with the id that
        // namedOrAdded returns for that name.
        if (request.newExamTypeName)
            exam.examTypeId = db.examTypesDao().namedOrAdded(*request.newExamTypeName, m_uuids->v4()).id;
        db.insert(db.exams(), exam);
        // The allocation rows go in one batch after the exam row they point to through examId.
        db.batch([&](Batch& batch) {
            for (const AllocatedSeats& seats : chosen)
                batch.insert(db.seatAllocations(), allocationRow(seats, examId, now));
        });
        return examId;
    });
}
