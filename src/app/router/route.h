#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "app/router/route_guards.h"

class QWidget;
class RouteContext;

// Builds a route's page; the context gives the window's state holders and the route's own.
using PageFactory = std::function<QWidget*(RouteContext& context)>;

// One entry of the route table. Its guards run in order; the first that names another location
// sends the user there. A route without a page factory shows the not-found page.
struct Route {
    QString path;
    QString name;
    bool inShell = false;
    std::vector<RouteGuard> guards;
    PageFactory page;
    // Shown in red on the page a signed-in user lands on when a guard turns them away; none when
    // empty.
    QString refusal;
};

// A route inside the shell, behind one guard.
[[nodiscard]] Route shellRoute(const QString& path, const QString& name, RouteGuard guard, PageFactory page);

// The route whose path equals the location, ignoring a trailing "/"; none when nothing matches.
[[nodiscard]] const Route* findRoute(const std::vector<Route>& routes, const QString& location);
