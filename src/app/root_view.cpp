#include "app/root_view.h"

#include <QWidget>

QWidget* createRootView() { return new QWidget(); }
