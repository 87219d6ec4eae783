#include "app/widgets/tab_stops.h"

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
