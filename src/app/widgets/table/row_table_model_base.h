#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>

#include "app/widgets/table/table_column.h"

// An icon button of one row's actions cell, as the delegate draws it.
struct CellAction {
    QString name;
    QString icon;
    QString toolTip;
    QString colorRole;
    RowActionKind kind = RowActionKind::Other;

    bool operator==(const CellAction&) const = default;
};
Q_DECLARE_METATYPE(CellAction)

// The typeless half of RowTableModel<Row>: the column layout, the item roles the kit's view and
// delegate read, and the exports. One row of the model is one row of the page's list.
class RowTableModelBase : public QAbstractTableModel {
    Q_OBJECT
public:
    enum ItemRole {
        SortRole = Qt::UserRole + 1,
        TextRoleRole, // the theme's text role of the cell
        IconNameRole,
        DetailRole,
        ProgressRole,
        CellKindRole,
        ActionsRole, // QList<CellAction> of the buttons the row offers
        SourceRowRole,
        WeightRole,   // the QFont::Weight of the cell's text
        LinesRole,    // the most text lines a cell of the row holds, as its columns tell (1 at least)
        LineRuleRole, // the CellLines of the cell's text
    };

    // The export forms: every exported column, optionally after a running number from 1.
    struct ExportOptions {
        // The header of the leading number column ("#"); none for no number.
        QString positionTitle;
    };

    using QAbstractTableModel::QAbstractTableModel;

    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] int columnWidth(int column) const;
    [[nodiscard]] CellKind columnKind(int column) const;
    // Whether the column's cells carry detail lines under their text.
    [[nodiscard]] bool columnHasDetail(int column) const;

    // The header row, then one row per model row in `order` (the rows a proxy shows).
    [[nodiscard]] QList<QStringList> csvRows(const std::vector<int>& order, const ExportOptions& options = {}) const;
    // The same over every row in model order.
    [[nodiscard]] QList<QStringList> csvRows(const ExportOptions& options = {}) const;
    // What a screen reader reads for an actions cell: its buttons' names, in their order.
    [[nodiscard]] static QString actionNames(const QList<CellAction>& actions);
    // A cell's lines read as one name, a pause between them ("قاعة 3: 1 - 26، قاعة 4: 1 - 9"); none
    // for a text of one line, which is read as it is shown.
    [[nodiscard]] static QVariant spokenLines(const QString& text);
    // CSV rows as the clipboard's tab-separated text (tabSeparatedText).
    [[nodiscard]] static QString clipboardText(const QList<QStringList>& rows);

protected:
    struct ColumnLayout {
        QString title;
        Qt::Alignment alignment;
        int width;
        CellKind kind;
        QFont::Weight weight;
        bool exported;
        bool detailed;
    };

    void setLayout(std::vector<ColumnLayout> columns);
    [[nodiscard]] virtual QString exportText(int row, int column) const = 0;

private:
    std::vector<ColumnLayout> m_columns;
};
