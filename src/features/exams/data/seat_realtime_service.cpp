/*
 * Turns change-hub notifications into at most one queued seatsChanged per event loop turn.
 * markUnseen sets a pending flag and queues deliver only when the flag was clear. deliver clears
 * the flag and emits, unless the service is disposed or markSeen has already cleared the flag.
 * start connects once, dispose disconnects once, and the destructor disposes.
 */
#include "features/exams/data/seat_realtime_service.h"

#include <utility>

#include <QDebug>

#include "database/database_handle.h"
#include "database/tables.h"

SeatRealtimeService::SeatRealtimeService(std::shared_ptr<DatabaseHandle> database, QObject* parent)
    : QObject(parent), m_database(std::move(database))
{
}

SeatRealtimeService::~SeatRealtimeService()
{
    dispose();
}

void SeatRealtimeService::start()
{
    // A second start, or a start after dispose, does nothing.
    if (m_started || m_disposed)
        return;
    m_started = true;
    qDebug() << "📡 [SeatRealtimeService] بدء الاستماع لتغييرات المقاعد محلياً...";
    m_connection =
        connect(&m_database->hub(), &TableChangeHub::tablesChanged, this, &SeatRealtimeService::onTablesChanged);
    // A listener hears the tables once at the start, as a first read would.
    markUnseen();
}

void SeatRealtimeService::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    qDebug() << "📡 [SeatRealtimeService] إيقاف الاستماع وتحرير الموارد.";
    disconnect(m_connection);
}

void SeatRealtimeService::onTablesChanged(const QSet<QString>& tables)
{
    // Only the exams and seat allocations tables count; any other table in the set is ignored.
    const bool exams = tables.contains(LocalExamsTable::staticTableName());
    const bool allocations = tables.contains(LocalSeatAllocationsTable::staticTableName());
    if (exams)
        qDebug() << "📡 [SeatRealtimeService] تغيير في جدول الامتحانات محلياً";
    if (allocations)
        qDebug() << "📡 [SeatRealtimeService] تغيير في جدول تسكينات المقاعد محلياً";
    if (exams || allocations)
        markUnseen();
}

// The event follows on the next event loop turn, after the commit's caller has finished.
void SeatRealtimeService::markUnseen()
{
    // A delivery is already queued while the flag is set: three commits in one turn queue one
    // deliver and give one event.
    if (std::exchange(m_unseen, true))
        return;
    QMetaObject::invokeMethod(this, &SeatRealtimeService::deliver, Qt::QueuedConnection);
}

void SeatRealtimeService::deliver()
{
    // A markSeen between queueing and delivery clears the flag, so the queued call then emits
    // nothing.
    if (m_disposed || !std::exchange(m_unseen, false))
        return;
    emit seatsChanged();
}
