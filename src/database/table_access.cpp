/*
 * Builds SQL from the table descriptors and runs it through the `DatabaseSession`. `selectSql` and
 * `JoinedSelect::get` compose SELECTs from a `Filter` and `OrderingTerm`s, binding every value as
 * a `?` argument. The insert, update and delete helpers run inside `singleWrite` and call
 * `noteWrite` only for a table they changed. `TableAccess` also owns the descriptors, made on
 * first use, and caches `INSERT` text by table and column mask.
 */
#include "database/table_access.h"

#include <QStringList>

namespace {

// Empty order gives an empty string; two terms give `" ORDER BY "`, the first term, `", "`, then
// the second.
QString orderSql(const std::vector<OrderingTerm>& order)
{
    QString text;
    for (const OrderingTerm& term : order) {
        text += text.isEmpty() ? QStringLiteral(" ORDER BY ") : QStringLiteral(", ");
        text += term.sql();
    }
    return text;
}

// Descriptors are made on first use and kept for the owner's life.
template <class T> const T& lazyTable(std::unique_ptr<T>& member, const LocalDatabase* owner)
{
    if (!member)
        member = std::make_unique<T>(owner);
    return *member;
}

} // namespace

// Arguments follow the `?` order: filter values, then limit, then offset. An offset is used only
// together with a limit. Example: one filter value, limit 10, offset 20 give `... WHERE ... LIMIT
// ? OFFSET ?` with `[value, 10, 20]`.
QString detail::selectSql(const TableDescriptor& table, const Filter& filter, const std::vector<OrderingTerm>& order,
                          std::optional<qint64> limit, std::optional<qint64> offset, QVariantList& arguments)
{
    QString sql = QStringLiteral("SELECT ") + table.selectColumnList() + QStringLiteral(" FROM ") + table.quotedName();
    if (!filter.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + filter.sql();
        filter.appendArguments(arguments);
    }
    sql += orderSql(order);
    if (limit) {
        sql += QStringLiteral(" LIMIT ?");
        arguments << *limit;
        if (offset) {
            sql += QStringLiteral(" OFFSET ?");
            arguments << *offset;
        }
    }
    return sql;
}

std::vector<TypedResult> JoinedSelect::get() const
{
    // The main table comes first, then each join in order, the same order the select list is built
    // in.
    std::vector<const TableDescriptor*> tables{&m_table};
    QString sql = QStringLiteral("SELECT ") + m_table.selectColumnList();
    for (const JoinClause& join : m_joins) {
        sql += QStringLiteral(", ") + join.table->selectColumnList();
        tables.push_back(join.table);
    }
    sql += QStringLiteral(" FROM ") + m_table.quotedName();
    for (const JoinClause& join : m_joins) {
        // `LEFT OUTER` keeps a main-table row even with no match; the joined columns then read as
        // `NULL`.
        sql += QStringLiteral(" LEFT OUTER JOIN ") + join.table->quotedName() + QStringLiteral(" ON ") +
               join.tableColumn->qualifiedName() + QStringLiteral(" = ") + join.otherColumn->qualifiedName();
    }
    QVariantList arguments;
    if (!m_filter.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + m_filter.sql();
        m_filter.appendArguments(arguments);
    }
    sql += orderSql(m_order);

    // Keys go table by table in `columns()` order as `"table.column"`, and value `i` of a row is
    // stored under `keys[i]`.
    QStringList keys;
    for (const TableDescriptor* table : tables) {
        for (const ColumnDescriptor& column : table->columns())
            keys << table->tableName() + QLatin1Char('.') + column.name;
    }
    std::vector<TypedResult> results;
    m_session.forEachRow(sql, arguments, [&](const SqliteStatement& statement) {
        QVariantMap data;
        for (int i = 0; i < keys.size(); ++i)
            data.insert(keys[i], statement.value(i));
        results.emplace_back(std::move(data));
    });
    return results;
}

TableAccess::TableAccess(const LocalDatabase* owner, DatabaseSession& session) : m_owner(owner), m_session(session) {}

TableAccess::~TableAccess() = default;

const LocalCollegesTable& TableAccess::colleges() const
{
    return lazyTable(m_colleges, m_owner);
}
const LocalCoursesTable& TableAccess::courses() const
{
    return lazyTable(m_courses, m_owner);
}
const LocalExamTypesTable& TableAccess::examTypes() const
{
    return lazyTable(m_examTypes, m_owner);
}
const LocalProfilesTable& TableAccess::profiles() const
{
    return lazyTable(m_profiles, m_owner);
}
const LocalExamsTable& TableAccess::exams() const
{
    return lazyTable(m_exams, m_owner);
}
const LocalHallsTable& TableAccess::halls() const
{
    return lazyTable(m_halls, m_owner);
}
const LocalHallSectionsTable& TableAccess::hallSections() const
{
    return lazyTable(m_hallSections, m_owner);
}
const LocalSeatAllocationsTable& TableAccess::seatAllocations() const
{
    return lazyTable(m_seatAllocations, m_owner);
}

