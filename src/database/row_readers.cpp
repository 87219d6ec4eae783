/*
 * Statement readers that take date-times from a read's ReadTimes and texts from its ReadTexts, in
 * place of the base reader's per-call conversions.
 */
#include "database/row_readers.h"

#include "database/read_texts.h"
#include "database/read_times.h"

std::optional<QDateTime> TimedStatementRowReader::dateTime(int index) const
{
    const std::optional<qint64> seconds = integer(index);
    if (!seconds)
        return std::nullopt;
    return m_times.at(rowread::checkedSeconds(*seconds, m_table.column(index)));
}

std::optional<QString> SharedStatementRowReader::text(int index) const
{
    // m_first shifts the descriptor index into the joined statement's columns; NULL gives none,
    // and an empty text stays present.
    QString text = m_texts.of(m_statement, m_first + index);
    return text.isNull() ? std::nullopt : std::optional(std::move(text));
}

std::optional<QString> SharedStatementRowReader::ownText(int index) const
{
    QString text = m_texts.ownOf(m_statement, m_first + index);
    return text.isNull() ? std::nullopt : std::optional(std::move(text));
}
