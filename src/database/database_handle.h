#pragma once

#include <functional>
#include <memory>

#include <QSet>
#include <QString>

#include "database/local_database.h"
#include "database/table_change_hub.h"
#include "database/watched_query.h"

// The one shared way to the current LocalDatabase (held as std::shared_ptr<DatabaseHandle> by
// every data source, engine and service): a restore swaps the database under it, and everything
// that goes through db() works on the new one. The change hub belongs to the handle and outlives
// swaps.
class DatabaseHandle : public std::enable_shared_from_this<DatabaseHandle> {
public:
    explicit DatabaseHandle(std::shared_ptr<LocalDatabase> database);
    DatabaseHandle(const DatabaseHandle&) = delete;
    DatabaseHandle& operator=(const DatabaseHandle&) = delete;

    // The current database; DatabaseClosedError when there is none.
    [[nodiscard]] LocalDatabase& db() const;
    [[nodiscard]] std::shared_ptr<LocalDatabase> database() const { return m_database; }
    // Puts the new database in place (attached to this hub) and announces every table. The old
    // one is not closed here; the restore closes it before it replaces the file.
    void swap(std::shared_ptr<LocalDatabase> database);

    [[nodiscard]] TableChangeHub& hub() const { return *m_hub; }

    // Reads the query through this handle and delivers it (queued) once after subscribing and
    // again after each hub event that names one of its tables; errors of a read go to onError.
    template <class R>
    [[nodiscard]] WatchSubscription watch(WatchedQuery<R> query,
                                          std::type_identity_t<std::function<void(const R&)>> onRows,
                                          WatchErrorHandler onError = {})
    {
        return makeWatch<R>(m_hub.get(), databaseProvider(), std::move(query), std::move(onRows), std::move(onError));
    }
    template <class R>
    [[nodiscard]] WatchSubscription watch(QSet<QString> tables, std::function<R(LocalDatabase&)> reader,
                                          std::type_identity_t<std::function<void(const R&)>> onRows,
                                          WatchErrorHandler onError = {})
    {
        return watch<R>(WatchedQuery<R>{std::move(tables), std::move(reader)}, std::move(onRows), std::move(onError));
    }

private:
    [[nodiscard]] std::function<LocalDatabase*()> databaseProvider() const;

    std::shared_ptr<TableChangeHub> m_hub;
    std::shared_ptr<LocalDatabase> m_database;
};
