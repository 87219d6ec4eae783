/*
 * Paints each table cell by the kind the model reports in CellKindRole: text with an optional icon
 * and detail, a chip, a label over a progress bar, or a row of action icons. Every cell then gets
 * a divider along its bottom edge. Horizontal padding and text size come from the current density,
 * m_density, and vertical padding from the theme. sizeHint, leastWidth and estimatedRowHeight
 * measure with the same fonts and paddings that painting uses. Clicks and tooltips on action cells
 * go through actionRects, the same geometry paintActions draws with, so a hit lands on a drawn
 * icon.
 */
#include "app/widgets/table/row_table_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/table/cell_text_lines.h"
#include "app/widgets/table/row_table_model_base.h"

namespace {

const AppTheme::TableMetrics& metrics()
{
    return AppTheme::tableMetrics();
}

CellKind kindOf(const QModelIndex& index)
{
    return static_cast<CellKind>(index.data(RowTableModelBase::CellKindRole).toInt());
}

QColor roleColorOf(const QModelIndex& index, QStringView fallback)
{
    const QString role = index.data(RowTableModelBase::TextRoleRole).toString();
    // An empty or missing TextRoleRole falls back to the caller's role name: "text" for text
    // cells, "primary" for chips and bars.
    return AppTheme::roleColor(role.isEmpty() ? fallback : QStringView(role));
}

Qt::Alignment alignmentOf(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    // Resolves leading and trailing alignment to left or right for the option's direction, so
    // later drawing can mark it absolute.
    return QStyle::visualAlignment(option.direction, alignment);
}

// The theme's, whatever font the platform gives the view, at the density's size: the cell is
// measured and drawn with it.
QFont textFontAt(const CellDensity& density)
{
    QFont font = AppTheme::textFont();
    font.setPixelSize(density.textSize);
    return font;
}

QFont cellFont(QFont::Weight weight, const CellDensity& density)
{
    QFont font = textFontAt(density);
    font.setWeight(weight);
    return font;
}

QFont::Weight weightOf(const QModelIndex& index)
{
    return static_cast<QFont::Weight>(index.data(RowTableModelBase::WeightRole).toInt());
}

QFont cellFont(const QModelIndex& index, const CellDensity& density)
{
    return cellFont(weightOf(index), density);
}

QFont detailFont()
{
    return AppTheme::font(AppTheme::TextStyle::BodySmall);
}

QString detailOf(const QModelIndex& index)
{
    return index.data(RowTableModelBase::DetailRole).toString();
}

int textFlags(Qt::Alignment alignment)
{
    // Word wrap is added so the detail text breaks within its rectangle, keeping the cell's
    // alignment bits.
    return static_cast<int>(alignment) | Qt::TextWordWrap;
}

CellLines lineRuleOf(const QModelIndex& index)
{
    const QVariant rule = index.data(RowTableModelBase::LineRuleRole);
    // A model that gives no rule yields a default CellLines.
    return rule.isValid() ? rule.value<CellLines>() : CellLines{};
}

CellTextLines linesOf(const QModelIndex& index, const QFont& font, int width)
{
    // The display text is broken into lines at this width under the column's line rule.
    return cellTextLines(index.data(Qt::DisplayRole).toString(), font, width, lineRuleOf(index));
}

bool hasIcon(const QModelIndex& index)
{
    return !index.data(RowTableModelBase::IconNameRole).toString().isEmpty();
}

int iconRoom(bool withIcon)
{
    // Width the icon takes from the text: the icon plus its gap, or nothing. With a 20 px icon and
    // an 8 px gap, a 200 px content area leaves 172 px.
    return withIcon ? metrics().iconSize + metrics().iconGap : 0;
}

int linesHeight(const QFontMetrics& metrics, int lines)
{
    // The first line counts its full height and each further line adds the line spacing; zero
    // lines count as one. With height 16 and spacing 18, three lines give 16 + 2·18 = 52.
    return metrics.height() + (qMax(1, lines) - 1) * metrics.lineSpacing();
}

} // namespace

