/*
 * Derives every export of a report table from one numbered copy of its cells. CSV rows and
 * clipboard text put the header row first, while the HTML body leaves it out. Column classes come
 * from checking every cell of each column.
 */
#include "features/reports/export/report_table.h"

#include <algorithm>

#include "core/export/printable_page.h"
#include "core/export/tab_separated_text.h"

using namespace Qt::StringLiterals;

namespace {

// Taken by value so a trailing % can be chopped without touching the caller's cell. "75%" and
// "12.5" count as figures; "Hall A" does not.
bool isFigure(QString text)
{
    if (text.endsWith(u'%'))
        text.chop(1);
    bool number = false;
    text.toDouble(&number);
    return number;
}

} // namespace

QList<QStringList> ReportTable::numberedRows() const
{
    QList<QStringList> rows;
    rows.reserve(cells.size());
    for (qsizetype index = 0; index < cells.size(); ++index)
        rows.append(QStringList{QString::number(index + 1)} + cells[index]);
    return rows;
}

QList<QStringList> ReportTable::csvRows() const
{
    return QList<QStringList>{headers} + numberedRows();
}

QString ReportTable::htmlRows() const
{
    // The kit's rows end each row with a line break, which the page's markup ignores.
    return ::htmlRows(numberedRows());
}

QString ReportTable::clipboardText() const
{
    return tabSeparatedText(csvRows());
}

QStringList ReportTable::columnClasses() const
{
    QStringList classes{u"col-position"_s};
    for (qsizetype column = 1; column < headers.size(); ++column) {
        // The cell index is column − 1 because headers start with "#". An empty table, or a row
        // too short for the column, makes the column text.
        const bool figures = !cells.isEmpty() && std::ranges::all_of(cells, [column](const QStringList& row) {
            return column - 1 < row.size() && isFigure(row[column - 1]);
        });
        classes << (figures ? u"col-number"_s : u"col-text"_s);
    }
    return classes;
}
