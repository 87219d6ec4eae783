/*
 * Holds the column layout a derived model sets with setLayout, and answers header titles and
 * alignments, column width, kind and detail flags, and exports from it. csvRows builds a header
 * from the exported non-actions columns and then one line per requested row, asking the derived
 * class's exportText for each cell. clipboardText turns those rows into tab-separated text. The
 * column getters use at(), so a column past the layout throws.
 */
#include "app/widgets/table/row_table_model_base.h"

#include <numeric>

#include "core/export/tab_separated_text.h"

using namespace Qt::StringLiterals;

int RowTableModelBase::columnCount(const QModelIndex& parent) const
{
    // A child index has no columns, as in any flat table.
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant RowTableModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the layout fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ColumnLayout& column = m_columns[static_cast<size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    default:
        return {};
    }
}

int RowTableModelBase::columnWidth(int column) const
{
    return m_columns.at(static_cast<size_t>(column)).width;
}

CellKind RowTableModelBase::columnKind(int column) const
{
    return m_columns.at(static_cast<size_t>(column)).kind;
}

bool RowTableModelBase::columnHasDetail(int column) const
{
    return m_columns.at(static_cast<size_t>(column)).detailed;
}

QList<QStringList> RowTableModelBase::csvRows(const ExportOptions& options) const
{
    std::vector<int> rows(static_cast<size_t>(rowCount()));
    // Fills the order with model rows 0 to rowCount-1, e.g. {0, 1, 2} for three rows.
    std::iota(rows.begin(), rows.end(), 0);
    return csvRows(rows, options);
}

QList<QStringList> RowTableModelBase::csvRows(const std::vector<int>& rows, const ExportOptions& options) const
{
    // An empty positionTitle turns the number column off.
    const bool numbered = !options.positionTitle.isEmpty();
    QStringList header;
    if (numbered)
        header.append(options.positionTitle);
    for (const ColumnLayout& column : m_columns) {
        if (column.exported && column.kind != CellKind::Actions)
            header.append(column.title);
    }
    QList<QStringList> result{header};
    for (size_t position = 0; position < rows.size(); ++position) {
        QStringList fields;
        if (numbered)
            fields.append(QString::number(position + 1));
        for (int column = 0; column < columnCount(); ++column) {
            const ColumnLayout& layout = m_columns[static_cast<size_t>(column)];
            // Uses the same filter as the header, so each field stays under its title.
            if (layout.exported && layout.kind != CellKind::Actions)
                fields.append(exportText(rows[position], column));
        }
        result.append(fields);
    }
    return result;
}

QString RowTableModelBase::clipboardText(const QList<QStringList>& rows)
{
    return tabSeparatedText(rows);
}

void RowTableModelBase::setLayout(std::vector<ColumnLayout> columns)
{
    m_columns = std::move(columns);
}

QString RowTableModelBase::actionNames(const QList<CellAction>& actions)
{
    QStringList names;
    for (const CellAction& action : actions)
        names << action.toolTip;
    return names.join(QStringLiteral("، "));
}

QVariant RowTableModelBase::spokenLines(const QString& text)
{
    // A one-line text gives a null QVariant.
    if (!text.contains(u'\n'))
        return {};
    // Empty pieces are dropped, so "a\n\nb" gives two names joined by one separator.
    return text.split(u'\n', Qt::SkipEmptyParts).join(QStringLiteral("، "));
}
