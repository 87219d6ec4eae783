/*
 * Runs the statements of one SQLite connection opened on first use and keeps nested transactions
 * all or nothing. Every body statement goes through prepared, which refuses to write into a
 * transaction the engine has ended. m_transactionTables holds one set of written tables per level:
 * TransactionScope pushes a set on BEGIN or SAVEPOINT, a released savepoint merges its set into
 * its parent, and the outermost commit announces its set while a rollback drops it.
 */
#include "database/database_session.h"

#include <QStringList>

using namespace Qt::StringLiterals;

DatabaseSession::DatabaseSession(std::unique_ptr<DatabaseConnection> connection, Opening opening)
    : m_connection(std::move(connection)), m_opening(std::move(opening)), m_hub(std::make_shared<TableChangeHub>())
{
}

void DatabaseSession::setChangeHub(std::shared_ptr<TableChangeHub> hub)
{
    // A null hub puts a fresh private one in place, so a database detached from its handle still
    // announces, but to no shared listener.
    m_hub = hub ? std::move(hub) : std::make_shared<TableChangeHub>();
}

void DatabaseSession::close()
{
    // Clearing the levels makes a TransactionScope still alive after close skip its rollback.
    // Resetting m_sqlite ends the connection, and m_closed keeps ensureOpen from reopening it.
    m_closed = true;
    m_transactionTables.clear();
    m_transactionEnded = false;
    m_sqlite.reset();
}

SqliteConnection& DatabaseSession::connection()
{
    ensureOpen();
    return *m_sqlite;
}

StatementLease DatabaseSession::prepared(const QString& sql)
{
    SqliteConnection& connection = this->connection();
    // COMMIT and RELEASE also pass here through executeCached, so they throw TransactionEndedError
    // once the transaction has ended; only runControl's rollbacks skip this check.
    refuseInsideEndedTransaction(connection);
    return lease(connection, sql);
}

StatementLease DatabaseSession::lease(SqliteConnection& connection, const QString& sql)
{
    if (m_observer)
        m_observer(sql);
    return connection.cached(sql);
}

// SQLite rolls the whole transaction back by itself on a full disk or an I/O error and goes on
// in autocommit mode; a body that went on writing would have each write kept on its own.
void DatabaseSession::refuseInsideEndedTransaction(const SqliteConnection& connection)
{
    if (m_transactionTables.empty())
        return;
    // Inside a level, autocommit means SQLite has already rolled the transaction back. The flag
    // latches so the rest of the body keeps failing the same way.
    if (connection.inAutocommit())
        m_transactionEnded = true;
    if (m_transactionEnded)
        throw TransactionEndedError();
}

void DatabaseSession::runControl(const QString& sql)
{
    lease(*m_sqlite, sql)->run();
}

void DatabaseSession::ensureOpen()
{
    if (m_closed)
        throw DatabaseClosedError();
    if (m_sqlite)
        return;
    // m_sqlite is set only after Opening succeeds, so a refused file is dropped with the local
    // pointer and the next statement tries to open it again.
    std::unique_ptr<SqliteConnection> sqlite = m_connection->open();
    m_opening(*sqlite);
    m_sqlite = std::move(sqlite);
}

void DatabaseSession::executeCached(const QString& sql)
{
    StatementLease statement = prepared(sql);
    statement->run();
}

void DatabaseSession::noteWrite(const QString& table)
{
    // Inside a transaction the innermost level collects the table, so a savepoint that is rolled
    // back drops its tables along with its rows.
    if (m_transactionTables.empty())
        announce({table});
    else
        m_transactionTables.back().insert(table);
}

void DatabaseSession::announce(const QSet<QString>& tables)
{
    if (m_hub)
        m_hub->announce(tables);
}

void DatabaseSession::forEachRow(const QString& sql, const QVariantList& arguments,
                                 const std::function<void(const SqliteStatement&)>& onRow)
{
    StatementLease statement = prepared(sql);
    statement->bindAll(arguments);
    while (statement->step())
        onRow(*statement);
}

std::vector<QueryRow> DatabaseSession::customSelect(const QString& sql, const QVariantList& arguments)
{
    StatementLease statement = prepared(sql);
    statement->bindAll(arguments);
    std::vector<QueryRow> rows;
    std::shared_ptr<QStringList> names;
    while (statement->step()) {
        const int count = statement->columnCount();
        // Column names are read once, from the first row, and every QueryRow shares that list; an
        // empty result gives no rows and reads no names.
        if (!names) {
            auto list = std::make_shared<QStringList>();
            for (int i = 0; i < count; ++i)
                list->append(statement->columnName(i));
            names = std::move(list);
        }
        QVariantList values;
        values.reserve(count);
        for (int i = 0; i < count; ++i)
            values.append(statement->value(i));
        rows.emplace_back(names, std::move(values));
    }
    return rows;
}

