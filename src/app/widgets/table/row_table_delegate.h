#pragma once

#include <array>

#include <QStyledItemDelegate>

#include "app/widgets/table/cell_text_lines.h"

class RowTableModelBase;
struct CellAction;

// How closely cells are set: the room beside a text, its titles' included, and the text's pixel
// size.
struct CellDensity {
    int paddingX = 0;
    int textSize = 0;

    bool operator==(const CellDensity&) const = default;

    // The order a table tries them in until its columns' words fit its width: the theme's, less
    // room beside the text, and that with a smaller text.
    static constexpr size_t stepCount = 3;
    [[nodiscard]] static const std::array<CellDensity, stepCount>& steps();
};

// What a cell's least width comes from, read from the model once and measured at each density.
struct CellSample {
    CellKind kind = CellKind::Text;
    QString text;
    CellLines rule;
    QFont::Weight weight = QFont::Normal;
    bool icon = false;
    int actions = 0;
};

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

    // The theme's density until the table sets another.
    [[nodiscard]] const CellDensity& density() const { return m_density; }
    void setDensity(const CellDensity& density) { m_density = density; }

    // The height of a row whose cells hold at most `lines` lines of text, none of them wrapped,
    // from the fonts alone; never less than the tallest one-line cell the model's columns draw.
    [[nodiscard]] int estimatedRowHeight(const RowTableModelBase& model, int lines) const;

    // The narrowest a cell can be at a density without cutting its text: its longest word (text
    // wraps between words), its whole chip or bar label, or its action buttons, with the padding.
    [[nodiscard]] static int leastWidth(const CellSample& cell, const CellDensity& density);
    [[nodiscard]] static int leastWidth(const QModelIndex& index, const CellDensity& density)
    {
        return leastWidth(sampleOf(index), density);
    }
    [[nodiscard]] static CellSample sampleOf(const QModelIndex& index);

    // The lines a text cell is drawn on at its width, and whether part of its text is left out
    // (its tooltip then shows it whole).
    [[nodiscard]] CellTextLines shownLines(const QStyleOptionViewItem& option, const QModelIndex& index) const;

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
    [[nodiscard]] QRect contentRect(const QStyleOptionViewItem& option) const;
    [[nodiscard]] QRect textRect(const QStyleOptionViewItem& option, bool withIcon) const;

    CellDensity m_density = CellDensity::steps().front();
};
