#include "app/theme/style_role.h"

#include <QStyle>
#include <QWidget>

void setStyleRole(QWidget* widget, const char* property, const QVariant& value)
{
    widget->setProperty(property, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