const std::array<CellDensity, CellDensity::stepCount>& CellDensity::steps()
{
    // Built once on the first call, so later changes to the theme's metrics are not seen. The
    // order runs: theme padding, then tight padding, then tight padding with the small text size.
    static const std::array<CellDensity, stepCount> densities{{
        {metrics().cellPaddingX, AppTheme::textFont().pixelSize()},
        {metrics().tightCellPaddingX, AppTheme::textFont().pixelSize()},
        {metrics().tightCellPaddingX, metrics().smallCellTextSize},
    }};
    return densities;
}

QRect RowTableDelegate::contentRect(const QStyleOptionViewItem& option) const
{
    // Only the horizontal padding follows the density; the vertical padding is always the theme's.
    return option.rect.adjusted(m_density.paddingX, metrics().cellPaddingY, -m_density.paddingX,
                                -metrics().cellPaddingY);
}

// The content less the icon before the text, at the leading edge.
QRect RowTableDelegate::textRect(const QStyleOptionViewItem& option, bool withIcon) const
{
    const QRect content = contentRect(option);
    const int used = iconRoom(withIcon);
    // In a right-to-left cell the icon sits at the right edge, so the text loses room on its right
    // instead of its left.
    return option.direction == Qt::RightToLeft ? content.adjusted(0, 0, -used, 0) : content.adjusted(used, 0, 0, 0);
}

CellTextLines RowTableDelegate::shownLines(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Uses the same font and width as paintText, so its cut flag matches what is actually drawn.
    return linesOf(index, cellFont(index, m_density), textRect(option, hasIcon(index)).width());
}

void RowTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Saving and restoring keeps the font, pen, brush and layout direction set by a cell from
    // reaching the next cell.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect content = contentRect(option);
    switch (kindOf(index)) {
    case CellKind::Text:
        paintText(painter, option, index, content);
        break;
    case CellKind::Chip:
        paintChip(painter, option, index, content);
        break;
    case CellKind::Progress:
        paintProgress(painter, option, index, content);
        break;
    case CellKind::Actions:
        // Action cells use the whole option.rect, not the padded content, matching actionRects and
        // the hit tests in editorEvent and helpEvent.
        paintActions(painter, option, index);
        break;
    }
    // Drawn last so the divider lies over any content reaching the bottom pixel row.
    painter->setPen(AppTheme::divider);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

void RowTableDelegate::paintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                 const QRect& content) const
{
    const QString detail = detailOf(index);
    const QString icon = index.data(RowTableModelBase::IconNameRole).toString();
    const QColor color = roleColorOf(index, u"text");
    const Qt::Alignment alignment = alignmentOf(option, index);
    if (!icon.isEmpty()) {
        const int size = metrics().iconSize;
        const bool rightToLeft = option.direction == Qt::RightToLeft;
        // Vertically centred. QRect::right() is left + width − 1, hence the + 1 that puts the icon
        // flush with the right edge.
        const QRect iconRect(rightToLeft ? content.right() - size + 1 : content.left(), content.center().y() - size / 2,
                             size, size);
        painter->drawPixmap(iconRect, materialPixmap(icon, color, size, painter->device()->devicePixelRatio()));
    }
    const QRect textArea = textRect(option, !icon.isEmpty());
    const QFont font = cellFont(index, m_density);
    const QFontMetrics textMetrics(font);
    // Only the lines are kept here; helpEvent checks whether anything was cut through shownLines.
    const QStringList lines = linesOf(index, font, textArea.width()).lines;
    const int textHeight = linesHeight(textMetrics, int(lines.size()));
    // The detail wraps at the same width as the text above it.
    const int detailHeight = detail.isEmpty() ? 0 : wrappedTextHeight(detail, detailFont(), textArea.width());
    // Text and detail lines stand together, centred as one block.
    int top = textArea.top() + qMax(0, (textArea.height() - textHeight - detailHeight) / 2);
    // Each line reads in its own direction, placed where the table's direction puts it.
    const Qt::Alignment horizontal = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute;
    painter->setFont(font);
    painter->setPen(color);
    const CellLines rule = lineRuleOf(index);
    for (const QString& line : lines) {
        const ShownLine shown = shownLine(line, rule);
        painter->setLayoutDirection(shown.direction);
        // Each line gets a rectangle one font height tall; the loop then steps down by the line
        // spacing.
        painter->drawText(QRect(textArea.left(), top, textArea.width(), textMetrics.height()),
                          static_cast<int>(horizontal | Qt::AlignTop), shown.text);
        top += textMetrics.lineSpacing();
    }
    if (detail.isEmpty())
        return;
    // After the loop, top sits one line spacing below the last line's top; this moves it to that
    // line's bottom. With a start of 10, height 16 and spacing 18, one line gives 28, then 28 + 16
    // − 18 = 26 = 10 + 16.
    top += textMetrics.height() - textMetrics.lineSpacing();
    painter->setLayoutDirection(ownDirection(detail));
    painter->setFont(detailFont());
    painter->setPen(AppTheme::grey);
    painter->drawText(QRect(textArea.left(), top, textArea.width(), detailHeight), textFlags(horizontal | Qt::AlignTop),
                      detail);
}

