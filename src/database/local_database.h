#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>

#include "database/database_errors.h"
#include "database/database_file.h"
#include "database/query.h"
#include "database/sqlite_connection.h"
#include "database/table_change_hub.h"
#include "database/tables.h"
#include "database/watched_query.h"

class LocalDatabase;
class ProfilesDao;
class ExamsDao;
class CollegesHallsDao;
class CoursesDao;
class ExamTypesDao;

// A typed select over one table: filter (AND of comparisons), ordering terms, limit.
template <class T> class SelectQuery {
public:
    using Row = typename T::Row;

    SelectQuery(LocalDatabase& database, const T& table) : m_database(database), m_table(table) {}

    SelectQuery& where(const Filter& filter)
    {
        m_filter &= filter;
        return *this;
    }
    SelectQuery& orderBy(std::vector<OrderingTerm> terms)
    {
        m_order.insert(m_order.end(), terms.begin(), terms.end());
        return *this;
    }
    SelectQuery& limit(qint64 count, std::optional<qint64> offset = std::nullopt)
    {
        m_limit = count;
        m_offset = offset;
        return *this;
    }

    // All matching rows, in the order of the terms (the engine's order without any).
    [[nodiscard]] std::vector<Row> get() const;
    // None, the one row, or TooManyElementsError for more than one.
    [[nodiscard]] std::optional<Row> getSingleOrNull() const;

private:
    LocalDatabase& m_database;
    const T& m_table;
    Filter m_filter;
    std::vector<OrderingTerm> m_order;
    std::optional<qint64> m_limit;
    std::optional<qint64> m_offset;
};

// A typed select with left outer joins; each result reads each table's row by its prefix.
class JoinedSelect {
public:
    JoinedSelect(LocalDatabase& database, const TableDescriptor& table) : m_database(database), m_table(table) {}

    // LEFT OUTER JOIN table ON table.tableColumn = otherColumn.
    JoinedSelect& leftOuterJoin(const TableDescriptor& table, const ColumnDescriptor& tableColumn,
                                const ColumnDescriptor& otherColumn)
    {
        m_joins.push_back({&table, &tableColumn, &otherColumn});
        return *this;
    }
    JoinedSelect& where(const Filter& filter)
    {
        m_filter &= filter;
        return *this;
    }
    JoinedSelect& orderBy(std::vector<OrderingTerm> terms)
    {
        m_order.insert(m_order.end(), terms.begin(), terms.end());
        return *this;
    }

    [[nodiscard]] std::vector<TypedResult> get() const;

private:
    LocalDatabase& m_database;
    const TableDescriptor& m_table;
    std::vector<JoinClause> m_joins;
    Filter m_filter;
    std::vector<OrderingTerm> m_order;
};

// The inserts of a batch, each checked when it is listed.
class Batch {
public:
    struct Step {
        const TableDescriptor* table;
        ColumnSet columns;
    };

    template <class T> void insert(const T& table, const typename T::Companion& valueSet)
    {
        table.checkValueSet(valueSet, true).raiseIfInvalid(valueSet);
        m_steps.push_back({&table, valueSet.columnSet()});
    }
    template <class T> void insertAll(const T& table, const std::vector<typename T::Companion>& valueSets)
    {
        for (const auto& valueSet : valueSets)
            insert(table, valueSet);
    }
    [[nodiscard]] const std::vector<Step>& steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

// The process-wide database object: the eight table descriptors, the five data-access objects and
// the operations of the mapping layer over one lazily opened SQLite connection. Single-threaded.
//
// Opening (inside the first statement): refuse a directory, a file that is not an SQLite
// database, a foreign database and a schema version above 2, each with DatabaseOpenError and the
// file unchanged, and a file that another program keeps locked with DatabaseInUseError; then
// PRAGMA foreign_keys = ON and, in one transaction, create the tables (version 0), add
// exams.extra_seats where missing (versions 0 and 1), the indexes (IF NOT EXISTS) and
// user_version = 2.
class LocalDatabase {
public:
    static constexpr int schemaVersion = 2;

