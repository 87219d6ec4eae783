#pragma once

#include <QStyledItemDelegate>

class RowTableModelBase;
struct CellAction;

// Draws the cells of a RowTableModel: text with its role colour, weight, icon and detail lines;
// chips; progress bars; and the icon buttons of actions cells, which it reports when clicked.
// Rows are separated by a thin line; no widget is made per row.
class RowTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The height of a row whose cells hold at most `lines` lines of text, none of them wrapped,
    // from the fonts alone; never less than the tallest one-line cell the model's columns draw.
    [[nodiscard]] static int estimatedRowHeight(const RowTableModelBase& model, int lines);

    // The narrowest a cell can be without cutting its text: its longest word (text wraps between
    // words), its whole chip or bar label, or its action buttons, with the padding.
    [[nodiscard]] static int leastWidth(const QModelIndex& index);

    // Whether a text cell leaves out part of its text at its width; its tooltip then shows it whole.
    [[nodiscard]] static bool isCut(const QStyleOptionViewItem& option, const QModelIndex& index);

    // The action button under a point of an actions cell, or none.
    [[nodiscard]] static const CellAction* actionAt(const QList<CellAction>& actions,
                                                    const QStyleOptionViewItem& option, const QPoint& point);
    // Where each action button of a cell stands, in the cell's direction.
    [[nodiscard]] static QList<QRect> actionRects(int count, const QStyleOptionViewItem& option);

signals:
    void actionTriggered(int sourceRow, const QString& action);

private:
    void paintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const QRect& content) const;
    void paintChip(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const QRect& content) const;
    void paintProgress(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                       const QRect& content) const;
    void paintActions(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
