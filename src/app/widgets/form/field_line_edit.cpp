#include "app/widgets/form/field_line_edit.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QToolButton>

#include "core/bidi_text.h"

namespace {

constexpr int shortestShownDigits = 4;
// The gap the line edit keeps between its frame's contents and its text.
constexpr int textGap = 2;

} // namespace

QSize FieldLineEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    const QFontMetrics metrics = fontMetrics();
    const int room = metrics.horizontalAdvance(QLatin1Char('0')) * shortestShownDigits;
    size.rwidth() -= qMax(0, metrics.maxWidth() - room);
    return size;
}

QString FieldLineEdit::shownText() const
{
    return echoMode() == QLineEdit::Normal ? rightToLeftShown(text()) : QString();
}

// While it is edited the field shows what is typed as typed, its cursor and selection with it.
// Otherwise it draws a text that needs marks to keep its order, and one too long for it, whose
// start it shows: the base would show the end, where its cursor was left.
QString FieldLineEdit::drawnText() const
{
    if (hasFocus() || echoMode() != QLineEdit::Normal)
        return {};
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const int room = textArea(panel).width();
    const QString shown = shownText();
    if (shown == text() && fontMetrics().horizontalAdvance(shown) <= room)
        return {};
    return fontMetrics().elidedText(shown, Qt::ElideRight, room);
}

void FieldLineEdit::paintEvent(QPaintEvent* event)
{
    const QString drawn = drawnText();
    if (drawn.isEmpty()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textArea(panel), int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine,
                     drawn);
}

// The contents less the margins and the side buttons (a drop-down arrow, a clear button).
QRect FieldLineEdit::textArea(const QStyleOptionFrame& panel) const
{
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    area.adjust(textGap, 0, -textGap, 0);
    for (const QToolButton* side : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (side->isHidden())
            continue;
        if (side->geometry().center().x() < width() / 2)
            area.setLeft(qMax(area.left(), side->geometry().right() + 1));
        else
            area.setRight(qMin(area.right(), side->geometry().left() - 1));
    }
    return area;
}
