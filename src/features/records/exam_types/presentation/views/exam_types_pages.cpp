/*
 * Registers the exam-types page with the router as an admin-only shell route, and adds a matching
 * entry to the side menu's administration section.
 */
#include "features/records/exam_types/presentation/views/exam_types_pages.h"

#include "app/navigation/route_paths.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "features/records/exam_types/presentation/views/exam_types_page.h"

namespace {

QWidget* examTypesPage(RouteContext& context)
{
    // The page gets the app's navigator, the route's exam-type holder and the route's page parent.
    return new ExamTypesPage(context.app().navigator(), context.routeHolder<ExamTypeCubit>(), context.pageParent());
}

} // namespace

void registerExamTypesPages(PageRegistry& pages)
{
    pages.addRoute(shellRoute(RoutePaths::adminExamTypes, QStringLiteral("admin-exam-types"),
                              &RouteGuards::requireAdmin, &examTypesPage));
    // Fifth position in the Administration section, shown only to the admin role.
    pages.addMenuEntry({MenuSection::Administration, 5, RoutePaths::adminExamTypes,
                        QStringLiteral("إدارة أنواع الامتحانات"), AppIcon::Category, &RoleAccess::admin});
}
