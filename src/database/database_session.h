#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <QSet>
#include <QString>
#include <QVariantList>

#include "database/database_errors.h"
#include "database/database_file.h"
#include "database/query.h"
#include "database/sqlite_connection.h"
#include "database/table_change_hub.h"

// Sees the text of every statement sent, opening included (tests and diagnostics).
using StatementObserver = std::function<void(const QString&)>;

// The one SQLite connection of a database, opened on its first statement, with its cached
// prepared statements, raw SQL, transactions and the announcement of committed writes.
// Single-threaded.
class DatabaseSession {
public:
    // Brings a freshly opened connection to the program's schema; throws to refuse the file.
    using Opening = std::function<void(SqliteConnection&)>;

    DatabaseSession(std::unique_ptr<DatabaseConnection> connection, Opening opening);
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    // The open connection (opening it when needed); for code that runs its own statements.
    [[nodiscard]] SqliteConnection& connection();
    // A cached prepared statement for the SQL text, reset when the lease ends.
    [[nodiscard]] StatementLease prepared(const QString& sql);
    // Records a write to a table: announced at once outside a transaction, at the commit inside.
    void noteWrite(const QString& table);

    // Raw SQL with positional bound arguments.
    std::vector<QueryRow> customSelect(const QString& sql, const QVariantList& arguments = {});
    void customStatement(const QString& sql, const QVariantList& arguments = {});
    // A raw write that announces the given tables when it changed a row; gives the count.
    qint64 customUpdate(const QString& sql, const QVariantList& arguments, const QSet<QString>& updatedTables);
    // Steps a raw read, handing each result row to the callback while it is current: the fastest
    // read, for engines that read many rows.
    void forEachRow(const QString& sql, const QVariantList& arguments,
                    const std::function<void(const SqliteStatement&)>& onRow);

    // Runs the body between "BEGIN IMMEDIATE" and "COMMIT TRANSACTION" (inside a running one:
    // "SAVEPOINT sN" and "RELEASE sN"); when it throws, "ROLLBACK TRANSACTION" (or "ROLLBACK TO sN")
    // runs and the body's exception goes on unchanged. Gives the body's result. The tables written
    // are announced once after the outermost commit, never after a rollback. All or nothing also
    // when SQLite ends the transaction by itself (a full disk, an I/O error) or a savepoint cannot
    // be undone: every later statement of the body and its commit fail with TransactionEndedError.
    // A commit that the engine reports as failed after its change reached the disk (the folder
    // sync after the journal's deletion) is announced as any commit and throws SavedWithDiskError.
    template <class F> auto transaction(F&& body) -> std::invoke_result_t<F&>
    {
        TransactionScope scope(*this);
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            body();
            scope.commit();
        } else {
            auto result = body();
            scope.commit();
            return result;
        }
    }
    [[nodiscard]] bool inTransaction() const { return !m_transactionTables.empty(); }
    // Runs one write in a transaction of its own when none is open. In the engine's implicit
    // transaction a commit that failed after its change reached the disk would be told as a failed
    // write; here it is checked as any commit (SavedWithDiskError).
    template <class F> auto singleWrite(F&& body) -> std::invoke_result_t<F&>
    {
        if (inTransaction())
            return body();
        return transaction(std::forward<F>(body));
    }

    // The hub commits are announced to; a DatabaseHandle puts its own in place.
    [[nodiscard]] const std::shared_ptr<TableChangeHub>& changeHub() const { return m_hub; }
    void setChangeHub(std::shared_ptr<TableChangeHub> hub);

    // Ends the connection; every later statement fails with DatabaseClosedError.
    void close();
    [[nodiscard]] bool isClosed() const { return m_closed; }
    [[nodiscard]] bool isOpen() const { return m_sqlite != nullptr; }
    // The file of the connection (after opening).
    [[nodiscard]] QString filePath() const { return m_connection ? m_connection->filePath() : QString(); }

    void setStatementObserver(StatementObserver observer) { m_observer = std::move(observer); }
    [[nodiscard]] const StatementObserver& statementObserver() const { return m_observer; }

private:
    class TransactionScope {
    public:
        explicit TransactionScope(DatabaseSession& session);
        ~TransactionScope();
        TransactionScope(const TransactionScope&) = delete;
        TransactionScope& operator=(const TransactionScope&) = delete;
        void commit();

    private:
        void commitOutermost();
        // Whether the failed COMMIT's change is on disk all the same: the engine has ended the
        // transaction and the file's change counter, read back once any hot journal is rolled
        // back, is no longer the one the transaction began on.
        [[nodiscard]] bool storedDespite() const;

        DatabaseSession& m_session;
        bool m_done = false;
        std::optional<quint32> m_changeCounterAtBegin;
    };

    void ensureOpen();
    [[nodiscard]] StatementLease lease(SqliteConnection& connection, const QString& sql);
    void refuseInsideEndedTransaction(const SqliteConnection& connection);
    // Begin, commit and undo; never refused, so a failed transaction can still be ended.
    void runControl(const QString& sql);
    void executeCached(const QString& sql);
    void announce(const QSet<QString>& tables);

    std::unique_ptr<DatabaseConnection> m_connection;
    Opening m_opening;
    std::unique_ptr<SqliteConnection> m_sqlite;
    bool m_closed = false;
    std::shared_ptr<TableChangeHub> m_hub;
    StatementObserver m_observer;
    // One set of written tables per open transaction level (outermost first).
    std::vector<QSet<QString>> m_transactionTables;
    // The engine ended the open transaction, or one of its savepoints could not be undone: every
    // later statement of its body fails, and so does its commit.
    bool m_transactionEnded = false;
};
