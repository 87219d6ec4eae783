/*
 * Encodes rows as CSV text. encode() passes each field to quoted(), which first runs it through
 * neutralised() and then doubles its quotes before wrapping it in quotes.
 */
#include "core/export/csv_writer.h"

namespace {

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

QString quoted(const QString& field)
{
    QString escaped = CsvWriter::neutralised(field);
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

QString CsvWriter::neutralised(const QString& field)
{
    if (field.isEmpty())
        return field;
    const QChar first = field.front();
    const bool formulaStart = first == u'=' || first == u'+' || first == u'@' || first == u'\t' || first == u'\r';
    // A leading minus gets no "'" when the whole field reads as a number, so "-12.5" stays as
    // typed while "-x" becomes "'-x".
    if (formulaStart || (first == u'-' && !isNumber(field)))
        return u'\'' + field;
    return field;
}

QString CsvWriter::encode(const QList<QStringList>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& field : row)
            fields << quoted(field);
        lines << fields.join(u',');
    }
    return lines.join(QStringLiteral("\r\n"));
}
