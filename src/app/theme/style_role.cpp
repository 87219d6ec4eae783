#include "app/theme/style_role.h"

#include <QStyle>
#include <QWidget>

void setStyleRole(QWidget* widget, const char* property, const QVariant& value)
{
    if (widget->property(property) == value)
        return;
    widget->setProperty(property, value);
    // A widget not styled yet reads the property when it first is.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
