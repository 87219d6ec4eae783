/*
 * Applies the app theme to the application first, then builds the root widget under it.
 */
#include "app/root_view.h"

#include <QApplication>

#include "app/app_view.h"
#include "app/theme/app_theme.h"

QWidget* createRootView()
{
    AppTheme::apply(*qApp);
    return AppRoot::create();
}
