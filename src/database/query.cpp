/*
 * Builds the condition and ordering text of typed queries and reads the rows of raw queries. A
 * Filter is a flat list of comparisons joined by AND. Combining filters only appends terms, and
 * sql() and appendArguments() walk that list in the same order, so the n-th placeholder binds the
 * n-th appended value. QueryRow pairs a shared list of column names with one row's values. It
 * offers lenient reads that give an invalid QVariant or none, and strict reads that throw
 * RowReadError. TypedResult tells whether a joined table contributed a row.
 */
#include "database/query.h"

#include "database/row_readers.h"

Filter::Filter(const ColumnDescriptor& column, CompareOp op, QVariantList values)
{
    m_terms.push_back({&column, op, std::move(values)});
}

Filter Filter::operator&&(const Filter& other) const
{
    // The copy leaves both operands unchanged; a && b && c yields a's terms, then b's, then c's.
    Filter result = *this;
    result &= other;
    return result;
}

Filter& Filter::operator&=(const Filter& other)
{
    // The other filter's terms go after this one's, which is the order appendArguments emits their
    // values in; appending an empty filter changes nothing.
    m_terms.insert(m_terms.end(), other.m_terms.begin(), other.m_terms.end());
    return *this;
}

QString Filter::sql() const
{
    QString text;
    // An empty filter yields empty text.
    for (const Comparison& term : m_terms) {
        if (!text.isEmpty())
            text += QStringLiteral(" AND ");
        text += term.column->qualifiedName();
        switch (term.op) {
        case CompareOp::Equal:
            text += QStringLiteral(" = ?");
            break;
        case CompareOp::Less:
            text += QStringLiteral(" < ?");
            break;
        case CompareOp::LessOrEqual:
            text += QStringLiteral(" <= ?");
            break;
        case CompareOp::Greater:
            text += QStringLiteral(" > ?");
            break;
        case CompareOp::GreaterOrEqual:
            text += QStringLiteral(" >= ?");
            break;
        case CompareOp::In: {
            QStringList marks;
            // One placeholder per listed value: isIn with three values gives "col IN (?, ?, ?)"
            // and appends three arguments.
            for (qsizetype i = 0; i < term.values.size(); ++i)
                marks << QStringLiteral("?");
            text += QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
            break;
        }
        }
    }
    return text;
}

void Filter::appendArguments(QVariantList& arguments) const
{
    // Term order here matches sql(), keeping placeholders and arguments aligned.
    for (const Comparison& term : m_terms)
        arguments += term.values;
}

Filter equals(const ColumnDescriptor& column, const QVariant& value)
{
    return Filter(column, CompareOp::Equal, {value});
}
Filter lessThan(const ColumnDescriptor& column, const QVariant& value)
{
    return Filter(column, CompareOp::Less, {value});
}
Filter lessOrEqual(const ColumnDescriptor& column, const QVariant& value)
{
    return Filter(column, CompareOp::LessOrEqual, {value});
}
Filter greaterThan(const ColumnDescriptor& column, const QVariant& value)
{
    return Filter(column, CompareOp::Greater, {value});
}
Filter greaterOrEqual(const ColumnDescriptor& column, const QVariant& value)
{
    return Filter(column, CompareOp::GreaterOrEqual, {value});
}
Filter isIn(const ColumnDescriptor& column, const QVariantList& values)
{
    return Filter(column, CompareOp::In, values);
}

QString OrderingTerm::sql() const
{
    return column->qualifiedName() + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

// The shared_ptr lets many rows hold one list of names while each keeps only its own values.
QueryRow::QueryRow(std::shared_ptr<const QStringList> names, QVariantList values)
    : m_names(std::move(names)), m_values(std::move(values))
{
}

int QueryRow::indexOf(const QString& column) const
{
    // Returns -1 when the column is absent; with duplicate names the first one wins.
    return int(m_names->indexOf(column));
}

QVariant QueryRow::value(const QString& column) const
{
    const int index = indexOf(column);
    // QVariantList::value gives an invalid QVariant past the end, so a row with fewer values than
    // names reads the missing ones as NULL.
    return index < 0 ? QVariant() : m_values.value(index);
}

bool QueryRow::isNull(const QString& column) const
{
    const QVariant v = value(column);
    return !v.isValid() || v.isNull();
}

QVariantMap QueryRow::data() const
{
    QVariantMap map;
    // Duplicate column names collapse to one key, and the later value overwrites the earlier.
    for (qsizetype i = 0; i < m_names->size(); ++i)
        map.insert(m_names->at(i), m_values.value(i));
    return map;
}

QVariant QueryRow::required(const QString& column) const
{
    // The two failures get different messages: an unknown column and a null value.
    const int index = indexOf(column);
    if (index < 0)
        throw RowReadError(QStringLiteral("The result row has no column ") + column);
    const QVariant v = m_values.value(index);
    if (!v.isValid() || v.isNull())
        throw RowReadError(QStringLiteral("The column ") + column + QStringLiteral(" of the result row is null"));
    return v;
}

namespace {

qint64 integerOf(const QVariant& v)
{
    // Reals are cut toward zero, so 3.9 gives 3 and -3.9 gives -3; other types go through
    // QVariant's own conversion.
    if (v.typeId() == QMetaType::Double)
        return qint64(v.toDouble());
    return v.toLongLong();
}

QDateTime dateTimeOf(const QVariant& v, const QString& column)
{
    const qint64 seconds = integerOf(v);
    // The bound keeps seconds times 1000 within QDateTime's millisecond range.
    if (seconds > rowread::maxSeconds || seconds < -rowread::maxSeconds)
        throw RowReadError(
            QStringLiteral("RangeError: the value %1 of %2 is out of the date-time range").arg(seconds).arg(column));
    return QDateTime::fromSecsSinceEpoch(seconds);
}

} // namespace

QString QueryRow::readString(const QString& column) const
{
    return required(column).toString();
}
qint64 QueryRow::readInt(const QString& column) const
{
    return integerOf(required(column));
}
QDateTime QueryRow::readDateTime(const QString& column) const
{
    return dateTimeOf(required(column), column);
}

std::optional<QString> QueryRow::readNullableString(const QString& column) const
{
    // NULL and an unknown column both give none, not an error.
    if (isNull(column))
        return std::nullopt;
    return value(column).toString();
}

std::optional<qint64> QueryRow::readNullableInt(const QString& column) const
{
    if (isNull(column))
        return std::nullopt;
    return integerOf(value(column));
}

bool TypedResult::allNull(const TableDescriptor& table) const
{
    // Keys are "table.column": for a table with columns id and name, "exams.id" and "exams.name"
    // are looked up. A key missing from the map counts as null.
    const QString prefix = table.tableName() + QLatin1Char('.');
    for (const ColumnDescriptor& column : table.columns()) {
        const QVariant v = m_data.value(prefix + column.name);
        // One non-null column is enough to show that the joined table has a row here.
        if (v.isValid() && !v.isNull())
            return false;
    }
    return true;
}
