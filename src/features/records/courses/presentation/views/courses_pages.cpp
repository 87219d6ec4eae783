/*
 * Registers the courses route and its side-menu entry, both limited to admins and exam officers.
 * The page is built on navigation from the route's own course holder and the located file picker.
 */
#include "features/records/courses/presentation/views/courses_pages.h"

#include "app/navigation/route_paths.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "core/service_locator.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/courses/presentation/views/courses_page.h"
#include "platform/file_picker.h"

namespace {

QWidget* coursesPage(RouteContext& context)
{
    // The holder comes from the route context and the file picker from the service locator.
    return new CoursesPage(context.app().navigator(), context.routeHolder<CourseCubit>(), locator().get<FilePicker>(),
                           context.pageParent());
}

} // namespace

void registerCoursesPages(PageRegistry& pages)
{
    pages.addRoute(shellRoute(RoutePaths::courses, QStringLiteral("courses"), &RouteGuards::requireAdminOrExamOfficer,
                              &coursesPage));
    pages.addMenuEntry({MenuSection::Management, 2, RoutePaths::courses, QStringLiteral("إدارة المقررات"),
                        AppIcon::MenuBook, &RoleAccess::adminOrExamOfficer});
}
