/*
 * Matches a location to a route and builds one-guard shell routes.
 */
#include "app/router/route.h"

const Route* findRoute(const std::vector<Route>& routes, const QString& location)
{
    // The query goes first, then trailing slashes: "/courses/?id=3" gives "/courses", while "/"
    // stays whole.
    QString path = location.section(u'?', 0, 0);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    // The comparison is exact and case-sensitive, and the first match wins.
    for (const Route& route : routes) {
        if (route.path == path)
            return &route;
    }
    return nullptr;
}

Route shellRoute(const QString& path, const QString& name, RouteGuard guard, PageFactory page)
{
    return {.path = path, .name = name, .inShell = true, .guards = {guard}, .page = std::move(page)};
}