void RowTableDelegate::paintChip(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                 const QRect& content) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // An empty chip draws nothing; paint still draws the divider.
    if (text.isEmpty())
        return;
    const QColor color = roleColorOf(index, u"primary");
    const QFont font = AppTheme::font(AppTheme::TextStyle::LabelMedium);
    const QFontMetrics textMetrics(font);
    // The chip is the text's advance plus the chip padding on both sides, and one line high plus
    // padding above and below.
    const QSize chip(textMetrics.horizontalAdvance(text) + 2 * metrics().chipPaddingX,
                     textMetrics.height() + 2 * metrics().chipPaddingY);
    const QRect chipRect = QStyle::alignedRect(option.direction, alignmentOf(option, index), chip, content);
    QColor tint = color;
    // The fill uses the text's colour with the theme's tint alpha; the text is drawn in the full
    // colour.
    tint.setAlpha(metrics().chipTintAlpha);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint);
    painter->drawRoundedRect(chipRect, metrics().chipRadius, metrics().chipRadius);
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(chipRect, Qt::AlignCenter, text);
}

void RowTableDelegate::paintProgress(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                     const QRect& content) const
{
    const QColor color = roleColorOf(index, u"primary");
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFont font = AppTheme::textFont();
    const QFontMetrics textMetrics(font);
    const int blockHeight = textMetrics.height() + metrics().barGap + metrics().barHeight;
    // The label, the gap and the bar are centred vertically as one block.
    const int top = content.top() + qMax(0, (content.height() - blockHeight) / 2);
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(QRect(content.left(), top, content.width(), textMetrics.height()),
                      static_cast<int>(alignmentOf(option, index) & Qt::AlignHorizontal_Mask), text);
    const QRect track(content.left(), top + textMetrics.height() + metrics().barGap, content.width(),
                      metrics().barHeight);
    // The fraction is clamped to 0–1; a missing ProgressRole reads as 0 and leaves only the track.
    const double fraction = std::clamp(index.data(RowTableModelBase::ProgressRole).toDouble(), 0.0, 1.0);
    QColor trackColor = color;
    trackColor.setAlpha(metrics().chipTintAlpha);
    painter->setPen(Qt::NoPen);
    painter->setBrush(trackColor);
    const qreal radius = metrics().barHeight / 2.0;
    painter->drawRoundedRect(track, radius, radius);
    // Nothing is filled at zero, so no empty rounded rectangle is drawn.
    if (fraction <= 0)
        return;
    // For example, a 120 px track at 0.25 fills 30 px.
    const int filled = qRound(track.width() * fraction);
    // The bar fills from the leading edge: the right one in a right-to-left table.
    const QRect bar = option.direction == Qt::RightToLeft
                          ? QRect(track.right() - filled + 1, track.top(), filled, track.height())
                          : QRect(track.left(), track.top(), filled, track.height());
    painter->setBrush(color);
    painter->drawRoundedRect(bar, radius, radius);
}

