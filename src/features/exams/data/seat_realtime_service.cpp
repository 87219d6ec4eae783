#include "features/exams/data/seat_realtime_service.h"

#include <QDebug>

#include "database/database_handle.h"

namespace {

const QString examsTable = QStringLiteral("exams");
const QString allocationsTable = QStringLiteral("seat_allocations");

} // namespace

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
    if (m_started || m_disposed)
        return;
    m_started = true;
    qDebug() << "📡 [SeatRealtimeService] بدء الاستماع لتغييرات المقاعد محلياً...";
    m_connection = connect(&m_database->hub(), &TableChangeHub::tablesChanged, this,
                           &SeatRealtimeService::onTablesChanged, Qt::QueuedConnection);
    // A listener hears each table once at the start, as a first read would.
    for (const QString& table : {examsTable, allocationsTable})
        QMetaObject::invokeMethod(
            this, [this, table] { announce(table); }, Qt::QueuedConnection);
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
    for (const QString& table : {examsTable, allocationsTable}) {
        if (tables.contains(table))
            announce(table);
    }
}

void SeatRealtimeService::announce(const QString& table)
{
    if (m_disposed)
        return;
    qDebug() << (table == examsTable ? "📡 [SeatRealtimeService] تغيير في جدول الامتحانات محلياً"
                                     : "📡 [SeatRealtimeService] تغيير في جدول تسكينات المقاعد محلياً");
    emit seatsChanged();
}
