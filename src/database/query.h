#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include "database/table_descriptor.h"

// The comparisons of a typed filter; a filter is their conjunction (AND).
enum class CompareOp { Equal, Less, LessOrEqual, Greater, GreaterOrEqual, In };

class Filter {
public:
    struct Comparison {
        const ColumnDescriptor* column;
        CompareOp op;
        QVariantList values; // one value, or the list of an IN
    };

    Filter() = default;
    Filter(const ColumnDescriptor& column, CompareOp op, QVariantList values);

    [[nodiscard]] bool isEmpty() const { return m_terms.empty(); }
    [[nodiscard]] const std::vector<Comparison>& terms() const { return m_terms; }
    // Both filters must hold.
    [[nodiscard]] Filter operator&&(const Filter& other) const;
    Filter& operator&=(const Filter& other);
    // The condition text with "?" placeholders ("\"exams\".\"college_id\" = ? AND ...") and its
    // values in the same order.
    [[nodiscard]] QString sql() const;
    void appendArguments(QVariantList& arguments) const;

private:
    std::vector<Comparison> m_terms;
};

// Values are bound, never written into the SQL; a QDateTime binds as whole seconds since the
// epoch and a bool as 1 or 0.
[[nodiscard]] Filter equals(const ColumnDescriptor& column, const QVariant& value);
[[nodiscard]] Filter lessThan(const ColumnDescriptor& column, const QVariant& value);
[[nodiscard]] Filter lessOrEqual(const ColumnDescriptor& column, const QVariant& value);
[[nodiscard]] Filter greaterThan(const ColumnDescriptor& column, const QVariant& value);
[[nodiscard]] Filter greaterOrEqual(const ColumnDescriptor& column, const QVariant& value);
[[nodiscard]] Filter isIn(const ColumnDescriptor& column, const QVariantList& values);

struct OrderingTerm {
    const ColumnDescriptor* column = nullptr;
    bool descending = false;
    [[nodiscard]] QString sql() const;
};
[[nodiscard]] inline OrderingTerm ascending(const ColumnDescriptor& column)
{
    return {&column, false};
}
[[nodiscard]] inline OrderingTerm descending(const ColumnDescriptor& column)
{
    return {&column, true};
}

// A left outer join: `table` joined where `tableColumn` equals `otherColumn` (a column of a table
// already in the query).
struct JoinClause {
    const TableDescriptor* table;
    const ColumnDescriptor* tableColumn;
    const ColumnDescriptor* otherColumn;
};

// One row of a raw read, readable by column name.
class QueryRow {
public:
    QueryRow(std::shared_ptr<const QStringList> names, QVariantList values);

    [[nodiscard]] bool contains(const QString& column) const { return m_names->contains(column); }
    // The stored value (qint64, double, QString, QByteArray; an invalid QVariant for NULL or an unknown column).
    [[nodiscard]] QVariant value(const QString& column) const;
    [[nodiscard]] QVariant value(int index) const { return m_values.value(index); }
    [[nodiscard]] bool isNull(const QString& column) const;
    // Column name to value: the map form the tables' readRow(QVariantMap) reads.
    [[nodiscard]] QVariantMap data() const;

    // The typed reads fail (RowReadError) on NULL or an unknown column; the nullable ones give none.
    [[nodiscard]] QString readString(const QString& column) const;
    [[nodiscard]] qint64 readInt(const QString& column) const;
    [[nodiscard]] QDateTime readDateTime(const QString& column) const;
    [[nodiscard]] std::optional<QString> readNullableString(const QString& column) const;
    [[nodiscard]] std::optional<qint64> readNullableInt(const QString& column) const;

private:
    [[nodiscard]] int indexOf(const QString& column) const;
    [[nodiscard]] QVariant required(const QString& column) const;

    std::shared_ptr<const QStringList> m_names;
    QVariantList m_values;
};

// One row of a joined typed select: each table's columns under "table.column" keys.
class TypedResult {
public:
    explicit TypedResult(QVariantMap data) : m_data(std::move(data)) {}

    [[nodiscard]] const QVariantMap& data() const { return m_data; }
    // The row of that table, or none when all its prefixed columns are null (an outer join
    // without a match).
    template <class T> [[nodiscard]] std::optional<typename T::Row> readTableOrNull(const T& table) const
    {
        if (allNull(table))
            return std::nullopt;
        return table.readRow(m_data, table.tableName());
    }
    // The row of that table; fails when the table has no row in this result.
    template <class T> [[nodiscard]] typename T::Row readTable(const T& table) const
    {
        if (allNull(table))
            throw RowReadError(QStringLiteral("The result row holds no row of the table ") + table.tableName());
        return table.readRow(m_data, table.tableName());
    }

private:
    [[nodiscard]] bool allNull(const TableDescriptor& table) const;

    QVariantMap m_data;
};
