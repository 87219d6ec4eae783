/*
 * Gathers the whole database surface behind one class, so callers and data-access objects need
 * only LocalDatabase: typed reads and writes go to TableAccess, and raw SQL, transactions, change
 * notices and the connection's life go to DatabaseSession. The data-access types are only declared
 * here, so this header pulls in none of their headers; their destruction happens in the source
 * file, where they are complete.
 */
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
#include "database/database_session.h"
#include "database/query.h"
#include "database/schema_upgrade.h"
#include "database/table_access.h"
#include "database/table_change_hub.h"
#include "database/tables.h"
#include "database/watched_query.h"

class ProfilesDao;
class ExamsDao;
class CollegesHallsDao;
class CoursesDao;
class ExamTypesDao;

// The process-wide database object: a thin facade over its session (the lazily opened
// connection, brought to the schema by SchemaUpgrade on the first statement), its typed table
// access and the five data-access objects it hands out. Single-threaded.
class LocalDatabase {
public:
    // Fixed at compile time from SchemaUpgrade, the latest version it knows.
    static constexpr int schemaVersion = SchemaUpgrade::latestVersion();

    explicit LocalDatabase(std::unique_ptr<DatabaseConnection> connection);
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    // Data-access objects, made on first use.
    [[nodiscard]] ProfilesDao& profilesDao();
    [[nodiscard]] ExamsDao& examsDao();
    [[nodiscard]] CollegesHallsDao& collegesHallsDao();
    [[nodiscard]] CoursesDao& coursesDao();
    [[nodiscard]] ExamTypesDao& examTypesDao();

    // Table descriptors and typed access (TableAccess).
    [[nodiscard]] const LocalCollegesTable& colleges() const { return m_tables.colleges(); }
    [[nodiscard]] const LocalCoursesTable& courses() const { return m_tables.courses(); }
    [[nodiscard]] const LocalExamTypesTable& examTypes() const { return m_tables.examTypes(); }
    [[nodiscard]] const LocalProfilesTable& profiles() const { return m_tables.profiles(); }
    [[nodiscard]] const LocalExamsTable& exams() const { return m_tables.exams(); }
    [[nodiscard]] const LocalHallsTable& halls() const { return m_tables.halls(); }
    [[nodiscard]] const LocalHallSectionsTable& hallSections() const { return m_tables.hallSections(); }
    [[nodiscard]] const LocalSeatAllocationsTable& seatAllocations() const { return m_tables.seatAllocations(); }
    // The descriptors point into m_tables, so they are valid only while this object lives.
    [[nodiscard]] std::vector<const TableDescriptor*> allTables() const { return m_tables.allTables(); }

    // Gives a query builder for the table; ProfilesDao reads its rows with get or getSingleOrNull.
    template <class T> [[nodiscard]] SelectQuery<T> select(const T& table) { return m_tables.select(table); }
    [[nodiscard]] JoinedSelect selectJoined(const TableDescriptor& table) { return m_tables.selectJoined(table); }
    template <class T> qint64 insert(const T& table, const typename T::Companion& valueSet)
    {
        return m_tables.insert(table, valueSet);
    }
    // Writes a whole row as given, so every column of the stored row takes the given row's value.
    template <class T> bool replace(const T& table, const typename T::Row& row) { return m_tables.replace(table, row); }
    template <class T> qint64 update(const T& table, const typename T::Companion& valueSet, const Filter& where)
    {
        return m_tables.update(table, valueSet, where);
    }
    qint64 deleteWhere(const TableDescriptor& table, const Filter& where) { return m_tables.deleteWhere(table, where); }
    template <class F> void batch(F&& build) { m_tables.batch(std::forward<F>(build)); }

    // Raw SQL, transactions and the change hub (DatabaseSession).
    std::vector<QueryRow> customSelect(const QString& sql, const QVariantList& arguments = {})
    {
        return m_session.customSelect(sql, arguments);
    }
    void customStatement(const QString& sql, const QVariantList& arguments = {})
    {
        m_session.customStatement(sql, arguments);
    }
    // Raw SQL names its changed tables only through updatedTables, which the session receives with
    // the statement.
    qint64 customUpdate(const QString& sql, const QVariantList& arguments, const QSet<QString>& updatedTables)
    {
        return m_session.customUpdate(sql, arguments, updatedTables);
    }
    // Calls onRow once per result row with the statement itself, so rows are read in place instead
    // of being copied into a vector as customSelect does.
    void forEachRow(const QString& sql, const QVariantList& arguments,
                    const std::function<void(const SqliteStatement&)>& onRow)
    {
        m_session.forEachRow(sql, arguments, onRow);
    }
    // The return type is whatever body gives when called, and the session hands that value back.
    template <class F> auto transaction(F&& body) -> std::invoke_result_t<F&>
    {
        return m_session.transaction(std::forward<F>(body));
    }
    [[nodiscard]] bool inTransaction() const { return m_session.inTransaction(); }

    // A watched query over this object's own hub and this object (without a DatabaseHandle).
    template <class R>
    [[nodiscard]] WatchSubscription watch(WatchedQuery<R> query,
                                          std::type_identity_t<std::function<void(const R&)>> onRows,
                                          WatchErrorHandler onError = {})
    {
        // std::type_identity_t keeps R deduced from the query alone, so a lambda can be passed as
        // onRows; the getter gives this object each time the watch needs the database, and the hub
        // taken is the one current at this call.
        return makeWatch<R>(
            changeHub().get(), [this] { return this; }, std::move(query), std::move(onRows), std::move(onError));
    }
    [[nodiscard]] const std::shared_ptr<TableChangeHub>& changeHub() const { return m_session.changeHub(); }
    void setChangeHub(std::shared_ptr<TableChangeHub> hub) { m_session.setChangeHub(std::move(hub)); }

    void close() { m_session.close(); }
    [[nodiscard]] bool isClosed() const { return m_session.isClosed(); }
    [[nodiscard]] bool isOpen() const { return m_session.isOpen(); }
    [[nodiscard]] QString filePath() const { return m_session.filePath(); }
    void setStatementObserver(StatementObserver observer) { m_session.setStatementObserver(std::move(observer)); }
    [[nodiscard]] SqliteConnection& connection() { return m_session.connection(); }

private:
    // Declared before m_tables, so the session is built first and m_tables can take it in its
    // constructor; destruction runs the other way.
    DatabaseSession m_session;
    TableAccess m_tables;
    // Declared last, so the data-access objects are destroyed first, while the session and tables
    // they refer to still exist.
    std::unique_ptr<ProfilesDao> m_profilesDao;
    std::unique_ptr<ExamsDao> m_examsDao;
    std::unique_ptr<CollegesHallsDao> m_collegesHallsDao;
    std::unique_ptr<CoursesDao> m_coursesDao;
    std::unique_ptr<ExamTypesDao> m_examTypesDao;
};