    explicit LocalDatabase(std::unique_ptr<DatabaseConnection> connection);
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    // Table descriptors, made on first use, one per table for the object's life.
    [[nodiscard]] const LocalCollegesTable& colleges() const;
    [[nodiscard]] const LocalCoursesTable& courses() const;
    [[nodiscard]] const LocalExamTypesTable& examTypes() const;
    [[nodiscard]] const LocalProfilesTable& profiles() const;
    [[nodiscard]] const LocalExamsTable& exams() const;
    [[nodiscard]] const LocalHallsTable& halls() const;
    [[nodiscard]] const LocalHallSectionsTable& hallSections() const;
    [[nodiscard]] const LocalSeatAllocationsTable& seatAllocations() const;
    // The eight descriptors in creation order.
    [[nodiscard]] std::vector<const TableDescriptor*> allTables() const;

    // Data-access objects, made on first use.
    [[nodiscard]] ProfilesDao& profilesDao();
    [[nodiscard]] ExamsDao& examsDao();
    [[nodiscard]] CollegesHallsDao& collegesHallsDao();
    [[nodiscard]] CoursesDao& coursesDao();
    [[nodiscard]] ExamTypesDao& examTypesDao();

    // Typed reads.
    template <class T> [[nodiscard]] SelectQuery<T> select(const T& table) { return SelectQuery<T>(*this, table); }
    [[nodiscard]] JoinedSelect selectJoined(const TableDescriptor& table) { return JoinedSelect(*this, table); }

    // Checked insert (forInsert = true); absent columns take their defaults. Gives the rowid.
    template <class T> qint64 insert(const T& table, const typename T::Companion& valueSet)
    {
        table.checkValueSet(valueSet, true).raiseIfInvalid(valueSet);
        return insertColumns(table, valueSet.columnSet());
    }
    // Checked replace of the stored row with the row's id: every column but id, nulls as NULL.
    // True when a row changed.
    template <class T> bool replace(const T& table, const typename T::Row& row)
    {
        table.checkValueSet(row, true).raiseIfInvalid(row);
        return replaceColumns(table, row.columnSet(false));
    }
    // Checked partial update (forInsert = false) of the rows the filter selects; a value set with
    // no present column runs nothing and gives 0. Gives the count.
    template <class T> qint64 update(const T& table, const typename T::Companion& valueSet, const Filter& where)
    {
        table.checkValueSet(valueSet, false).raiseIfInvalid(valueSet);
        return updateColumns(table, valueSet.columnSet(), where);
    }
    // Deletes the rows the filter selects (every row for an empty filter); gives the count.
    qint64 deleteWhere(const TableDescriptor& table, const Filter& where);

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
    // Lists inserts (each checked as it is listed), then runs them in one transaction (the
    // enclosing one when there is one).
    template <class F> void batch(F&& build)
    {
        Batch steps;
        build(steps);
        transaction([&] {
            for (const Batch::Step& step : steps.steps())
                insertColumns(*step.table, step.columns);
        });
    }
    [[nodiscard]] bool inTransaction() const { return !m_transactionTables.empty(); }

    // A watched query over this object's own hub and this object (without a DatabaseHandle).
    template <class R>
    [[nodiscard]] WatchSubscription watch(WatchedQuery<R> query,
                                          std::type_identity_t<std::function<void(const R&)>> onRows,
                                          WatchErrorHandler onError = {})
    {
        return makeWatch<R>(
            m_hub.get(), [this] { return this; }, std::move(query), std::move(onRows), std::move(onError));
    }

    // The hub this object announces its commits to; a DatabaseHandle puts its own in place.
    [[nodiscard]] const std::shared_ptr<TableChangeHub>& changeHub() const { return m_hub; }
    void setChangeHub(std::shared_ptr<TableChangeHub> hub);

    // Ends the connection; every later statement fails with DatabaseClosedError.
    void close();
    [[nodiscard]] bool isClosed() const { return m_closed; }
    [[nodiscard]] bool isOpen() const { return m_sqlite != nullptr; }
    // The file of the connection (after opening).
    [[nodiscard]] QString filePath() const { return m_connection ? m_connection->filePath() : QString(); }

    // Sees the text of every statement sent, opening included (tests and diagnostics).
    void setStatementObserver(std::function<void(const QString&)> observer) { m_observer = std::move(observer); }

