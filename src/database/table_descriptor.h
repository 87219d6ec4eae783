#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "database/database_errors.h"

class LocalDatabase;

enum class ColumnKind { Text, Integer, DateTime };

// A column's default in the table: none, a constant (0, 'all', 'sequential') or the current time.
struct ColumnDefault {
    enum class Kind { None, Constant, CurrentTime };
    Kind kind = Kind::None;
    QVariant constant;

    static ColumnDefault none() { return {}; }
    static ColumnDefault of(QVariant value) { return {Kind::Constant, std::move(value)}; }
    static ColumnDefault now() { return {Kind::CurrentTime, {}}; }
};

// One column of one of the eight tables, with everything its statement text and checks need.
struct ColumnDescriptor {
    QString name;      // column name, snake_case
    QString tableName; // the column's table
    QString fieldName; // camelCase name used by row types, value sets and check messages
    ColumnKind kind = ColumnKind::Text;
    bool nullable = false;
    ColumnDefault defaultValue;
    QString clause; // "REFERENCES colleges (id)", "PRIMARY KEY AUTOINCREMENT" or empty
    bool autoIncrement = false;
    std::optional<int> minLength;
    int index = 0; // position in the table's column order
    // Set by the column's table: statements name their columns at every read.
    QString qualified;

    [[nodiscard]] QString sqlType() const
    {
        return kind == ColumnKind::Text ? QStringLiteral("TEXT") : QStringLiteral("INTEGER");
    }
    // Required in an insert or whole-row replace: not nullable, no default, not auto-increment.
    [[nodiscard]] bool requiredOnInsert() const
    {
        return !nullable && defaultValue.kind == ColumnDefault::Kind::None && !autoIncrement;
    }
    // "\"exams\".\"exam_date\"": the qualified, quoted name used in filters and ordering terms.
    [[nodiscard]] const QString& qualifiedName() const { return qualified; }
};

// The columns a value set or row writes, in column order: each present column with its value
// (an invalid QVariant for a null).
class ColumnSet {
public:
    struct Entry {
        int column;
        QVariant value;
    };
    void add(int column, QVariant value)
    {
        m_entries.push_back({column, std::move(value)});
        m_mask |= quint64(1) << column;
    }
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    [[nodiscard]] quint64 mask() const { return m_mask; }
    [[nodiscard]] bool isEmpty() const { return m_entries.empty(); }
    [[nodiscard]] bool contains(int column) const { return (m_mask >> column) & 1; }
    // Without the entries whose value is null: what a check looks at.
    [[nodiscard]] ColumnSet withoutNulls() const;

private:
    std::vector<Entry> m_entries;
    quint64 m_mask = 0;
};

// The outcome of checking a value set: one failure per failing field, in column order.
class ValueSetCheck {
public:
    struct Failure {
        QString field;
        QString message;
        bool operator==(const Failure&) const = default;
    };

    void add(QString field, QString message) { m_failures.push_back({std::move(field), std::move(message)}); }
    [[nodiscard]] bool isValid() const { return m_failures.empty(); }
    [[nodiscard]] const std::vector<Failure>& failures() const { return m_failures; }
    // "Sorry, <text form> cannot be used for that because: \n• field: message\n..."
    [[nodiscard]] QString message(const QString& valueSetText) const;
    // Throws InvalidDataError naming the value set by its text form when there are failures.
    template <class V> void raiseIfInvalid(const V& valueSet) const
    {
        if (!isValid())
            throw InvalidDataError(message(valueSet.toString()));
    }

    static inline const QString notNullable = QStringLiteral(
        "This column is not nullable and doesn't have a default value. Null fields thus can't be inserted.");
    static inline const QString requiredMissing = QStringLiteral("This value was required, but isn't present");
    static QString tooShort(int minimum);

private:
    std::vector<Failure> m_failures;
};

// What the eight table descriptors share: the table's name, columns, key and constraints, the
// check of value sets and the creation statement. Each table has its own subclass (tables.h).
class TableDescriptor {
public:
    virtual ~TableDescriptor() = default;
    TableDescriptor(const TableDescriptor&) = delete;
    TableDescriptor& operator=(const TableDescriptor&) = delete;

    [[nodiscard]] const QString& tableName() const { return m_tableName; }
    [[nodiscard]] const std::vector<ColumnDescriptor>& columns() const { return m_columns; }
    [[nodiscard]] const ColumnDescriptor& column(int index) const { return m_columns[size_t(index)]; }
    // The primary-key columns: `id` for all eight tables.
    [[nodiscard]] QStringList primaryKey() const { return {QStringLiteral("id")}; }
    [[nodiscard]] const QStringList& tableConstraints() const { return m_constraints; }
    // "\"colleges\"".
    [[nodiscard]] const QString& quotedName() const { return m_quotedName; }
    [[nodiscard]] const LocalDatabase* database() const { return m_database; }
    // "\"t\".\"a\", \"t\".\"b\", ...": every column, qualified, in column order.
    [[nodiscard]] const QString& selectColumnList() const;

    // The check of the columns a value set (or a row's non-null fields) writes.
    [[nodiscard]] ValueSetCheck checkColumns(const ColumnSet& present, bool forInsert) const;
    // The same over a column map (column name to value; an invalid QVariant is a null): for
    // callers and tests that hold a plain map.
    [[nodiscard]] ValueSetCheck checkColumnMap(const QVariantMap& present, bool forInsert) const;

    // Equal when of the same table kind, the same table name and the same database object.
    bool operator==(const TableDescriptor& other) const;
    [[nodiscard]] size_t hash() const;

protected:
    TableDescriptor(const LocalDatabase* database, QString tableName, std::vector<ColumnDescriptor> columns,
                    QStringList constraints);

private:
    const LocalDatabase* m_database;
    QString m_tableName;
    QString m_quotedName;
    std::vector<ColumnDescriptor> m_columns;
    QStringList m_constraints;
    mutable QString m_selectColumnList;
};

inline size_t qHash(const TableDescriptor& table, size_t seed = 0)
{
    return table.hash() ^ seed;
}

// "CREATE TABLE IF NOT EXISTS \"colleges\" (...);" built from the descriptor.
[[nodiscard]] QString createTableStatement(const TableDescriptor& table);
// "\"extra_seats\" INTEGER NULL DEFAULT 0".
[[nodiscard]] QString columnDefinition(const ColumnDescriptor& column);
// A quoted SQL identifier; identifiers only ever come from descriptors.
[[nodiscard]] QString quoteIdentifier(const QString& name);