void RowTableDelegate::paintActions(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const auto actions = index.data(RowTableModelBase::ActionsRole).value<QList<CellAction>>();
    // One rectangle per action, so index i is valid in both lists.
    const QList<QRect> rects = actionRects(static_cast<int>(actions.size()), option);
    const int size = metrics().iconSize;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QRect icon = QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(size, size), rects[i]);
        painter->drawPixmap(icon, materialPixmap(actions[i].icon, AppTheme::roleColor(actions[i].colorRole), size,
                                                 painter->device()->devicePixelRatio()));
    }
}

QList<QRect> RowTableDelegate::actionRects(int count, const QStyleOptionViewItem& option)
{
    const int box = metrics().actionBox;
    // The buttons form one group of equal square boxes, centred in the whole cell; three 32 px
    // boxes make a 96 px group.
    const QRect group = QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(box * count, box), option.rect);
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        // The first action stands at the leading edge of the group.
        const int slot = option.direction == Qt::RightToLeft ? count - 1 - i : i;
        rects.append(QRect(group.left() + slot * box, group.top(), box, box));
    }
    return rects;
}

const CellAction* RowTableDelegate::actionAt(const QList<CellAction>& actions, const QStyleOptionViewItem& option,
                                             const QPoint& point)
{
    // Returns a pointer into `actions`, which stays valid only as long as the caller's list does.
    const QList<QRect> rects = actionRects(static_cast<int>(actions.size()), option);
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(point))
            return &actions[i];
    }
    return nullptr;
}

QSize RowTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Vertical padding is counted above and below.
    const int paddingY = 2 * metrics().cellPaddingY;
    switch (kindOf(index)) {
    case CellKind::Actions: {
        const auto count = index.data(RowTableModelBase::ActionsRole).value<QList<CellAction>>().size();
        return {metrics().actionBox * static_cast<int>(count) + 2 * m_density.paddingX, metrics().actionBox + paddingY};
    }
    case CellKind::Chip: {
        const QFontMetrics chipMetrics(AppTheme::font(AppTheme::TextStyle::LabelMedium));
        const QString text = index.data(Qt::DisplayRole).toString();
        // The chip's own padding and the cell's density padding both count on each side.
        return {chipMetrics.horizontalAdvance(text) + 2 * (metrics().chipPaddingX + m_density.paddingX),
                chipMetrics.height() + 2 * metrics().chipPaddingY + paddingY};
    }
    case CellKind::Progress: {
        const QFontMetrics textMetrics(AppTheme::textFont());
        const QString text = index.data(Qt::DisplayRole).toString();
        return {textMetrics.horizontalAdvance(text) + 2 * m_density.paddingX,
                textMetrics.height() + metrics().barGap + metrics().barHeight + paddingY};
    }
    case CellKind::Text:
        break;
    }
    const bool withIcon = hasIcon(index);
    // The room the text has in the column's present width, at least 1 so wrapping never measures
    // against zero or a negative width.
    const int width = qMax(option.rect.width() - 2 * m_density.paddingX - iconRoom(withIcon), 1);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString detail = detailOf(index);
    const QFont font = cellFont(index, m_density);
    const QFontMetrics textMetrics(font);
    // The height follows the present column width, so narrowing a column raises the hint. The
    // width hint is the whole text on one line.
    int height = linesHeight(textMetrics, int(linesOf(index, font, width).lines.size()));
    if (!detail.isEmpty())
        height += wrappedTextHeight(detail, detailFont(), width);
    return {textMetrics.horizontalAdvance(text) + iconRoom(withIcon) + 2 * m_density.paddingX,
            qMax(height, withIcon ? metrics().iconSize : 0) + paddingY};
}

CellSample RowTableDelegate::sampleOf(const QModelIndex& index)
{
    // Only the fields leastWidth reads for the cell's kind are filled; the rest keep their
    // defaults.
    CellSample cell{.kind = kindOf(index), .text = index.data(Qt::DisplayRole).toString()};
    if (cell.kind == CellKind::Actions)
        cell.actions = int(index.data(RowTableModelBase::ActionsRole).value<QList<CellAction>>().size());
    if (cell.kind != CellKind::Text)
        return cell;
    cell.rule = lineRuleOf(index);
    cell.weight = weightOf(index);
    cell.icon = hasIcon(index);
    return cell;
}

