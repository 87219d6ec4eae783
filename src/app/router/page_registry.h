#pragma once

#include <vector>

#include "app/router/page_menu_entry.h"
#include "app/router/route.h"

// What the features give the window: their routes, which the router reads, and their side-menu
// entries, which the shell reads. Each feature adds its own beside its code, as its module
// registers its services.
class PageRegistry {
public:
    void addRoute(Route route);
    void addMenuEntry(PageMenuEntry entry);

    [[nodiscard]] const std::vector<Route>& routes() const { return m_routes; }
    [[nodiscard]] const std::vector<PageMenuEntry>& menuEntries() const { return m_menuEntries; }

private:
    std::vector<Route> m_routes;
    std::vector<PageMenuEntry> m_menuEntries;
};
