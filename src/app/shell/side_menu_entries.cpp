/*
 * Turns the features' page entries into the flat list the side menu draws. entriesShownTo keeps
 * the ones the role is shown and orders them by section, then position. sideMenuEntries walks that
 * order, adding a divider at each change of section after the first, and the heading before the
 * administration section.
 */
#include "app/shell/side_menu_entries.h"

#include <algorithm>

namespace {

// The icon of a divider or heading is never read by SideMenu::addNavigation.
const SideMenuItem divider{SideMenuItem::Kind::Divider, {}, {}, AppIcon::Dashboard};
const SideMenuItem administrationHeading{
    SideMenuItem::Kind::Heading, {}, QStringLiteral("إدارة النظام"), AppIcon::AdminPanel};

std::vector<PageMenuEntry> entriesShownTo(UserRole role, const std::vector<PageMenuEntry>& entries)
{
    std::vector<PageMenuEntry> shown;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(shown),
                 [role](const PageMenuEntry& entry) { return entry.shownTo(role); });
    // stable_sort keeps the given order among entries with the same section and position.
    std::ranges::stable_sort(shown, {},
                             [](const PageMenuEntry& entry) { return std::pair(entry.section, entry.position); });
    return shown;
}

} // namespace

std::vector<SideMenuItem> sideMenuEntries(UserRole role, const std::vector<PageMenuEntry>& entries)
{
    std::vector<SideMenuItem> items;
    std::optional<MenuSection> section;
    for (const PageMenuEntry& entry : entriesShownTo(role, entries)) {
        if (section != entry.section) {
            if (section)
                items.push_back(divider);
            if (entry.section == MenuSection::Administration)
                items.push_back(administrationHeading);
            section = entry.section;
        }
        items.push_back({SideMenuItem::Kind::Entry, entry.path, entry.text, entry.icon});
    }
    return items;
}
