#pragma once

#include <QString>

#include "app/theme/app_icons.h"
#include "features/accounts/domain/user_role.h"

// The side menu's groups, in the order shown. A divider parts two groups that a role sees.
enum class MenuSection { Daily, Management, Administration };

// A feature's line in the side menu: shown in its section, ordered by its position there, to the
// roles it admits.
struct PageMenuEntry {
    MenuSection section = MenuSection::Daily;
    int position = 0;
    QString path;
    QString text;
    AppIcon icon = AppIcon::Dashboard;
    bool (*shownTo)(UserRole role) = nullptr;
};
