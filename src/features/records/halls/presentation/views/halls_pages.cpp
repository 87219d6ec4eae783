/*
 * Registers the administrator's halls route, guarded by requireAdmin and built by hallsPage, and
 * adds its menu entry in the Administration section for admins.
 */
#include "features/records/halls/presentation/views/halls_pages.h"

#include "app/navigation/route_paths.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "core/service_locator.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"
#include "features/records/halls/presentation/views/hall_management_page.h"

namespace {

// The halls holder is the window's; each sections editor gets a fresh one.
QWidget* hallsPage(RouteContext& context)
{
    // The page gets the window's halls holder once. The lambda asks the locator for a sections
    // holder each time the page calls it, so every editor holds its own.
    return new HallManagementPage(
        context.app().navigator(), context.app().windowHolder<HallManagementCubit>(),
        [] { return locator().get<HallSectionsCubit>(); }, context.pageParent());
}

} // namespace

void registerHallsPages(PageRegistry& pages)
{
    pages.addRoute(
        shellRoute(RoutePaths::adminHalls, QStringLiteral("admin-halls"), &RouteGuards::requireAdmin, &hallsPage));
    pages.addMenuEntry({MenuSection::Administration, 4, RoutePaths::adminHalls, QStringLiteral("إدارة القاعات"),
                        AppIcon::MeetingRoom, &RoleAccess::admin});
}
