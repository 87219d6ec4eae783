/*
 * Registers the administrator-only colleges route and its entry in the Administration side menu.
 * Each visit builds a new page over the window's shared colleges holder.
 */
#include "features/records/colleges/presentation/views/colleges_pages.h"

#include "app/navigation/route_paths.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/colleges/presentation/views/college_management_page.h"

namespace {

// The window keeps one colleges holder; the page watches its live list while shown.
QWidget* collegesPage(RouteContext& context)
{
    return new CollegeManagementPage(context.app().navigator(), context.app().windowHolder<CollegeManagementCubit>(),
                                     context.pageParent());
}

} // namespace

void registerCollegesPages(PageRegistry& pages)
{
    // The route and the menu entry share one path, so choosing the entry opens this page.
    // requireAdmin guards the route, while RoleAccess::admin decides who sees the entry.
    pages.addRoute(shellRoute(RoutePaths::adminColleges, QStringLiteral("admin-colleges"), &RouteGuards::requireAdmin,
                              &collegesPage));
    pages.addMenuEntry({MenuSection::Administration, 2, RoutePaths::adminColleges, QStringLiteral("إدارة الكليات"),
                        AppIcon::School, &RoleAccess::admin});
}
