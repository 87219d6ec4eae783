/*
 * Applies the theme to the application, then installs its application-wide helpers for the wheel,
 * accessible names, keyboard access and tooltips.
 */
#include "app/widgets/program_behaviour.h"

#include <QApplication>

#include "app/theme/app_theme.h"
#include "app/widgets/accessible_names.h"
#include "app/widgets/keyboard_access.h"
#include "app/widgets/mixed_text_tool_tips.h"
#include "app/widgets/wheel_guard.h"

void installProgramBehaviour(QApplication& application)
{
    AppTheme::apply(application);
    WheelGuard::install(application);
    AccessibleNames::install(application);
    KeyboardAccess::install(application);
    MixedTextToolTips::install(application);
}
