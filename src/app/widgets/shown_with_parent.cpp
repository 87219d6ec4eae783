/*
 * Hides at once; shows only if once explicitly shown or hidden, parentless, or under a visible
 * parent.
 */
#include "app/widgets/shown_with_parent.h"

#include <QWidget>

void setShownWithParent(QWidget* widget, bool shown)
{
    if (!shown)
        widget->hide();
    else if (widget->testAttribute(Qt::WA_WState_ExplicitShowHide) || !widget->parentWidget() ||
             widget->parentWidget()->isVisible())
        widget->show();
}
