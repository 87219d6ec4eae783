#pragma once

#include <vector>

#include <QString>

#include "app/router/page_menu_entry.h"

// One line of the side menu's navigation list.
struct SideMenuItem {
    enum class Kind { Entry, Divider, Heading };

    Kind kind = Kind::Entry;
    QString path;
    QString text;
    AppIcon icon = AppIcon::Dashboard;

    bool operator==(const SideMenuItem&) const = default;
};

// The navigation list a role sees: the features' entries it is shown, by section and position,
// a divider between two sections and the administration section under its heading.
[[nodiscard]] std::vector<SideMenuItem> sideMenuEntries(UserRole role, const std::vector<PageMenuEntry>& entries);
