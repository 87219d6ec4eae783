/*
 * Applies the theme first, then installs the four application filters; each install adds its
 * filter only if the application has none of that kind yet.
 */
#include "app/widgets/behaviour/program_behaviour.h"

#include <QApplication>

#include "app/theme/app_theme.h"
#include "app/widgets/behaviour/accessible_names.h"
#include "app/widgets/behaviour/keyboard_access.h"
#include "app/widgets/behaviour/mixed_text_tool_tips.h"
#include "app/widgets/behaviour/wheel_guard.h"

void installProgramBehaviour(QApplication& application)
{
    AppTheme::apply(application);
    WheelGuard::install(application);
    AccessibleNames::install(application);
    KeyboardAccess::install(application);
    MixedTextToolTips::install(application);
}
