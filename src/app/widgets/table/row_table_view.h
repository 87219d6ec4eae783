#pragma once

#include <array>
#include <vector>

#include <QKeySequence>
#include <QTableView>

#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/table_column.h"

class RowTableHeader;
class RowTableModelBase;
struct CellAction;

// The list of a page: a QTableView over a RowTableModel (usually through a RowFilterProxy), laid
// out right to left, the columns sharing the width by their relative widths (never narrower than
// the longest word of their titles, which wrap: the table then scrolls sideways), rows as tall as
// their tallest cell, separated by thin lines, and the actions cells reported by the model row
// they stand for.
//
// Only what is in view is laid out. A row's height comes first from the fonts and the lines its
// columns say it holds; the rows that come into view are measured, wrapped text and all, just
// before they are painted. A hidden table measures nothing. The columns share the width by their
// weights, each at least as wide as its title's longest word and the longest word of the first
// rows of each new list, so that text wraps between words and a date or a weekday stays whole.
// Where those words do not fit the table's width, the cells and titles are set closer (less room
// beside the text, then a smaller text) before any column gives way; where they fit, the table
// keeps the theme's.
//
// From the keyboard the table is one Tab stop whose rows move with the arrows, the current one
// ringed in the focus colour. F2 and Return press the row's Edit action, Delete its Delete action
// (by their kinds), and the menu key or Shift+F10 lists every action the row offers by its tooltip,
// each with its key, as the mouse finds them on the row's buttons.
class RowTableView : public QTableView {
    Q_OBJECT
public:
    explicit RowTableView(QWidget* parent = nullptr);

    // The keys that press a row's action of the kind; its menu shows the first.
    [[nodiscard]] static QList<QKeySequence> keysOf(RowActionKind kind);

    // The model the columns and widths come from; the view shows `shown` (a proxy over it), or
    // the model itself when none is given.
    void setRowModel(RowTableModelBase* model, QAbstractItemModel* shown = nullptr);

signals:
    void actionTriggered(int sourceRow, const QString& action);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    [[nodiscard]] QList<CellAction> currentRowActions() const;
    // Reports the current row's action that the key presses; false when the row offers none.
    bool triggerCurrentRowActionOn(const QKeySequence& pressed);
    void showCurrentRowMenu();
    void followShownRows(QAbstractItemModel* shown);
    void startOver();
    void shareWidth();
    void findLeastWidths();
    [[nodiscard]] const std::vector<int>& leastWidthsAt(size_t step);
    // Whether the density changed.
    bool setDensity(const CellDensity& density);
    void estimateRows(int first, int last);
    void fitRowsInView();
    [[nodiscard]] int measuredHeight(int row) const;

    RowTableModelBase* m_rowModel = nullptr;
    RowTableDelegate* m_delegate;
    RowTableHeader* m_header;
    // Whether each shown row has been measured at the present column widths.
    std::vector<bool> m_measured;
    // What the first rows' cells of each column hold, read once for each new list.
    std::vector<std::vector<CellSample>> m_samples;
    // Each column's least width at each density, from its title and the first rows' longest
    // words, found for a density when it is first tried.
    std::array<std::vector<int>, CellDensity::stepCount> m_leastWidths;
    // The columns whose words may be elided when even the least widths do not fit (wrapped text).
    std::vector<bool> m_givesWay;
    // A list came while the table was hidden: its least widths wait until it shows.
    bool m_leastWidthsDue = false;
};
