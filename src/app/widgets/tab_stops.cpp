/*
 * Works with the window's focus chain to find, reorder and focus the Tab-reachable controls inside
 * a widget subtree. tabStopsIn walks the whole chain from the window; placeTabStopsBefore splices
 * those stops in front of a given control, the focus helpers pick the first visible enabled one,
 * and bringIntoView scrolls each enclosing QScrollArea.
 */
#include "app/widgets/tab_stops.h"

#include <QScrollArea>
#include <QWidget>

namespace {

// The control's part of the area's content: from its top down to the next control Tab reaches, or
// to the content's end when that control stands outside it.
QRect readingPart(const QWidget& control, const QWidget& content)
{
    const QRect own(control.mapTo(&content, QPoint(0, 0)), control.size());
    int bottom = content.height();
    // Stops at the first Tab stop after the control that is visible, enabled and not inside it; a
    // stop outside content leaves bottom at content's height.
    for (const QWidget* next = control.nextInFocusChain(); next != &control; next = next->nextInFocusChain()) {
        if (!(next->focusPolicy() & Qt::TabFocus) || control.isAncestorOf(next) || !next->isVisible() ||
            !next->isEnabled())
            continue;
        if (content.isAncestorOf(next))
            bottom = next->mapTo(&content, QPoint(0, 0)).y();
        break;
    }
    // Never shorter than the control: a control at y 40, 30 tall, with the next stop at y 120,
    // gives a part 80 tall.
    return {own.topLeft(), QSize(own.width(), qMax(own.height(), bottom - own.top()))};
}

} // namespace

QList<QWidget*> tabStopsIn(const QWidget& part)
{
    QList<QWidget*> stops;
    const QWidget* window = part.window();
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && (widget == &part || part.isAncestorOf(widget)))
            stops.append(widget);
    }
    return stops;
}

void placeTabStopsBefore(const QWidget& part, QWidget* next)
{
    const auto inPart = [&part](const QWidget* widget) { return widget == &part || part.isAncestorOf(widget); };
    QWidget* previous = next->previousInFocusChain();
    // Walks back to the last Tab stop before next that lies outside part; with none, previous
    // comes round to next.
    while (previous != next && (!(previous->focusPolicy() & Qt::TabFocus) || inPart(previous)))
        previous = previous->previousInFocusChain();
    for (QWidget* stop : tabStopsIn(part)) {
        if (previous != next)
            QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
    QWidget::setTabOrder(previous, next);
}

QWidget* firstUsableTabStopIn(const QWidget& part)
{
    for (QWidget* stop : tabStopsIn(part)) {
        if (stop->isVisibleTo(&part) && stop->isEnabled())
            return stop;
    }
    return nullptr;
}

bool focusFirstControlIn(const QWidget& part)
{
    QWidget* first = firstUsableTabStopIn(part);
    if (first)
        first->setFocus(Qt::TabFocusReason);
    return first != nullptr;
}

void bringIntoView(QWidget& control)
{
    for (QWidget* parent = control.parentWidget(); parent; parent = parent->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(parent);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(&control))
            continue;
        const QRect part = readingPart(control, *area->widget());
        area->ensureVisible(part.center().x(), part.center().y(), part.width() / 2, part.height() / 2);
        // Follows the wider request so that, when the part cannot fit, the control itself still
        // ends up shown.
        area->ensureWidgetVisible(&control, 0, 0);
    }
}

bool focusFirstInvalidIn(const QWidget& part)
{
    for (QWidget* stop : tabStopsIn(part)) {
        if (!stop->property("invalid").toBool() || !stop->isVisibleTo(&part) || !stop->isEnabled())
            continue;
        stop->setFocus(Qt::OtherFocusReason);
        bringIntoView(*stop);
        return true;
    }
    return false;
}
