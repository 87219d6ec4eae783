/*
 * Adapts a vector of rows to a Qt item model through per-column accessors: each TableColumn
 * supplies functions that read a row's text, tooltip, icon, sort value, actions and more, and
 * data() answers each role by calling the matching one. The constructor copies every column's
 * layout facts into the base class; setRows replaces the whole vector inside a model reset. Unset
 * accessors answer with a null QVariant.
 */
#pragma once

#include <utility>
#include <vector>

#include "app/widgets/row_table_model_base.h"

// A table model over a list of rows of one type, its cells told by the columns:
//   RowTableModel<CollegeManagement> model({
//       {.title = u"اسم الكلية"_s, .text = [](const auto& c) { return c.name; }, .width = 3},
//       ...});
//   model.setRows(state.colleges);
// setRows() resets the model; the view keeps its widgets.
template <class Row> class RowTableModel : public RowTableModelBase {
public:
    explicit RowTableModel(std::vector<TableColumn<Row>> columns, QObject* parent = nullptr)
        : RowTableModelBase(parent), m_columns(std::move(columns))
    {
        // The base class keeps only each column's layout facts (title, alignment, width, kind,
        // weight, export flag); the accessors stay here.
        std::vector<ColumnLayout> layout;
        for (const TableColumn<Row>& column : m_columns)
            layout.push_back(
                {column.title, column.alignment, column.width, column.kind, column.weight, column.exported});
        setLayout(std::move(layout));
    }

    void setRows(std::vector<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    [[nodiscard]] const std::vector<Row>& rows() const { return m_rows; }
    // at() throws std::out_of_range on a bad index instead of reading past the end.
    [[nodiscard]] const Row& row(int index) const { return m_rows.at(static_cast<size_t>(index)); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat table: only the invisible root has rows.
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        // Out-of-range indexes answer with an empty QVariant before the vectors are touched.
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        const TableColumn<Row>& column = m_columns[static_cast<size_t>(index.column())];
        const Row& row = m_rows[static_cast<size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return textOf(column, row);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.alignment);
        case Qt::ToolTipRole:
            return optional(column.toolTip, row);
        case SortRole:
            // Without a sort accessor the column sorts by its display text.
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
        case SourceRowRole:
            // The row's place in m_rows, which an index seen through a proxy can use to reach the
            // source row.
            return index.row();
        case WeightRole:
            return static_cast<int>(column.weight);
        default:
            return {};
        }
    }

protected:
    // Export prefers the column's own export text and falls back to the display text; both vectors
    // are read with at().
    [[nodiscard]] QString exportText(int rowIndex, int columnIndex) const override
    {
        const TableColumn<Row>& column = m_columns.at(static_cast<size_t>(columnIndex));
        const Row& row = m_rows.at(static_cast<size_t>(rowIndex));
        return column.exportText ? column.exportText(row) : textOf(column, row);
    }

private:
    [[nodiscard]] static QString textOf(const TableColumn<Row>& column, const Row& row)
    {
        return column.text ? column.text(row) : QString();
    }

    [[nodiscard]] static QVariant optional(const std::function<QString(const Row&)>& read, const Row& row)
    {
        if (!read)
            return {};
        const QString value = read(row);
        // An empty result becomes a null QVariant too, so an unset accessor and an empty value
        // look alike to readers of the role.
        return value.isEmpty() ? QVariant() : QVariant(value);
    }

    [[nodiscard]] static QList<CellAction> actionsOf(const TableColumn<Row>& column, const Row& row)
    {
        QList<CellAction> actions;
        for (const RowAction<Row>& action : column.actions) {
            // A shown predicate returning false drops the action for this row; without one the
            // action is listed. A per-row tooltip overrides the fixed one, and the colour role
            // defaults to primary.
            if (action.shown && !action.shown(row))
                continue;
            actions.append({action.name, action.icon, action.rowToolTip ? action.rowToolTip(row) : action.toolTip,
                            action.colorRole ? action.colorRole(row) : QStringLiteral("primary")});
        }
        return actions;
    }

    std::vector<TableColumn<Row>> m_columns;
    std::vector<Row> m_rows;
};
