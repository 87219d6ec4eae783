/*
 * Runs a watched query's refresh whenever its tables change. The constructor subscribes to the hub
 * and queues a first run. Each hub event naming a watched table queues one more run unless one is
 * already pending. cancel stops further runs and deletes the watcher later.
 */
#include "database/watched_query.h"

#include <QMetaObject>

namespace detail {

QueryWatcher::QueryWatcher(TableChangeHub* hub, QSet<QString> tables, std::function<void()> refresh)
    : m_tables(std::move(tables)), m_refresh(std::move(refresh))
{
    if (hub)
        connect(hub, &TableChangeHub::tablesChanged, this, &QueryWatcher::onTablesChanged);
    schedule();
}

void QueryWatcher::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    disconnect();
    // Deleted later: a cancel may come from inside this watcher's own delivery.
    deleteLater();
}

void QueryWatcher::onTablesChanged(const QSet<QString>& tables)
{
    // Any overlap is enough: watching {exams} and told {exams, profiles}, it schedules a re-read.
    if (m_tables.intersects(tables))
        schedule();
}

void QueryWatcher::schedule()
{
    if (m_pending || m_cancelled)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &QueryWatcher::run, Qt::QueuedConnection);
}

void QueryWatcher::run()
{
    // Cleared before the refresh runs, so an event raised during m_refresh queues a fresh run
    // instead of being folded into this one.
    m_pending = false;
    if (m_cancelled)
        return;
    m_refresh();
}

} // namespace detail
