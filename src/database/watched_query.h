#pragma once

#include <exception>
#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include "database/table_change_hub.h"

class LocalDatabase;

// A query that can be watched: the tables it reads and how to read it from a database.
template <class R> struct WatchedQuery {
    QSet<QString> tables;
    std::function<R(LocalDatabase&)> read;
};

using WatchErrorHandler = std::function<void(const std::exception&)>;

namespace detail {

// Re-reads (queued, on the next event-loop turn) after subscribing and after every hub event that
// names one of its tables; several events before the re-read give one re-read.
class QueryWatcher : public QObject {
    Q_OBJECT
public:
    QueryWatcher(TableChangeHub* hub, QSet<QString> tables, std::function<void()> refresh);

    void cancel();

private:
    void onTablesChanged(const QSet<QString>& tables);
    void schedule();
    void run();

    QSet<QString> m_tables;
    std::function<void()> m_refresh;
    bool m_pending = false;
    bool m_cancelled = false;
};

} // namespace detail

// The live subscription of a watched query; it stops when cancelled or destroyed.
class WatchSubscription {
public:
    WatchSubscription() = default;
    explicit WatchSubscription(detail::QueryWatcher* watcher) : m_watcher(watcher) {}
    ~WatchSubscription() { cancel(); }
    WatchSubscription(WatchSubscription&& other) noexcept : m_watcher(other.m_watcher) { other.m_watcher = nullptr; }
    WatchSubscription& operator=(WatchSubscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_watcher = other.m_watcher;
            other.m_watcher = nullptr;
        }
        return *this;
    }
    WatchSubscription(const WatchSubscription&) = delete;
    WatchSubscription& operator=(const WatchSubscription&) = delete;

    [[nodiscard]] bool isActive() const { return !m_watcher.isNull(); }
    void cancel()
    {
        if (m_watcher)
            m_watcher->cancel();
        m_watcher = nullptr;
    }

private:
    QPointer<detail::QueryWatcher> m_watcher;
};

// Builds a subscription: `database` gives the database to read at each re-read (the handle's
// current one), so a watch keeps working across a swap.
template <class R>
WatchSubscription makeWatch(TableChangeHub* hub, std::function<LocalDatabase*()> database, WatchedQuery<R> query,
                            std::function<void(const R&)> onRows, WatchErrorHandler onError)
{
    auto refresh = [database = std::move(database), read = std::move(query.read), onRows = std::move(onRows),
                    onError = std::move(onError)]() {
        try {
            LocalDatabase* db = database();
            if (!db)
                throw std::runtime_error("No database is open");
            R rows = read(*db);
            onRows(rows);
        } catch (const std::exception& error) {
            if (onError)
                onError(error);
        }
    };
    return WatchSubscription(new detail::QueryWatcher(hub, std::move(query.tables), std::move(refresh)));
}