    // The open connection (opening it when needed); for code that runs its own statements.
    [[nodiscard]] SqliteConnection& connection();
    // A cached prepared statement for the SQL text, reset when the lease ends.
    [[nodiscard]] StatementLease prepared(const QString& sql);
    // Records a write to a table: announced at once outside a transaction, at the commit inside.
    void noteWrite(const QString& table);

    qint64 insertColumns(const TableDescriptor& table, const ColumnSet& columns);
    bool replaceColumns(const TableDescriptor& table, const ColumnSet& columns);
    qint64 updateColumns(const TableDescriptor& table, const ColumnSet& columns, const Filter& where);

private:
    class TransactionScope {
    public:
        explicit TransactionScope(LocalDatabase& database);
        ~TransactionScope();
        TransactionScope(const TransactionScope&) = delete;
        TransactionScope& operator=(const TransactionScope&) = delete;
        void commit();

    private:
        LocalDatabase& m_database;
        bool m_done = false;
    };

    void ensureOpen();
    void runOpening(SqliteConnection& connection);
    void refuseForeignFile(const QString& path, qint64 version, const QSet<QString>& existing) const;
    void addExtraSeatsWhereMissing(SqliteConnection& connection);
    void rollBackOpening(SqliteConnection& connection);
    [[nodiscard]] StatementLease lease(SqliteConnection& connection, const QString& sql);
    void refuseInsideEndedTransaction(const SqliteConnection& connection);
    // Begin, commit and undo; never refused, so a failed transaction can still be ended.
    void runControl(const QString& sql);
    void execute(SqliteConnection& connection, const QString& sql);
    void executeCached(const QString& sql);
    void announce(const QSet<QString>& tables);

    std::unique_ptr<DatabaseConnection> m_connection;
    std::unique_ptr<SqliteConnection> m_sqlite;
    bool m_closed = false;
    std::shared_ptr<TableChangeHub> m_hub;
    std::function<void(const QString&)> m_observer;
    // One set of written tables per open transaction level (outermost first).
    std::vector<QSet<QString>> m_transactionTables;
    // The engine ended the open transaction, or one of its savepoints could not be undone: every
    // later statement of its body fails, and so does its commit.
    bool m_transactionEnded = false;
    QHash<QString, QString> m_sqlCache;

    mutable std::unique_ptr<LocalCollegesTable> m_colleges;
    mutable std::unique_ptr<LocalCoursesTable> m_courses;
    mutable std::unique_ptr<LocalExamTypesTable> m_examTypes;
    mutable std::unique_ptr<LocalProfilesTable> m_profiles;
    mutable std::unique_ptr<LocalExamsTable> m_exams;
    mutable std::unique_ptr<LocalHallsTable> m_halls;
    mutable std::unique_ptr<LocalHallSectionsTable> m_hallSections;
    mutable std::unique_ptr<LocalSeatAllocationsTable> m_seatAllocations;
    std::unique_ptr<ProfilesDao> m_profilesDao;
    std::unique_ptr<ExamsDao> m_examsDao;
    std::unique_ptr<CollegesHallsDao> m_collegesHallsDao;
    std::unique_ptr<CoursesDao> m_coursesDao;
    std::unique_ptr<ExamTypesDao> m_examTypesDao;

    template <class T> friend class SelectQuery;
    friend class JoinedSelect;
};

namespace detail {
// "SELECT "t"."a", "t"."b" FROM "t" WHERE ... ORDER BY ... LIMIT ? OFFSET ?" and its arguments.
QString selectSql(const TableDescriptor& table, const Filter& filter, const std::vector<OrderingTerm>& order,
                  std::optional<qint64> limit, std::optional<qint64> offset, QVariantList& arguments);
} // namespace detail

template <class T> std::vector<typename T::Row> SelectQuery<T>::get() const
{
    QVariantList arguments;
    const QString sql = detail::selectSql(m_table, m_filter, m_order, m_limit, m_offset, arguments);
    std::vector<Row> rows;
    m_database.forEachRow(sql, arguments,
                          [&](const SqliteStatement& statement) { rows.push_back(m_table.readRow(statement, 0)); });
    return rows;
}

template <class T> std::optional<typename T::Row> SelectQuery<T>::getSingleOrNull() const
{
    std::vector<Row> rows = get();
    if (rows.empty())
        return std::nullopt;
    if (rows.size() > 1)
        throw TooManyElementsError();
    return std::move(rows.front());
}
