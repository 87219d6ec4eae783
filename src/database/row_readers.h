#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "database/database_errors.h"
#include "database/sqlite_connection.h"
#include "database/table_descriptor.h"

// How stored values become field values (used by the generated readRow functions): text reads
// any stored value's text form, integers cut stored reals to their whole part, date-times are
// whole seconds since the epoch read as local time.
namespace rowread {

// Milliseconds must lie within ±8,640,000,000,000,000, as for any date-time of the program.
inline constexpr qint64 maxSeconds = 8'640'000'000'000LL;

inline qint64 checkedSeconds(qint64 seconds, const ColumnDescriptor& column)
{
    if (seconds > maxSeconds || seconds < -maxSeconds)
        throw RowReadError(QStringLiteral("RangeError: the value %1 of %2.%3 is out of the date-time range")
                               .arg(seconds)
                               .arg(column.tableName, column.name));
    return seconds;
}

inline QDateTime dateTimeFromSeconds(qint64 seconds, const ColumnDescriptor& column)
{
    return QDateTime::fromSecsSinceEpoch(checkedSeconds(seconds, column));
}

[[noreturn]] inline void raiseNull(const ColumnDescriptor& column)
{
    throw RowReadError(QStringLiteral("The column %1.%2 is not nullable, but the result row holds null for it")
                           .arg(column.tableName, column.name));
}

} // namespace rowread

// What both readers derive from their own integer(): date-times and the null check of required
// columns.
template <class Reader> class RowReaderBase {
public:
    explicit RowReaderBase(const TableDescriptor& table) : m_table(table) {}

    [[nodiscard]] std::optional<QDateTime> dateTime(int index) const
    {
        const std::optional<qint64> seconds = static_cast<const Reader&>(*this).integer(index);
        if (!seconds)
            return std::nullopt;
        return rowread::dateTimeFromSeconds(*seconds, m_table.column(index));
    }
    // The row's own id, which no other row repeats.
    [[nodiscard]] std::optional<QString> ownText(int index) const
    {
        return static_cast<const Reader&>(*this).text(index);
    }
    template <class T> [[nodiscard]] T require(std::optional<T> value, int index) const
    {
        if (!value)
            rowread::raiseNull(m_table.column(index));
        return std::move(*value);
    }

protected:
    const TableDescriptor& m_table;
};

class MapRowReader : public RowReaderBase<MapRowReader> {
public:
    MapRowReader(const TableDescriptor& table, const QVariantMap& row, const QString& prefix)
        : RowReaderBase(table), m_row(row), m_prefix(prefix.isEmpty() ? QString() : prefix + QLatin1Char('.'))
    {
    }

    [[nodiscard]] std::optional<QString> text(int index) const
    {
        const QVariant v = raw(index);
        if (isNull(v))
            return std::nullopt;
        return v.toString();
    }
    [[nodiscard]] std::optional<qint64> integer(int index) const
    {
        const QVariant v = raw(index);
        if (isNull(v))
            return std::nullopt;
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return qint64(v.toDouble());
        return v.toLongLong();
    }

private:
    static bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }
    [[nodiscard]] QVariant raw(int index) const
    {
        const QString key = m_prefix.isEmpty() ? m_table.column(index).name : m_prefix + m_table.column(index).name;
        return m_row.value(key);
    }

    const QVariantMap& m_row;
    QString m_prefix;
};

class StatementRowReader : public RowReaderBase<StatementRowReader> {
public:
    StatementRowReader(const TableDescriptor& table, const SqliteStatement& statement, int firstColumn)
        : RowReaderBase(table), m_statement(statement), m_first(firstColumn)
    {
    }

    [[nodiscard]] std::optional<QString> text(int index) const { return m_statement.optionalText(m_first + index); }
    // SQLite cuts a stored real to its whole part and reads NULL as 0, so only a 0 needs its type
    // asked.
    [[nodiscard]] std::optional<qint64> integer(int index) const
    {
        const int column = m_first + index;
        const qint64 value = m_statement.integer(column);
        if (value == 0 && m_statement.isNull(column))
            return std::nullopt;
        return value;
    }

protected:
    const SqliteStatement& m_statement;
    int m_first;
};

class ReadTexts;
class ReadTimes;

// A statement's row whose date-times come from the times of its read.
class TimedStatementRowReader : public StatementRowReader {
public:
    TimedStatementRowReader(const TableDescriptor& table, const SqliteStatement& statement, int firstColumn,
                            ReadTimes& times)
        : StatementRowReader(table, statement, firstColumn), m_times(times)
    {
    }

    [[nodiscard]] std::optional<QDateTime> dateTime(int index) const;

private:
    ReadTimes& m_times;
};

// A statement's row within a read of many rows: its date-times come from the read's times and its
// texts from the read's texts, shared, but for the texts of its own (its id) that no later row
// but the next may repeat.
class SharedStatementRowReader : public TimedStatementRowReader {
public:
    SharedStatementRowReader(const TableDescriptor& table, const SqliteStatement& statement, int firstColumn,
                             ReadTimes& times, ReadTexts& texts)
        : TimedStatementRowReader(table, statement, firstColumn, times), m_texts(texts)
    {
    }

    [[nodiscard]] std::optional<QString> text(int index) const;
    [[nodiscard]] std::optional<QString> ownText(int index) const;

private:
    ReadTexts& m_texts;
};

// A shared row read beside the row one of its texts names, which it takes over rather than decodes
// again (a seat range's exam id is its exam's, one string for the exam and all its ranges).
class JoinedStatementRowReader : public SharedStatementRowReader {
public:
    JoinedStatementRowReader(const TableDescriptor& table, const SqliteStatement& statement, int firstColumn,
                             ReadTimes& times, ReadTexts& texts, int joinedIndex, const QString& joinedText)
        : SharedStatementRowReader(table, statement, firstColumn, times, texts), m_joinedIndex(joinedIndex),
          m_joinedText(joinedText)
    {
    }

    [[nodiscard]] std::optional<QString> ownText(int index) const
    {
        return index == m_joinedIndex ? std::optional(m_joinedText) : SharedStatementRowReader::ownText(index);
    }

private:
    int m_joinedIndex;
    const QString& m_joinedText;
};
