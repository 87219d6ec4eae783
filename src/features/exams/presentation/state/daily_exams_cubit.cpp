/*
 * Holds the selected day's exams and keeps them current. loadDay remembers the day and reads it.
 * deleteExam removes an exam, then loads the given day. Each seatsChanged signal from the realtime
 * service reloads the remembered day. The constructor connects and starts the service, and close
 * undoes that once; the destructor also calls close.
 */
#include "features/exams/presentation/state/daily_exams_cubit.h"

#include <QDebug>

#include "features/exams/data/seat_realtime_service.h"
#include "features/exams/domain/exam_repository.h"

using namespace Qt::StringLiterals;

DailyExamsCubit::DailyExamsCubit(std::shared_ptr<ExamRepository> repository,
                                 std::shared_ptr<SeatRealtimeService> realtime, QObject* parent)
    : Cubit(DailyExamsInitial{}), m_repository(std::move(repository)), m_realtime(std::move(realtime))
{
    setParent(parent);
    // Kept so close can cut exactly this link before disposing the service.
    m_realtimeConnection =
        connect(m_realtime.get(), &SeatRealtimeService::seatsChanged, this, &DailyExamsCubit::reloadSelectedDay);
    m_realtime->start();
}

DailyExamsCubit::~DailyExamsCubit()
{
    close();
}

void DailyExamsCubit::loadDay(const QDateTime& day)
{
    // Stored before the read, so a later change event reloads this day even when the read fails.
    m_selectedDay = day;
    // What this read sees needs no reload: a booking's own reload and its commit's event read once.
    m_realtime->markSeen();
    emitState(DailyExamsLoading{});
    // The same day is passed as both the start and the end of the range.
    Result<QList<Exam>> exams = m_repository->getExamsByDateRange(day, day);
    if (exams)
        emitState(DailyExamsLoaded{std::move(*exams)});
    else
        emitState(DailyExamsError{exams.error()});
}

void DailyExamsCubit::deleteExam(const QString& examId, const QDateTime& day, const User& user)
{
    qDebug().noquote() << u"🗑️ [DailyExamsCubit] deleteExam called: examId="_s + examId;
    emitState(DailyExamsLoading{});
    const Result<void> deleted = m_repository->deleteExam(examId, user);
    // Only a disk error reported after a stored delete goes on; any other failure stops here with
    // no reload.
    if (!deleted && !isSavedWithDiskError(deleted.error())) {
        qDebug().noquote() << u"🗑️ [DailyExamsCubit] ❌ deleteExam FAILED: "_s + deleted.error().message();
        emitState(DailyExamsError{deleted.error()});
        return;
    }
    // Deleted though the disk reported an error after it: told so, and the day read back.
    if (!deleted)
        emitState(ChangeSavedWithDiskError{deleted.error().message()});
    qDebug().noquote() << u"🗑️ [DailyExamsCubit] ✅ deleteExam SUCCESS, reloading..."_s;
    // loadDay emits Loading at once, so ChangeSavedWithDiskError is seen only at the moment it is
    // emitted. This call also makes the given day the one later change events reload.
    loadDay(day);
}

void DailyExamsCubit::reloadSelectedDay()
{
    // Guards against loading and emitting after close.
    if (isClosed())
        return;
    if (!m_selectedDay) {
        qDebug().noquote() << u"📡 [DailyExamsCubit] تغيير لحظي رُصد، لكن لا يوجد تاريخ محدد."_s;
        return;
    }
    qDebug().noquote() << u"📡 [DailyExamsCubit] تغيير لحظي رُصد! إعادة تحميل جدول %1..."_s.arg(
        m_selectedDay->date().toString(Qt::ISODate));
    loadDay(*m_selectedDay);
}

void DailyExamsCubit::close()
{
    if (isClosed())
        return;
    qDebug().noquote() << u"🔄 [DailyExamsCubit] close: إلغاء اشتراك Realtime."_s;
    // Disconnected before dispose, so nothing the service emits while stopping reaches
    // reloadSelectedDay. Cubit::close runs last, so the destructor's second call finds isClosed
    // true.
    disconnect(m_realtimeConnection);
    m_realtime->dispose();
    Cubit::close();
}
