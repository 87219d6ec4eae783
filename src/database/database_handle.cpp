/*
 * Keeps the current LocalDatabase behind one change hub that survives swaps. The constructor and
 * swap attach each database to that hub, and databaseProvider gives watches a getter that reads
 * whichever database is current when it is called.
 */
#include "database/database_handle.h"

DatabaseHandle::DatabaseHandle(std::shared_ptr<LocalDatabase> database)
    : m_hub(std::make_shared<TableChangeHub>()), m_database(std::move(database))
{
    if (m_database)
        m_database->setChangeHub(m_hub);
}

LocalDatabase& DatabaseHandle::db() const
{
    if (!m_database)
        throw DatabaseClosedError();
    return *m_database;
}

void DatabaseHandle::swap(std::shared_ptr<LocalDatabase> database)
{
    if (database)
        database->setChangeHub(m_hub);
    // The old database is detached only when it differs from the new one, since swapping in the
    // same pointer would otherwise undo the attach just made.
    if (m_database && m_database != database)
        m_database->setChangeHub(nullptr);
    m_database = std::move(database);
    m_hub->announce(allTableNames());
}

std::function<LocalDatabase*()> DatabaseHandle::databaseProvider() const
{
    std::weak_ptr<const DatabaseHandle> weak = weak_from_this();
    if (weak.expired()) {
        // A handle not owned by a shared_ptr (tests on the stack): it must outlive its watches.
        const DatabaseHandle* self = this;
        return [self] { return self->m_database.get(); };
    }
    return [weak] {
        const auto handle = weak.lock();
        return handle ? handle->m_database.get() : nullptr;
    };
}
