/*
 * Builds, checks and renders the table descriptors. Subclasses hand their columns to the protected
 * constructor, which stores each column's qualified name once so later statement text can reuse
 * it. A check collects every failing field instead of stopping at the first one, so a single
 * message lists them all. The CREATE TABLE text is assembled from the same column data.
 */
#include "database/table_descriptor.h"

#include <typeinfo>

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    // Doubling each embedded double quote keeps the whole name a single identifier, so a"b becomes
    // "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

ColumnSet ColumnSet::withoutNulls() const
{
    ColumnSet result;
    for (const Entry& e : m_entries) {
        // An invalid QVariant and a null one both count as null, so both are dropped.
        if (e.value.isValid() && !e.value.isNull())
            result.add(e.column, e.value);
    }
    return result;
}

QString ValueSetCheck::tooShort(int minimum)
{
    return QStringLiteral("Must at least be %1 characters long.").arg(minimum);
}

QString ValueSetCheck::message(const QString& valueSetText) const
{
    QString text = QStringLiteral("Sorry, ") + valueSetText + QStringLiteral(" cannot be used for that because: \n");
    for (const Failure& f : m_failures)
        text += QStringLiteral("• ") + f.field + QStringLiteral(": ") + f.message + QLatin1Char('\n');
    return text;
}

TableDescriptor::TableDescriptor(const LocalDatabase* database, QString tableName,
                                 std::vector<ColumnDescriptor> columns, QStringList constraints)
    : m_database(database), m_tableName(std::move(tableName)), m_quotedName(quoteIdentifier(m_tableName)),
      m_columns(std::move(columns)), m_constraints(std::move(constraints))
{
    // This runs after the columns are moved in, because qualifiedName only returns the stored text
    // and never builds it.
    for (ColumnDescriptor& column : m_columns)
        column.qualified = quoteIdentifier(column.tableName) + QLatin1Char('.') + quoteIdentifier(column.name);
}

const QString& TableDescriptor::selectColumnList() const
{
    // The list is built on the first call and then cached. Because an empty string marks it as not
    // built, a table with no columns would rebuild it on every call.
    if (m_selectColumnList.isEmpty()) {
        QStringList names;
        for (const ColumnDescriptor& column : m_columns)
            names << column.qualifiedName();
        m_selectColumnList = names.join(QStringLiteral(", "));
    }
    return m_selectColumnList;
}

ValueSetCheck TableDescriptor::checkColumns(const ColumnSet& present, bool forInsert) const
{
    ValueSetCheck check;
    // A single forward walk over both lists. It relies on the present entries being in ascending
    // column order. With columns 0, 1 and 2 and entries for 0 and 2, the cursor rests on entry 2
    // at column 1, so column 1 counts as absent.
    auto entry = present.entries().begin();
    for (const ColumnDescriptor& column : m_columns) {
        while (entry != present.entries().end() && entry->column < column.index)
            ++entry;
        const bool isPresent = entry != present.entries().end() && entry->column == column.index;
        if (isPresent) {
            const QVariant& value = entry->value;
            const bool isNull = !value.isValid() || value.isNull();
            if (isNull) {
                if (!column.nullable)
                    check.add(column.fieldName, ValueSetCheck::notNullable);
            } else if (column.minLength && value.typeId() == QMetaType::QString &&
                       value.toString().size() < *column.minLength) {
                check.add(column.fieldName, ValueSetCheck::tooShort(*column.minLength));
            }
        } else if (forInsert && column.requiredOnInsert()) {
            check.add(column.fieldName, ValueSetCheck::requiredMissing);
        }
    }
    return check;
}

ValueSetCheck TableDescriptor::checkColumnMap(const QVariantMap& present, bool forInsert) const
{
    ColumnSet set;
    // Walking the descriptor's columns builds the set in column order, as checkColumns needs. Map
    // keys that name no column are ignored.
    for (const ColumnDescriptor& column : m_columns) {
        const auto it = present.constFind(column.name);
        if (it != present.constEnd())
            set.add(column.index, it.value());
    }
    return checkColumns(set, forInsert);
}

bool TableDescriptor::operator==(const TableDescriptor& other) const
{
    // typeid compares dynamic types, so two different subclasses with the same name and database
    // stay unequal.
    return typeid(*this) == typeid(other) && m_tableName == other.m_tableName && m_database == other.m_database;
}

size_t TableDescriptor::hash() const
{
    const size_t name = qHash(m_tableName);
    // Equal descriptors share both name and pointer, so this hash agrees with operator==.
    return (name * 31u + name) ^ std::hash<const void*>{}(m_database);
}

namespace {

QString defaultText(const ColumnDefault& value)
{
    switch (value.kind) {
    case ColumnDefault::Kind::None:
        return QString();
    case ColumnDefault::Kind::CurrentTime:
        // The current time is stored as integer epoch seconds.
        return QStringLiteral("(CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER))");
    case ColumnDefault::Kind::Constant:
        break;
    }
    // String constants are single-quoted with inner single quotes doubled; other constants are
    // written as their plain text.
    if (value.constant.typeId() == QMetaType::QString) {
        QString text = value.constant.toString();
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    return value.constant.toString();
}

} // namespace

QString columnDefinition(const ColumnDescriptor& column)
{
    QString text = quoteIdentifier(column.name) + QLatin1Char(' ') + column.sqlType();
    text += column.nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
    if (column.defaultValue.kind != ColumnDefault::Kind::None)
        text += QStringLiteral(" DEFAULT ") + defaultText(column.defaultValue);
    if (!column.clause.isEmpty())
        text += QLatin1Char(' ') + column.clause;
    return text;
}

QString createTableStatement(const TableDescriptor& table)
{
    QString text = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + table.quotedName() + QStringLiteral(" (");
    bool hasAutoIncrement = false;
    QStringList parts;
    for (const ColumnDescriptor& column : table.columns()) {
        parts << columnDefinition(column);
        hasAutoIncrement = hasAutoIncrement || column.autoIncrement;
    }
    // SQLite allows only one primary key per table and accepts AUTOINCREMENT only on an INTEGER
    // PRIMARY KEY column. So the table-level key is added only when no column is auto-increment.
    if (!hasAutoIncrement) {
        QStringList keys;
        for (const QString& key : table.primaryKey())
            keys << quoteIdentifier(key);
        parts << QStringLiteral("PRIMARY KEY (") + keys.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    parts << table.tableConstraints();
    text += parts.join(QStringLiteral(", "));
    text += QStringLiteral(");");
    return text;
}