// The order `createTables` creates the tables in.
std::vector<const TableDescriptor*> TableAccess::allTables() const
{
    return {&colleges(), &courses(), &examTypes(),    &profiles(),
            &exams(),    &halls(),   &hallSections(), &seatAllocations()};
}

const QString& TableAccess::insertSql(const TableDescriptor& table, const ColumnSet& columns)
{
    // The mask is part of the key, so each distinct column set of a table gets its own `INSERT`
    // text. The returned reference points into `m_insertSql`.
    const QString key = QStringLiteral("I:%1:%2").arg(table.tableName()).arg(columns.mask());
    QString& sql = m_insertSql[key];
    // An empty entry means not built yet. Both built forms are non-empty, so each is built once.
    if (!sql.isEmpty())
        return sql;
    if (columns.isEmpty()) {
        sql = QStringLiteral("INSERT INTO ") + table.quotedName() + QStringLiteral(" DEFAULT VALUES");
        return sql;
    }
    QStringList names;
    QStringList marks;
    for (const ColumnSet::Entry& entry : columns.entries()) {
        names << quoteIdentifier(table.column(entry.column).name);
        marks << QStringLiteral("?");
    }
    sql = QStringLiteral("INSERT INTO ") + table.quotedName() + QStringLiteral(" (") +
          names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
          QLatin1Char(')');
    return sql;
}

qint64 TableAccess::insertColumns(const TableDescriptor& table, const ColumnSet& columns)
{
    const QString sql = insertSql(table, columns);
    return m_session.singleWrite([&] {
        StatementLease statement = m_session.prepared(sql);
        int position = 1;
        for (const ColumnSet::Entry& entry : columns.entries())
            statement->bind(position++, entry.value);
        statement->run();
        // Read inside the same write, before any other statement can run on this connection.
        const qint64 rowId = m_session.connection().lastInsertRowId();
        m_session.noteWrite(table.tableName());
        return rowId;
    });
}

qint64 TableAccess::runCountingWrites(const TableDescriptor& table, const QString& sql, const QVariantList& values)
{
    return m_session.singleWrite([&] {
        StatementLease statement = m_session.prepared(sql);
        statement->bindAll(values);
        statement->run();
        const qint64 count = m_session.connection().changes();
        // A statement that touched no row notes no change.
        if (count > 0)
            m_session.noteWrite(table.tableName());
        return count;
    });
}

// The `id` entry becomes the `WHERE` key and is left out of `SET`. Without one, `id` binds as
// `NULL`, `"id" = NULL` matches no row, and the result is false.
bool TableAccess::replaceColumns(const TableDescriptor& table, const ColumnSet& columns)
{
    QVariant id;
    QStringList assignments;
    QVariantList values;
    for (const ColumnSet::Entry& entry : columns.entries()) {
        const ColumnDescriptor& column = table.column(entry.column);
        if (column.name == QLatin1String("id")) {
            id = entry.value;
            continue;
        }
        assignments << quoteIdentifier(column.name) + QStringLiteral(" = ?");
        values << entry.value;
    }
    const QString sql = QStringLiteral("UPDATE ") + table.quotedName() + QStringLiteral(" SET ") +
                        assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                        quoteIdentifier(QStringLiteral("id")) + QStringLiteral(" = ?");
    values << id;
    return runCountingWrites(table, sql, values) > 0;
}

qint64 TableAccess::updateColumns(const TableDescriptor& table, const ColumnSet& columns, const Filter& where)
{
    // Nothing to set: no statement runs, and 0 rows are reported.
    if (columns.isEmpty())
        return 0;
    QStringList assignments;
    QVariantList values;
    for (const ColumnSet::Entry& entry : columns.entries()) {
        assignments << quoteIdentifier(table.column(entry.column).name) + QStringLiteral(" = ?");
        values << entry.value;
    }
    QString sql = QStringLiteral("UPDATE ") + table.quotedName() + QStringLiteral(" SET ") +
                  assignments.join(QStringLiteral(", "));
    // An empty filter updates every row of the table.
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where.sql();
        where.appendArguments(values);
    }
    return runCountingWrites(table, sql, values);
}

qint64 TableAccess::deleteWhere(const TableDescriptor& table, const Filter& where)
{
    QString sql = QStringLiteral("DELETE FROM ") + table.quotedName();
    QVariantList values;
    // An empty filter deletes every row of the table.
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where.sql();
        where.appendArguments(values);
    }
    return runCountingWrites(table, sql, values);
}
