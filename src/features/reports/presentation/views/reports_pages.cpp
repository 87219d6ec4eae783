/*
 * Registers the reports feature with the router: a guarded shell route that builds a
 * `ReportsPage`, and the matching side-menu entry.
 */
#include "features/reports/presentation/views/reports_pages.h"

#include "app/navigation/route_paths.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/reports_page.h"

namespace {

// Called by the router for each page it makes; the route context supplies the app's auth state,
// the holder for this route and the parent widget.
QWidget* reportsPage(RouteContext& context)
{
    return new ReportsPage(context.app().authCubit(), context.routeHolder<ReportsCubit>(), context.pageParent());
}

} // namespace

void registerReportsPages(PageRegistry& pages)
{
    // The route is guarded by `RouteGuards::requireAdminOrExamOfficer`.
    pages.addRoute(shellRoute(RoutePaths::reports, QStringLiteral("reports"), &RouteGuards::requireAdminOrExamOfficer,
                              &reportsPage));
    // The menu entry uses its own role check, `RoleAccess::adminOrExamOfficer`.
    pages.addMenuEntry({MenuSection::Management, 3, RoutePaths::reports, QStringLiteral("التقارير المتقدمة"),
                        AppIcon::Analytics, &RoleAccess::adminOrExamOfficer});
}
