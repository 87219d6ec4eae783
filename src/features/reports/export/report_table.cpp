#include "features/reports/export/report_table.h"

#include "core/export/printable_page.h"

using namespace Qt::StringLiterals;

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
    QString text;
    for (const QStringList& row : csvRows())
        text += row.join(u'\t') + u'\n';
    return text;
}
