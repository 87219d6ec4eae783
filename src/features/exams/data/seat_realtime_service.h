#pragma once

#include <memory>

#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QString>

class DatabaseHandle;

// Tells an exam state holder that exams or seat allocations changed, so it reloads or re-checks.
// Fed by the database's change hub (committed changes only), without reading any table: after
// start, one event at once (queued), then one per commit that touched a watched table; the commits
// before one event loop turn share one event. A holder that has just read the tables marks them
// seen, and the changes it read then give no event. One instance per state holder; never restarted
// after dispose.
class SeatRealtimeService : public QObject {
    Q_OBJECT
public:
    explicit SeatRealtimeService(std::shared_ptr<DatabaseHandle> database, QObject* parent = nullptr);
    ~SeatRealtimeService() override;

    void start();
    void dispose();
    // The holder has read the tables: the changes committed until now need no event.
    void markSeen() { m_unseen = false; }

signals:
    // Delivered on the event-loop turn after the commit.
    void seatsChanged();

private:
    void onTablesChanged(const QSet<QString>& tables);
    void markUnseen();
    void deliver();

    std::shared_ptr<DatabaseHandle> m_database;
    QMetaObject::Connection m_connection;
    bool m_started = false;
    bool m_disposed = false;
    bool m_unseen = false;
};
