/*
 * Registers the three exam pages with the router and the side menu. Each factory builds its page
 * from the route context: the app's auth cubit, the state holders that routeHolder hands out for
 * the route, and the page parent. Each route carries its own guard. Each menu entry carries its
 * own role check.
 */
#include "features/exams/presentation/views/exams_pages.h"

#include "app/navigation/route_paths.h"
#include "app/router/page_registry.h"
#include "app/router/route_context.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/exams/presentation/views/exam_management_page.h"
#include "features/exams/presentation/views/overview_page.h"
#include "features/exams/presentation/views/schedule_exam_page.h"
#include "features/maintenance/presentation/state/silent_update_check_cubit.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

namespace {

QWidget* overviewPage(RouteContext& context)
{
    // The overview asks for the same ExamManagementCubit type that the management page takes,
    // together with the silent update check.
    return new OverviewPage(context.app().authCubit(), context.routeHolder<ExamManagementCubit>(),
                            context.routeHolder<SilentUpdateCheckCubit>(), context.pageParent());
}

QWidget* scheduleExamPage(RouteContext& context)
{
    // The booking page also gets SeatCheckDebouncer::defaultDelay for its seat checks.
    return new ScheduleExamPage(context.app().authCubit(), context.routeHolder<ExamCubit>(),
                                context.routeHolder<DailyExamsCubit>(), context.routeHolder<CourseCubit>(),
                                context.routeHolder<ExamTypeCubit>(), SeatCheckDebouncer::defaultDelay,
                                context.pageParent());
}

QWidget* examManagementPage(RouteContext& context)
{
    return new ExamManagementPage(context.app().authCubit(), context.routeHolder<ExamManagementCubit>(),
                                  context.pageParent());
}

} // namespace

void registerExamsPages(PageRegistry& pages)
{
    // Each route pairs a RoutePaths value and a short name with a guard and the factory above;
    // only the guard differs in what it demands of the user.
    pages.addRoute(
        shellRoute(RoutePaths::overview, QStringLiteral("overview"), &RouteGuards::requireSignedIn, &overviewPage));
    pages.addRoute(shellRoute(RoutePaths::scheduleExam, QStringLiteral("schedule-exam"), &RouteGuards::requireScheduler,
                              &scheduleExamPage));
    pages.addRoute(shellRoute(RoutePaths::examManagement, QStringLiteral("exam-management"),
                              &RouteGuards::requireExamManager, &examManagementPage));
    // Each menu entry points at one of the routes above by the same RoutePaths value, under a
    // section with its own number, label, icon and RoleAccess check.
    pages.addMenuEntry({MenuSection::Daily, 1, RoutePaths::overview, QStringLiteral("نظرة عامة"), AppIcon::Dashboard,
                        &RoleAccess::anyone});
    pages.addMenuEntry({MenuSection::Daily, 2, RoutePaths::scheduleExam, QStringLiteral("حجز امتحان جديد"),
                        AppIcon::Schedule, &RoleAccess::scheduler});
    pages.addMenuEntry({MenuSection::Management, 1, RoutePaths::examManagement, QStringLiteral("إدارة الامتحانات"),
                        AppIcon::ManageAccounts, &RoleAccess::examManager});
}
