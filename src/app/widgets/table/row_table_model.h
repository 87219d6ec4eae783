#pragma once

#include <algorithm>
#include <concepts>
#include <numeric>
#include <utility>
#include <vector>

#include "app/widgets/table/row_table_model_base.h"
#include "core/elided_text.h"

// Whether two rows of this type that compare equal show the same cells, so that a new list can be
// told apart from the shown one row by row. A row type whose == leaves out a shown field says no.
template <class Row> inline constexpr bool rowsCompareAsShown = std::equality_comparable<Row>;

// A table model over a list of rows of one type, its cells told by the columns:
//   RowTableModel<CollegeManagement> model({
//       {.title = u"اسم الكلية"_s, .text = [](const auto& c) { return c.name; }, .width = 3},
//       ...});
//   model.setRows(state.colleges);
// setRows() changes only the rows that differ when they are few and the rows compare with ==
// over everything their columns show; otherwise it resets the model. The view keeps its widgets.
template <class Row> class RowTableModel : public RowTableModelBase {
public:
    explicit RowTableModel(std::vector<TableColumn<Row>> columns, QObject* parent = nullptr)
        : RowTableModelBase(parent), m_columns(std::move(columns))
    {
        std::vector<ColumnLayout> layout;
        for (const TableColumn<Row>& column : m_columns)
            layout.push_back({column.title, column.alignment, column.width, column.kind, column.weight, column.exported,
                              static_cast<bool>(column.detail)});
        setLayout(std::move(layout));
    }

    void setRows(std::vector<Row> rows)
    {
        if constexpr (rowsCompareAsShown<Row>) {
            if (replaceChangedRows(rows))
                return;
        }
        beginResetModel();
        m_rows = std::move(rows);
        m_places.resize(m_rows.size());
        std::iota(m_places.begin(), m_places.end(), 1);
        endResetModel();
    }
    [[nodiscard]] const std::vector<Row>& rows() const { return m_rows; }
    [[nodiscard]] const Row& row(int index) const { return m_rows.at(static_cast<size_t>(index)); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        const TableColumn<Row>& column = m_columns[static_cast<size_t>(index.column())];
        const Row& row = m_rows[static_cast<size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return column.position ? QString::number(placeOf(index.row()))
                                   : elidedText(textOf(column, row), shownCellLength);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.alignment);
        case Qt::ToolTipRole:
            return optional(column.toolTip, row);
        case SortRole:
            if (column.position)
                return placeOf(index.row());
            return column.sortValue ? column.sortValue(row) : QVariant(textOf(column, row));
        case TextRoleRole:
            return optional(column.textRole, row);
        case IconNameRole:
            return optional(column.icon, row);
        case DetailRole:
            return optional(column.detail, row);
        case ProgressRole:
            return column.progress ? QVariant(column.progress(row)) : QVariant();
        case CellKindRole:
            return static_cast<int>(column.kind);
        case ActionsRole:
            return QVariant::fromValue(actionsOf(column, row));
        case Qt::AccessibleTextRole:
            // The buttons the delegate draws, read by their names; a text of many lines as one.
            if (column.kind == CellKind::Actions)
                return actionNames(actionsOf(column, row));
            return column.position ? QVariant() : spokenLines(textOf(column, row));
        case SourceRowRole:
            return index.row();
        case WeightRole:
            return static_cast<int>(column.weight);
        case LinesRole:
            return linesOf(row);
        case LineRuleRole:
            return QVariant::fromValue(column.lineRule);
        default:
            return {};
        }
    }

protected:
    [[nodiscard]] QString exportText(int rowIndex, int columnIndex) const override
    {
        const TableColumn<Row>& column = m_columns.at(static_cast<size_t>(columnIndex));
        const Row& row = m_rows.at(static_cast<size_t>(rowIndex));
        if (column.position)
            return QString::number(rowIndex + 1);
        return column.exportText ? column.exportText(row) : textOf(column, row);
    }