int RowTableDelegate::leastWidth(const CellSample& cell, const CellDensity& density)
{
    const int padding = 2 * density.paddingX;
    switch (cell.kind) {
    case CellKind::Actions:
        return metrics().actionBox * cell.actions + padding;
    case CellKind::Chip:
        return QFontMetrics(AppTheme::font(AppTheme::TextStyle::LabelMedium)).horizontalAdvance(cell.text) +
               2 * metrics().chipPaddingX + padding;
    case CellKind::Progress:
        return QFontMetrics(AppTheme::textFont()).horizontalAdvance(cell.text) + padding;
    case CellKind::Text:
        break;
    }
    // Text needs its longest word in the density's font, since it wraps between words, plus the
    // icon's room.
    return leastTextWidth(cell.text, cellFont(cell.weight, density), cell.rule) + iconRoom(cell.icon) + padding;
}

int RowTableDelegate::estimatedRowHeight(const RowTableModelBase& model, int lines) const
{
    // Measured in the density's text size, as text cells are drawn.
    const QFontMetrics textMetrics(textFontAt(m_density));
    int least = textMetrics.height();
    // `least` becomes the tallest one-line cell that any column draws.
    for (int column = 0; column < model.columnCount(); ++column) {
        switch (model.columnKind(column)) {
        case CellKind::Actions:
            least = qMax(least, metrics().actionBox);
            break;
        case CellKind::Chip:
            least = qMax(least, QFontMetrics(AppTheme::font(AppTheme::TextStyle::LabelMedium)).height() +
                                    2 * metrics().chipPaddingY);
            break;
        case CellKind::Progress:
            least = qMax(least, textMetrics.height() + metrics().barGap + metrics().barHeight);
            break;
        case CellKind::Text:
            if (model.columnHasDetail(column))
                least = qMax(least, textMetrics.height() + QFontMetrics(detailFont()).height());
            break;
        }
    }
    // Same rule as linesHeight: a full first line, then the spacing for each further line.
    const int text = textMetrics.height() + (qMax(1, lines) - 1) * textMetrics.lineSpacing();
    return qMax(least, text) + 2 * metrics().cellPaddingY;
}

bool RowTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // Other events, and any event on cells that are not action cells, keep the base behaviour.
    if (event->type() != QEvent::MouseButtonRelease || kindOf(index) != CellKind::Actions)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // On an action cell, a release of any other button is reported unhandled and does not reach
    // the base class.
    if (mouse->button() != Qt::LeftButton)
        return false;
    const auto actions = index.data(RowTableModelBase::ActionsRole).value<QList<CellAction>>();
    if (const CellAction* action = actionAt(actions, option, mouse->position().toPoint())) {
        // Reports the row the model gives in SourceRowRole along with the action's name, and marks
        // the click handled.
        emit actionTriggered(index.data(RowTableModelBase::SourceRowRole).toInt(), action->name);
        return true;
    }
    // A release between the buttons triggers nothing.
    return false;
}

bool RowTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A text cell without a model tooltip shows its whole text only when part of it is left out of
    // the drawn lines.
    if (kindOf(index) == CellKind::Text && !index.data(Qt::ToolTipRole).isValid()) {
        if (!shownLines(option, index).cut)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), shownToolTip(index.data(Qt::DisplayRole).toString(), lineRuleOf(index)),
                           view);
        return true;
    }
    if (kindOf(index) != CellKind::Actions)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const auto actions = index.data(RowTableModelBase::ActionsRole).value<QList<CellAction>>();
    const CellAction* action = actionAt(actions, option, event->pos());
    // Between the buttons, any tooltip still showing from a neighbouring button is hidden and the
    // event is claimed.
    if (!action) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), action->toolTip, view);
    return true;
}
