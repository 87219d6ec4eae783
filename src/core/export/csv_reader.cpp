/*
 * Turns CSV text into rows through a state machine that is fed one character at a time, and reads
 * a file's bytes into text that has been checked as UTF-8. parse() hands each character to
 * CsvParser::take(). take() routes it to takeQuoted() or takePlain(), depending on whether a
 * quoted field is open. endField() and endRow() move the finished field and row onward. finish()
 * closes a row left open when the text does not end with a line end.
 */
#include "core/export/csv_reader.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// m_rowOpen is what lets a last row without a line end still be kept, while a line end at the very
// end adds no empty row.
class CsvParser {
public:
    void take(QChar c)
    {
        // Every character marks the row open, a line end included; endRow() then clears the flag,
        // so a row closed by a line end leaves it false.
        m_rowOpen = true;
        if (m_inQuotes)
            takeQuoted(c);
        else
            takePlain(c);
    }
    QList<QStringList> finish()
    {
        if (m_rowOpen)
            endRow();
        return std::move(m_rows);
    }

private:
    void takeQuoted(QChar c)
    {
        // After a quote, a second quote adds one literal quote, so "a""b" gives a"b. Any other
        // character closes the quotes and is read as plain, so in "ab",c the comma ends the field.
        if (m_quotePending) {
            m_quotePending = false;
            if (c == u'"') {
                m_field += c;
                return;
            }
            m_inQuotes = false;
            takePlain(c);
            return;
        }
        if (c == u'"')
            m_quotePending = true;
        else
            m_field += c;
    }
    void takePlain(QChar c)
    {
        if (c == u',') {
            endField();
        } else if (c == u'\n') {
            endRow();
        } else if (c == u'"' && !m_fieldStarted) {
            m_inQuotes = true;
            m_fieldStarted = true;
        } else {
            m_field += c;
            m_fieldStarted = true;
        }
    }
    void endField()
    {
        // std::exchange hands over the field and leaves it empty for the next one.
        m_row << std::exchange(m_field, {});
        m_fieldStarted = false;
    }
    void endRow()
    {
        endField();
        m_rows << std::exchange(m_row, {});
        m_rowOpen = false;
    }

    QList<QStringList> m_rows;
    QStringList m_row;
    QString m_field;
    bool m_rowOpen = false;
    bool m_fieldStarted = false;
    bool m_inQuotes = false;
    // A quote inside a quoted field: the end of the field, or the first half of a doubled quote.
    bool m_quotePending = false;
};

} // namespace

QList<QStringList> CsvReader::parse(QStringView text)
{
    CsvParser parser;
    for (const QChar c : text)
        parser.take(c);
    return parser.finish();
}

std::expected<QString, CsvReadFailure> CsvReader::readUtf8File(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(CsvReadFailure::Unreadable);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::unexpected(CsvReadFailure::Unreadable);
    // The NUL check comes before decoding, so UTF-16 text, whose ASCII characters each carry a
    // zero byte, is refused.
    if (bytes.contains('\0'))
        return std::unexpected(CsvReadFailure::NotUtf8);
    // Stateless, so a sequence cut off at the end of the file is an error too.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::unexpected(CsvReadFailure::NotUtf8);
    return text;
}
