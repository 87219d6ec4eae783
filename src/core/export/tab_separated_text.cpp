/*
 * Builds clipboard text: each cell is CSV-neutralised, then TAB, CR and LF become spaces, so cells
 * join on TAB and rows on LF without breaking the grid.
 */
#include "core/export/tab_separated_text.h"

#include "core/export/csv_writer.h"

QString tabSeparatedCell(const QString& cell)
{
    QString flat = CsvWriter::neutralised(cell);
    for (QChar& character : flat) {
        // Each character is replaced in place, so the cell keeps its length: "a\tb" becomes "a b".
        if (character == u'\t' || character == u'\r' || character == u'\n')
            character = u' ';
    }
    return flat;
}

QString tabSeparatedText(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row)
            cells << tabSeparatedCell(cell);
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}