void DatabaseSession::customStatement(const QString& sql, const QVariantList& arguments)
{
    StatementLease statement = prepared(sql);
    statement->bindAll(arguments);
    statement->run();
}

qint64 DatabaseSession::customUpdate(const QString& sql, const QVariantList& arguments,
                                     const QSet<QString>& updatedTables)
{
    // singleWrite gives a lone update its own transaction and commit check. Tables are noted only
    // when changes() is above zero, so an update that matched no row announces nothing.
    return singleWrite([&] {
        customStatement(sql, arguments);
        const qint64 count = m_sqlite->changes();
        if (count > 0) {
            for (const QString& table : updatedTables)
                noteWrite(table);
        }
        return count;
    });
}

DatabaseSession::TransactionScope::TransactionScope(DatabaseSession& session) : m_session(session)
{
    // depth is the number of levels already open: 0 begins the transaction; with one level open it
    // is 1, so the savepoint is s1, and commit and the destructor rebuild that name from size()
    // minus 1 after the push.
    const size_t depth = session.m_transactionTables.size();
    session.executeCached(depth == 0 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT s%1").arg(depth));
    session.m_transactionTables.emplace_back();
    if (depth == 0)
        m_changeCounterAtBegin = session.m_sqlite->storedChangeCounter();
}

void DatabaseSession::TransactionScope::commitOutermost()
{
    DatabaseSession& session = m_session;
    const auto finish = [&] {
        m_done = true;
        const QSet<QString> written = std::move(session.m_transactionTables.back());
        session.m_transactionTables.pop_back();
        session.announce(written);
    };
    try {
        // A failed COMMIT counts as stored only when storedDespite finds the change on disk; then
        // the tables are announced and SavedWithDiskError is thrown, otherwise the engine's error
        // propagates and the destructor rolls back.
        session.executeCached(QStringLiteral("COMMIT TRANSACTION"));
    } catch (const SqliteError& error) {
        if (!storedDespite())
            throw;
        finish();
        throw SavedWithDiskError(error);
    }
    finish();
}

bool DatabaseSession::TransactionScope::storedDespite() const
{
    SqliteConnection& connection = *m_session.m_sqlite;
    // A COMMIT refused for a lock leaves the transaction open: nothing is stored yet.
    if (!m_changeCounterAtBegin || !connection.inAutocommit())
        return false;
    try {
        // A read starts a read transaction, which rolls a hot journal back first; the counter is
        // read while it holds the file.
        const std::unique_ptr<SqliteStatement> read = connection.prepare(u"SELECT count(*) FROM sqlite_schema"_s);
        (void)read->step();
        const std::optional<quint32> counter = connection.storedChangeCounter();
        return counter && *counter != *m_changeCounterAtBegin;
    } catch (const SqliteError&) {
        // The file cannot even be read: whatever stays is the hot journal's to take back.
        return false;
    }
}

void DatabaseSession::TransactionScope::commit()
{
    DatabaseSession& session = m_session;
    const size_t depth = session.m_transactionTables.size() - 1;
    if (depth == 0) {
        commitOutermost();
    } else {
        session.executeCached(QStringLiteral("RELEASE s%1").arg(depth));
        m_done = true;
        QSet<QString> written = std::move(session.m_transactionTables.back());
        session.m_transactionTables.pop_back();
        // A released savepoint's tables join its parent's set, so they are announced only when the
        // outermost commit succeeds.
        session.m_transactionTables.back().unite(written);
    }
}

DatabaseSession::TransactionScope::~TransactionScope()
{
    if (m_done)
        return;
    DatabaseSession& session = m_session;
    // After close, or with no levels left, there is nothing to roll back.
    if (session.m_transactionTables.empty() || session.m_closed || !session.m_sqlite)
        return;
    const size_t depth = session.m_transactionTables.size() - 1;
    session.m_transactionTables.pop_back();
    // The body's own error is the one the caller must see, so failures here are not thrown.
    if (depth == 0) {
        session.m_transactionEnded = false;
        try {
            session.runControl(u"ROLLBACK TRANSACTION"_s);
        } catch (const SqliteError&) {
            // The engine has rolled it back already.
        }
        return;
    }
    // Once the transaction has ended, the savepoint is not undone here; the outermost scope's
    // ROLLBACK TRANSACTION ends everything.
    if (session.m_transactionEnded)
        return;
    try {
        // ROLLBACK TO keeps the savepoint open, so RELEASE removes it before the parent level
        // continues.
        session.runControl(u"ROLLBACK TO s%1"_s.arg(depth));
        session.runControl(u"RELEASE s%1"_s.arg(depth));
    } catch (const SqliteError&) {
        // What the savepoint held cannot be taken back alone: the whole transaction fails.
        session.m_transactionEnded = true;
    }
}
