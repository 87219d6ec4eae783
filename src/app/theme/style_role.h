#pragma once

#include <QVariant>

class QWidget;

// Sets a property the theme's style sheet selects on and draws the widget again by it; a style sheet
// reads such properties only when a widget is polished.
void setStyleRole(QWidget* widget, const char* property, const QVariant& value);
