#pragma once

#include <QTableView>

class RowTableDelegate;
class RowTableModelBase;

// The list of a page: a QTableView over a RowTableModel (usually through a RowFilterProxy), laid
// out right to left, the columns sharing the width by their relative widths (never narrower than
// their titles: the table then scrolls sideways), rows as tall as their tallest cell, separated
// by thin lines, and the actions cells reported by the model row they stand for.
class RowTableView : public QTableView {
    Q_OBJECT
public:
    explicit RowTableView(QWidget* parent = nullptr);

    // The model the columns and widths come from; the view shows `shown` (a proxy over it), or
    // the model itself when none is given.
    void setRowModel(RowTableModelBase* model, QAbstractItemModel* shown = nullptr);
    [[nodiscard]] RowTableModelBase* rowModel() const { return m_rowModel; }
    [[nodiscard]] RowTableDelegate* rowDelegate() const { return m_delegate; }

signals:
    void actionTriggered(int sourceRow, const QString& action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void shareWidth();

    RowTableModelBase* m_rowModel = nullptr;
    RowTableDelegate* m_delegate;
};
