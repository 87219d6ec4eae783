/*
 * Registers the maintenance routes and their administration menu entries with the page registry.
 * Each page factory takes a RouteContext and builds its page under context.pageParent(). Factories
 * that need them get the navigator from the app, a cubit from the route's holder and, for backup
 * and branding, the file picker from the service locator. The dashboard instead reads users,
 * colleges and halls from holders kept per window, so its counts share the window's lists.
 */
#include "features/maintenance/presentation/views/maintenance_pages.h"

#include "app/navigation/route_paths.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "core/service_locator.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/maintenance/presentation/state/backup_page_cubit.h"
#include "features/maintenance/presentation/state/branding_page_cubit.h"
#include "features/maintenance/presentation/state/settings_page_cubit.h"
#include "features/maintenance/presentation/state/system_health_cubit.h"
#include "features/maintenance/presentation/views/about_page.h"
#include "features/maintenance/presentation/views/admin_dashboard_page.h"
#include "features/maintenance/presentation/views/backup_page.h"
#include "features/maintenance/presentation/views/branding_page.h"
#include "features/maintenance/presentation/views/settings_page.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "platform/file_picker.h"

namespace {

// The about page needs only the navigator; it has no cubit.
QWidget* aboutPage(RouteContext& context)
{
    return new AboutPage(context.app().navigator(), context.pageParent());
}

// The counts come from the window's lists; the health card's holder is the route's.
QWidget* adminDashboardPage(RouteContext& context)
{
    AppContext& app = context.app();
    return new AdminDashboardPage(app.navigator(),
                                  {.auth = app.authCubit(),
                                   .users = app.windowHolder<UsersCubit>(),
                                   .colleges = app.windowHolder<CollegeManagementCubit>(),
                                   .halls = app.windowHolder<HallManagementCubit>(),
                                   .health = context.routeHolder<SystemHealthCubit>()},
                                  context.pageParent());
}

// Backup and branding both receive the same FilePicker from the service locator, alongside a cubit
// held by their route.
QWidget* backupPage(RouteContext& context)
{
    return new BackupPage(context.app().navigator(), context.routeHolder<BackupPageCubit>(),
                          locator().get<FilePicker>(), context.pageParent());
}

QWidget* brandingPage(RouteContext& context)
{
    return new BrandingPage(context.app().navigator(), context.routeHolder<BrandingPageCubit>(),
                            locator().get<FilePicker>(), context.pageParent());
}

QWidget* settingsPage(RouteContext& context)
{
    return new SettingsPage(context.app().navigator(), context.routeHolder<SettingsPageCubit>(), context.pageParent());
}

// The dashboard tells its refusal on the page the guard sends another role to.
Route dashboardRoute()
{
    // The dashboard is guarded by requireAdmin and also carries a refusal text, which plain
    // shellRoute results here do not set.
    Route route = shellRoute(RoutePaths::admin, QStringLiteral("admin-dashboard"), &RouteGuards::requireAdmin,
                             &adminDashboardPage);
    route.refusal = QStringLiteral("ليس لديك صلاحية للوصول إلى هذه الصفحة");
    return route;
}

} // namespace

// The settings page opens for every signed-in user, but only administrators find it in the menu.
void registerMaintenancePages(PageRegistry& pages)
{
    // The about route is built as a plain Route rather than through shellRoute.
    pages.addRoute({RoutePaths::about, QStringLiteral("about"), false, {}, &aboutPage});
    pages.addRoute(dashboardRoute());
    pages.addRoute(
        shellRoute(RoutePaths::adminBackup, QStringLiteral("admin-backup"), &RouteGuards::requireAdmin, &backupPage));
    pages.addRoute(shellRoute(RoutePaths::adminBranding, QStringLiteral("admin-branding"), &RouteGuards::requireAdmin,
                              &brandingPage));
    pages.addRoute(
        shellRoute(RoutePaths::settings, QStringLiteral("settings"), &RouteGuards::requireSignedIn, &settingsPage));
    // Only three menu entries are added, all limited to RoleAccess::admin; the about and backup
    // pages have routes but no entry here.
    pages.addMenuEntry({MenuSection::Administration, 1, RoutePaths::admin, QStringLiteral("لوحة تحكم الأدمن"),
                        AppIcon::AdminPanel, &RoleAccess::admin});
    pages.addMenuEntry({MenuSection::Administration, 6, RoutePaths::adminBranding,
                        QStringLiteral("الهوية البصرية للتقارير"), AppIcon::Palette, &RoleAccess::admin});
    pages.addMenuEntry({MenuSection::Administration, 7, RoutePaths::settings, QStringLiteral("إعدادات النظام"),
                        AppIcon::Settings, &RoleAccess::admin});
}
