/*
 * Stores what each feature adds, in call order, with no check for duplicates.
 */
#include "app/router/page_registry.h"

void PageRegistry::addRoute(Route route)
{
    m_routes.push_back(std::move(route));
}

void PageRegistry::addMenuEntry(PageMenuEntry entry)
{
    m_menuEntries.push_back(std::move(entry));
}
