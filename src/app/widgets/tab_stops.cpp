#include "app/widgets/tab_stops.h"

#include <QScrollArea>
#include <QWidget>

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

bool focusFirstInvalidIn(const QWidget& part)
{
    for (QWidget* stop : tabStopsIn(part)) {
        if (!stop->property("invalid").toBool() || !stop->isVisibleTo(&part) || !stop->isEnabled())
            continue;
        stop->setFocus(Qt::OtherFocusReason);
        for (QWidget* parent = stop->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(parent))
                area->ensureWidgetVisible(stop);
        }
        return true;
    }
    return false;
}
