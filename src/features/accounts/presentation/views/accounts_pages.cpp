/*
 * Registers the accounts feature's three routes and two side-menu entries with a PageRegistry.
 * Each route holds a factory that builds its page from the RouteContext. The factories take the
 * AuthCubit and the window-held cubits from the app context, and parent each page to the context's
 * page parent.
 */
#include "features/accounts/presentation/views/accounts_pages.h"

#include "app/navigation/route_paths.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "core/export/branding_service.h"
#include "core/service_locator.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/accounts/presentation/views/login_page.h"
#include "features/accounts/presentation/views/profile_page.h"
#include "features/accounts/presentation/views/users_page.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"

namespace {

QString institutionName()
{
    // Without a registered BrandingService, or without a main organisation name, the login card
    // gets an empty name. LoginPage shows the institution only when its name is not blank.
    if (!locator().isRegistered<BrandingService>())
        return {};
    return locator().get<BrandingService>()->mainOrgName().value_or(QString());
}

QWidget* loginPage(RouteContext& context)
{
    return new LoginPage(context.app().authCubit(), institutionName(), context.pageParent());
}

QWidget* profilePage(RouteContext& context)
{
    return new ProfilePage(context.app().authCubit(), context.pageParent());
}

QWidget* usersPage(RouteContext& context)
{
    AppContext& app = context.app();
    // The users page gets the auth cubit plus the window's UsersCubit and CollegeManagementCubit,
    // passed as designated fields.
    return new UsersPage(app.navigator(),
                         {.auth = app.authCubit(),
                          .users = app.windowHolder<UsersCubit>(),
                          .colleges = app.windowHolder<CollegeManagementCubit>()},
                         context.pageParent());
}

} // namespace

void registerAccountsPages(PageRegistry& pages)
{
    // Login is added as a plain route rather than through shellRoute, and its only guard is
    // redirectIfSignedIn.
    pages.addRoute({RoutePaths::login, QStringLiteral("login"), false, {&RouteGuards::redirectIfSignedIn}, &loginPage});
    pages.addRoute(
        shellRoute(RoutePaths::profile, QStringLiteral("profile"), &RouteGuards::requireSignedIn, &profilePage));
    pages.addRoute(
        shellRoute(RoutePaths::adminUsers, QStringLiteral("admin-users"), &RouteGuards::requireAdmin, &usersPage));
    // The profile entry uses RoleAccess::anyone. The users entry uses RoleAccess::admin, which
    // matches the requireAdmin guard on its route.
    pages.addMenuEntry({MenuSection::Daily, 3, RoutePaths::profile, QStringLiteral("الملف الشخصي"), AppIcon::Person,
                        &RoleAccess::anyone});
    pages.addMenuEntry({MenuSection::Administration, 3, RoutePaths::adminUsers, QStringLiteral("إدارة المستخدمين"),
                        AppIcon::People, &RoleAccess::admin});
}
