#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QHash>
#include <QString>
#include <QVariantList>

#include "database/database_session.h"
#include "database/query.h"
#include "database/read_times.h"
#include "database/tables.h"

// A typed select over one table: filter (AND of comparisons), ordering terms, limit.
template <class T> class SelectQuery {
public:
    using Row = typename T::Row;

    SelectQuery(DatabaseSession& session, const T& table) : m_session(session), m_table(table) {}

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
    DatabaseSession& m_session;
    const T& m_table;
    Filter m_filter;
    std::vector<OrderingTerm> m_order;
    std::optional<qint64> m_limit;
    std::optional<qint64> m_offset;
};

// A typed select with left outer joins; each result reads each table's row by its prefix.
class JoinedSelect {
public:
    JoinedSelect(DatabaseSession& session, const TableDescriptor& table) : m_session(session), m_table(table) {}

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
    DatabaseSession& m_session;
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

// Typed access to the eight tables over one session: their descriptors (made on first use, one
// per table for the owner's life) and the checked selects, inserts, replaces, updates and deletes.
// A write outside a transaction runs in one of its own, so its commit is checked as any other.
class TableAccess {
public:
    // `owner` is the database the descriptors say they belong to.
    TableAccess(const LocalDatabase* owner, DatabaseSession& session);
    ~TableAccess();
    TableAccess(const TableAccess&) = delete;
    TableAccess& operator=(const TableAccess&) = delete;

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

    template <class T> [[nodiscard]] SelectQuery<T> select(const T& table) { return SelectQuery<T>(m_session, table); }
    [[nodiscard]] JoinedSelect selectJoined(const TableDescriptor& table) { return JoinedSelect(m_session, table); }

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

    // Lists inserts (each checked as it is listed), then runs them in one transaction (the
    // enclosing one when there is one).
    template <class F> void batch(F&& build)
    {
        Batch steps;
        build(steps);
        m_session.transaction([&] {
            for (const Batch::Step& step : steps.steps())
                insertColumns(*step.table, step.columns);
        });
    }

    qint64 insertColumns(const TableDescriptor& table, const ColumnSet& columns);
    bool replaceColumns(const TableDescriptor& table, const ColumnSet& columns);
    qint64 updateColumns(const TableDescriptor& table, const ColumnSet& columns, const Filter& where);

private:
    // The statement text of each table's insert, per set of present columns.
    [[nodiscard]] const QString& insertSql(const TableDescriptor& table, const ColumnSet& columns);
    [[nodiscard]] qint64 runCountingWrites(const TableDescriptor& table, const QString& sql,
                                           const QVariantList& values);

    const LocalDatabase* m_owner;
    DatabaseSession& m_session;
    QHash<QString, QString> m_insertSql;

    mutable std::unique_ptr<LocalCollegesTable> m_colleges;
    mutable std::unique_ptr<LocalCoursesTable> m_courses;
    mutable std::unique_ptr<LocalExamTypesTable> m_examTypes;
    mutable std::unique_ptr<LocalProfilesTable> m_profiles;
    mutable std::unique_ptr<LocalExamsTable> m_exams;
    mutable std::unique_ptr<LocalHallsTable> m_halls;
    mutable std::unique_ptr<LocalHallSectionsTable> m_hallSections;
    mutable std::unique_ptr<LocalSeatAllocationsTable> m_seatAllocations;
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
    ReadTimes times;
    m_session.forEachRow(sql, arguments, [&](const SqliteStatement& statement) {
        rows.push_back(m_table.readRow(statement, 0, times));
    });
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