private:
    // At most this many rows changed, added or removed are told to the views one by one.
    static constexpr size_t fewRows = 32;

    // Moves to `rows` by replacing, inserting or removing only the rows between the longest
    // beginning and end the two lists share, when those are few; false leaves the rows alone.
    bool replaceChangedRows(std::vector<Row>& rows)
    {
        const size_t oldCount = m_rows.size();
        const size_t newCount = rows.size();
        size_t head = 0;
        while (head < oldCount && head < newCount && m_rows[head] == rows[head])
            ++head;
        size_t tail = 0;
        while (tail < oldCount - head && tail < newCount - head &&
               m_rows[oldCount - 1 - tail] == rows[newCount - 1 - tail])
            ++tail;
        const size_t oldMiddle = oldCount - head - tail;
        const size_t newMiddle = newCount - head - tail;
        if (std::max(oldMiddle, newMiddle) > fewRows)
            return false;
        // Rows that come or go move the rest; their places follow once they stand where they go.
        const size_t replaced = std::min(oldMiddle, newMiddle);
        std::move(rows.begin() + head, rows.begin() + head + replaced, m_rows.begin() + head);
        if (replaced > 0)
            emit dataChanged(index(int(head), 0), index(int(head + replaced) - 1, columnCount() - 1));
        const int first = int(head + replaced);
        if (newMiddle > oldMiddle) {
            beginInsertRows({}, first, int(head + newMiddle) - 1);
            m_rows.insert(m_rows.begin() + first, std::make_move_iterator(rows.begin() + first),
                          std::make_move_iterator(rows.begin() + head + newMiddle));
            m_places.insert(m_places.begin() + first, newMiddle - oldMiddle, 0);
            std::iota(m_places.begin() + first, m_places.begin() + int(head + newMiddle), first + 1);
            endInsertRows();
        } else if (oldMiddle > newMiddle) {
            beginRemoveRows({}, first, int(head + oldMiddle) - 1);
            m_rows.erase(m_rows.begin() + first, m_rows.begin() + head + oldMiddle);
            m_places.erase(m_places.begin() + first, m_places.begin() + int(head + oldMiddle));
            endRemoveRows();
        }
        if (oldCount != newCount)
            renumberFrom(first);
        return true;
    }

    // The places shown from `first` on, after rows came or went before them.
    void renumberFrom(int first)
    {
        std::iota(m_places.begin() + first, m_places.end(), first + 1);
        for (int column = 0; column < columnCount(); ++column) {
            if (m_columns[static_cast<size_t>(column)].position && first < rowCount())
                emit dataChanged(index(first, column), index(rowCount() - 1, column), {Qt::DisplayRole, SortRole});
        }
    }

    // The row's place in the list from 1, as last told to the views.
    [[nodiscard]] int placeOf(int row) const { return m_places[static_cast<size_t>(row)]; }

    [[nodiscard]] int linesOf(const Row& row) const
    {
        int lines = 1;
        for (const TableColumn<Row>& column : m_columns) {
            if (column.lines)
                lines = std::max(lines, column.lines(row));
        }
        return lines;
    }

    [[nodiscard]] static QString textOf(const TableColumn<Row>& column, const Row& row)
    {
        return column.text ? column.text(row) : QString();
    }

    [[nodiscard]] static QVariant optional(const std::function<QString(const Row&)>& read, const Row& row)
    {
        if (!read)
            return {};
        const QString value = read(row);
        return value.isEmpty() ? QVariant() : QVariant(value);
    }

    [[nodiscard]] static QList<CellAction> actionsOf(const TableColumn<Row>& column, const Row& row)
    {
        QList<CellAction> actions;
        for (const RowAction<Row>& action : column.actions) {
            if (action.shown && !action.shown(row))
                continue;
            actions.append({.name = action.name,
                            .icon = action.icon,
                            .toolTip = action.rowToolTip ? action.rowToolTip(row) : action.toolTip,
                            .colorRole = action.colorRole ? action.colorRole(row) : QStringLiteral("primary"),
                            .kind = action.kind});
        }
        return actions;
    }

    std::vector<TableColumn<Row>> m_columns;
    std::vector<Row> m_rows;
    std::vector<int> m_places;
};
