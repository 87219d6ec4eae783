/*
 * Drives the booking form: it loads the colleges, runs automatic or manual seat checks, and books
 * an exam once the form's values pass validation. Each check records its parameters and mode in
 * m_lastSeatCheck. repeatLastSeatCheck replays that record when the realtime service signals
 * seatsChanged and after a stored booking. Each operation emits a progress state, then a result or
 * failure state, all within the call. The constructor connects and starts the realtime service;
 * close undoes that once, and the destructor calls it.
 */
#include "features/exams/presentation/state/exam_cubit.h"

#include "core/guarded.h"

#include <QDebug>

#include "features/exams/data/seat_realtime_service.h"
#include "features/exams/domain/check_seat_availability_use_case.h"
#include "features/exams/domain/get_hall_availability_use_case.h"
#include "features/exams/domain/schedule_exam_use_case.h"
#include "features/exams/domain/validate_draft_exam.h"
#include "features/records/colleges/domain/college_repository.h"

using namespace Qt::StringLiterals;

namespace {

DraftExamInput draftOf(const ScheduleExamParams& params)
{
    // Members are given by position, so their order must follow DraftExamInput's declaration; both
    // times are parsed from the form's text.
    return {params.subjectName,
            params.studentCount,
            params.extraSeats,
            params.examDate,
            ExamTime::parse(params.startTime),
            ExamTime::parse(params.endTime),
            params.collegeId,
            params.user.id,
            params.facultyYear,
            params.program,
            params.studyGroup,
            params.examTypeId,
            params.academicYear};
}

void log(const QString& text)
{
    // noquote prints the text without the quotes and escaping that QDebug otherwise adds to
    // strings.
    qDebug().noquote() << text;
}

} // namespace

ExamCubit::ExamCubit(std::shared_ptr<ScheduleExamUseCase> scheduleExam,
                     std::shared_ptr<CheckSeatAvailabilityUseCase> checkSeatAvailability,
                     std::shared_ptr<GetHallAvailabilityUseCase> getHallAvailability,
                     std::shared_ptr<CollegeRepository> colleges, std::shared_ptr<SeatRealtimeService> realtime,
                     QObject* parent)
    : Cubit(ExamInitial{}), m_scheduleExam(std::move(scheduleExam)),
      m_checkSeatAvailability(std::move(checkSeatAvailability)), m_getHallAvailability(std::move(getHallAvailability)),
      m_colleges(std::move(colleges)), m_realtime(std::move(realtime))
{
    setParent(parent);
    // Kept so close disconnects only this link.
    m_realtimeConnection =
        connect(m_realtime.get(), &SeatRealtimeService::seatsChanged, this, &ExamCubit::repeatLastSeatCheck);
    m_realtime->start();
}

ExamCubit::~ExamCubit()
{
    close();
}

void ExamCubit::loadInitialData()
{
    log(u"🏫 [ExamCubit] loadInitialData called"_s);
    emitState(ExamInitialDataLoading{});
    Result<std::vector<College>> colleges = m_colleges->getColleges();
    if (!colleges) {
        log(u"🏫 [ExamCubit]   ❌ loadInitialData FAILED: "_s + colleges.error().userMessage());
        emitState(ExamInitialDataFailure{colleges.error()});
        return;
    }
    log(u"🏫 [ExamCubit]   ✅ loadInitialData OK: %1 colleges loaded"_s.arg(colleges->size()));
    for (const College& college : *colleges)
        log(u"🏫 [ExamCubit]     - %1: %2"_s.arg(college.id, college.name.text()));
    emitState(ExamInitialDataLoaded{std::move(*colleges)});
}

void ExamCubit::checkSeatAvailability(const QDateTime& day, const QString& startTime, const QString& endTime,
                                      SeatPattern pattern, std::optional<int> requiredSeats)
{
    // An absent count is stored and reported as 0.
    const int required = requiredSeats.value_or(0);
    log(u"🪑 [ExamCubit] checkSeatAvailability called"_s);
    emitState(SeatCheckInProgress{});
    // Recorded before the call, so a check that fails is still repeated on the next change.
    m_lastSeatCheck = LastSeatCheck{day, startTime, endTime, AllocationMode::Auto, pattern, required};
    // What this check reads needs no repeat: a booking's own repeat and its commit's event check once.
    m_realtime->markSeen();
    // Required seats are not sent; the use case returns free seats, and the state pairs them: 40
    // free against 35 required gives SeatCountChecked{40, 35}.
    const Result<int> available = m_checkSeatAvailability->call({day, startTime, endTime, pattern});
    if (!available) {
        log(u"🪑 [ExamCubit]   Seat check FAILED: "_s + available.error().userMessage());
        emitState(ExamFailure{available.error()});
        return;
    }
    log(u"🪑 [ExamCubit]   Seat check OK: available=%1, required=%2"_s.arg(*available).arg(required));
    emitState(SeatCountChecked{*available, required});
}

