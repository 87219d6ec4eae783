#pragma once

#include <memory>

#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QString>

class DatabaseHandle;

// Tells an exam state holder that exams or seat allocations changed, so it reloads or re-checks.
// Fed by the database's change hub (committed changes only), without reading any table: after
// start, one event per watched table at once (queued), then one per watched table that each commit
// touched. One instance per state holder; never restarted after dispose.
class SeatRealtimeService : public QObject {
    Q_OBJECT
public:
    explicit SeatRealtimeService(std::shared_ptr<DatabaseHandle> database, QObject* parent = nullptr);
    ~SeatRealtimeService() override;

    void start();
    void dispose();

signals:
    // Delivered on the event-loop turn after the commit.
    void seatsChanged();

private:
    void onTablesChanged(const QSet<QString>& tables);
    void announce(const QString& table);

    std::shared_ptr<DatabaseHandle> m_database;
    QMetaObject::Connection m_connection;
    bool m_started = false;
    bool m_disposed = false;
};
