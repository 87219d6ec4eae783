#pragma once

#include <vector>

#include <QString>

#include "app/theme/app_icons.h"
#include "features/accounts/domain/user_role.h"

// One line of the side menu's navigation list.
struct SideMenuItem {
    enum class Kind { Entry, Divider, Heading };

    Kind kind = Kind::Entry;
    QString path;
    QString text;
    AppIcon icon = AppIcon::Dashboard;

    bool operator==(const SideMenuItem&) const = default;
};

// The navigation list a role sees, in order. The backup page has no entry, and the settings
// entry is for administrators only.
[[nodiscard]] std::vector<SideMenuItem> sideMenuEntries(UserRole role);