void ExamCubit::getDetailedSeatAvailability(const QDateTime& day, const QString& startTime, const QString& endTime,
                                            SeatPattern pattern)
{
    log(u"🪑 [ExamCubit] getDetailedSeatAvailability called"_s);
    // The required seats are kept: a switch back to automatic mode compares against them again.
    const int required = m_lastSeatCheck ? m_lastSeatCheck->requiredSeats : 0;
    // Example: after an automatic check asking 120 seats, this stores Manual with 120, so a later
    // repeat in either mode still holds 120.
    m_lastSeatCheck = LastSeatCheck{day, startTime, endTime, AllocationMode::Manual, pattern, required};
    // What this check reads needs no repeat.
    m_realtime->markSeen();
    emitState(SeatCheckInProgress{});
    Result<QList<HallAvailability>> halls = m_getHallAvailability->call({day, startTime, endTime, pattern});
    if (!halls) {
        log(u"🪑 [ExamCubit]   Detailed Seat check FAILED: "_s + halls.error().userMessage());
        emitState(ExamFailure{halls.error()});
        return;
    }
    emitState(HallAvailabilityLoaded{std::move(*halls)});
}

void ExamCubit::scheduleExam(const ScheduleExamParams& params)
{
    log(u"📝 [ExamCubit] scheduleExam called"_s);
    log(u"📝 [ExamCubit]   subject=%1, students=%2, date=%3, %4-%5, college=%6, group=%7, user=%8, type=%9, year=%10"_s
            .arg(params.subjectName)
            .arg(params.studentCount)
            .arg(params.examDate.toString(Qt::ISODate), params.startTime, params.endTime, params.collegeId,
                 params.studyGroup, params.user.id, params.examTypeId.value_or(params.newExamTypeName.value_or(u"-"_s)))
            .arg(params.academicYear.value_or(u"-"_s)));
    log(u"📝 [ExamCubit]   Running domain validation..."_s);
    // Only a failure of the validated draft is used; the booking below is made from params, not
    // from the validated Exam.
    if (const Result<Exam> draft = validateDraftExam(draftOf(params)); !draft) {
        log(u"📝 [ExamCubit]   ❌ Domain validation FAILED"_s);
        log(u"📝 [ExamCubit]   Error: "_s + draft.error().userMessage());
        emitState(ExamFailure{draft.error()});
        return;
    }
    log(u"📝 [ExamCubit]   ✅ Domain validation passed"_s);
    emitState(ExamSubmitting{});
    log(u"📝 [ExamCubit]   Calling scheduleExamUseCase..."_s);
    Result<Exam> booked = m_scheduleExam->call(params);
    // A disk error reported after the store counts as booked: it emits its own state, then falls
    // through to the repeat like a success.
    if (!booked && booked.error().code() == savedWithDiskErrorCode) {
        log(u"📝 [ExamCubit]   ⚠️ Schedule STORED, the disk reported an error after it"_s);
        emitState(ExamSavedWithDiskError{booked.error()});
    } else if (!booked) {
        log(u"📝 [ExamCubit]   ❌ Schedule FAILED: "_s + booked.error().userMessage());
        emitState(ExamFailure{booked.error()});
        // Returns before the repeat, so ExamFailure stays the last state.
        return;
    } else {
        log(u"📝 [ExamCubit]   ✅ Schedule SUCCESS: examId="_s + booked->id);
        emitState(ExamScheduled{std::move(*booked)});
    }
    // The stored booking took seats: the last check is repeated now, within the press, rather than
    // when its commit is heard on the next turn, so the press is drawn once.
    repeatLastSeatCheck();
}

void ExamCubit::repeatLastSeatCheck()
{
    // Reached both from a signal and directly from scheduleExam, so it must do nothing once the
    // holder is closed.
    if (isClosed())
        return;
    if (!m_lastSeatCheck) {
        log(u"📡 [ExamCubit] تغيير لحظي رُصد، لكن لا يوجد فحص سابق لتحديثه."_s);
        return;
    }
    // A copy, because the check called below reassigns m_lastSeatCheck while its arguments are
    // still in use.
    const LastSeatCheck last = *m_lastSeatCheck;
    log(u"📡 [ExamCubit] تغيير لحظي رُصد! إعادة فحص المقاعد للفترة %1-%2 بتاريخ %3..."_s.arg(
        last.startTime, last.endTime, last.day.toString(Qt::ISODate)));
    // The stored mode picks the check, so a repeat keeps the panel in the mode the user last
    // chose.
    if (last.mode == AllocationMode::Manual)
        getDetailedSeatAvailability(last.day, last.startTime, last.endTime, last.pattern);
    else
        checkSeatAvailability(last.day, last.startTime, last.endTime, last.pattern, last.requiredSeats);
}

void ExamCubit::close()
{
    if (isClosed())
        return;
    log(u"🔄 [ExamCubit] close: إلغاء اشتراك Realtime."_s);
    // Disconnected before dispose, so nothing the service emits while stopping reaches
    // repeatLastSeatCheck. Cubit::close runs last, after which isClosed turns the destructor's
    // call into a no-op.
    disconnect(m_realtimeConnection);
    m_realtime->dispose();
    Cubit::close();
}
