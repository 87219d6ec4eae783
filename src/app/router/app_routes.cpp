/*
 * Builds the window's route table once and gives each route a factory that makes its page. Each
 * factory takes a RouteContext and builds its page from up to four sources: the signed-in state
 * through the AuthCubit, state holders from the route's own scope (routeHolder, closed with the
 * page), holders from the window's scope (windowHolder, kept across navigations), and services
 * from the locator. Each factory parents the new page to the context's pageParent. The helpers
 * shellRoute, adminRoute and refusing only fill Route fields; the guards and the table's order
 * decide what the router shows.
 */
#include "app/router/app_routes.h"

#include "app/navigation/route_paths.h"
#include "app/router/route_context.h"
#include "core/export/branding_service.h"
#include "core/service_locator.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/accounts/presentation/views/login_page.h"
#include "features/accounts/presentation/views/profile_page.h"
#include "features/accounts/presentation/views/users_page.h"
#include "features/exams/presentation/state/daily_exams_cubit.h"
#include "features/exams/presentation/state/exam_cubit.h"
#include "features/exams/presentation/state/exam_management_cubit.h"
#include "features/exams/presentation/views/exam_management_page.h"
#include "features/exams/presentation/views/overview_page.h"
#include "features/exams/presentation/views/schedule_exam_page.h"
#include "features/maintenance/presentation/state/backup_page_cubit.h"
#include "features/maintenance/presentation/state/branding_page_cubit.h"
#include "features/maintenance/presentation/state/settings_page_cubit.h"
#include "features/maintenance/presentation/state/silent_update_check_cubit.h"
#include "features/maintenance/presentation/state/system_health_cubit.h"
#include "features/maintenance/presentation/views/about_page.h"
#include "features/maintenance/presentation/views/admin_dashboard_page.h"
#include "features/maintenance/presentation/views/backup_page.h"
#include "features/maintenance/presentation/views/branding_page.h"
#include "features/maintenance/presentation/views/settings_page.h"
#include "features/records/colleges/domain/college_repository.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/colleges/presentation/views/college_management_page.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/courses/presentation/views/courses_page.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "features/records/exam_types/presentation/views/exam_types_page.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"
#include "features/records/halls/presentation/views/hall_management_page.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/reports_page.h"
#include "platform/file_picker.h"

namespace {

QString institutionName()
{
    // The isRegistered check keeps get<BrandingService>() from being called when no branding
    // service exists; either that case or an unset main organisation name yields an empty string
    // for the sign-in page.
    if (!locator().isRegistered<BrandingService>())
        return {};
    return locator().get<BrandingService>()->mainOrgName().value_or(QString());
}

// The sign-in page reads the AuthCubit directly and takes no state holder of its own.
QWidget* loginPage(RouteContext& context)
{
    return new LoginPage(context.app().authCubit(), institutionName(), context.pageParent());
}

// Course state is route-scoped, so leaving /courses drops it; the college repository and file
// picker come from the locator.
QWidget* coursesPage(RouteContext& context)
{
    return new CoursesPage(context.app().navigator(), context.routeHolder<CourseCubit>(),
                           locator().get<CollegeRepository>(), locator().get<FilePicker>(), context.pageParent());
}

// The window keeps one colleges holder; the page watches its live list while shown.
QWidget* collegesPage(RouteContext& context)
{
    // windowHolder hands out the same CollegeManagementCubit holder that usersPage and
    // adminDashboardPage take.
    return new CollegeManagementPage(context.app().navigator(), context.app().windowHolder<CollegeManagementCubit>(),
                                     context.pageParent());
}

QWidget* overviewPage(RouteContext& context)
{
    // This ExamManagementCubit belongs to the overview's RouteContext only; the exam-management
    // route builds its page with a separate holder of the same type.
    return new OverviewPage(context.app().authCubit(), context.routeHolder<ExamManagementCubit>(),
                            context.routeHolder<SilentUpdateCheckCubit>(), context.pageParent());
}

QWidget* scheduleExamPage(RouteContext& context)
{
    // Four route holders are made on first use inside this one RouteContext, so they share the
    // page's lifetime; SeatCheckDebouncer::defaultDelay gives the page its debounce delay.
    return new ScheduleExamPage(context.app().authCubit(), context.routeHolder<ExamCubit>(),
                                context.routeHolder<DailyExamsCubit>(), context.routeHolder<CourseCubit>(),
                                context.routeHolder<ExamTypeCubit>(), SeatCheckDebouncer::defaultDelay,
                                context.pageParent());
}

QWidget* examManagementPage(RouteContext& context)
{
    // Same pairing as the overview: a route-scoped ExamManagementCubit plus the CollegeRepository
    // from the locator.
    return new ExamManagementPage(context.app().authCubit(), context.routeHolder<ExamManagementCubit>(),
                                  locator().get<CollegeRepository>(), context.pageParent());
}

// The halls holder is the window's; each sections editor gets a fresh one.
QWidget* hallsPage(RouteContext& context)
{
    // The lambda asks the locator each time it is called, so each sections editor gets whatever
    // get<HallSectionsCubit>() returns then, while the halls list stays with the window.
    return new HallManagementPage(
        context.app().navigator(), context.app().windowHolder<HallManagementCubit>(),
        [] { return locator().get<HallSectionsCubit>(); }, context.pageParent());
}

QWidget* examTypesPage(RouteContext& context)
{
    // Exam-type state lives only while this page is shown.
    return new ExamTypesPage(context.app().navigator(), context.routeHolder<ExamTypeCubit>(), context.pageParent());
}

QWidget* reportsPage(RouteContext& context)
{
    // The page takes the role through the AuthCubit and a route-scoped ReportsCubit.
    return new ReportsPage(context.app().authCubit(), context.routeHolder<ReportsCubit>(),
                           locator().get<CollegeRepository>(), context.pageParent());
}

QWidget* usersPage(RouteContext& context)
{
    AppContext& app = context.app();
    // Designated initializers fill the page's dependency struct by field name; the users and
    // colleges holders are the window's, the same ones the dashboard counts.
    return new UsersPage(app.navigator(),
                         {.auth = app.authCubit(),
                          .users = app.windowHolder<UsersCubit>(),
                          .colleges = app.windowHolder<CollegeManagementCubit>()},
                         context.pageParent());
}

QWidget* profilePage(RouteContext& context)
{
    // The profile page needs only the AuthCubit.
    return new ProfilePage(context.app().authCubit(), context.pageParent());
}

QWidget* backupPage(RouteContext& context)
{
    // Backup state is route-scoped; the file picker comes from the locator.
    return new BackupPage(context.app().navigator(), context.routeHolder<BackupPageCubit>(),
                          locator().get<FilePicker>(), context.pageParent());
}

// The counts come from the window's lists; the health card's holder is the route's.
QWidget* adminDashboardPage(RouteContext& context)
{
    AppContext& app = context.app();
    // The window holders are shared with the colleges, users and halls pages, so the counts follow
    // edits made there; only the health holder is new at each visit, since each navigation builds
    // a new RouteContext.
    return new AdminDashboardPage(app.navigator(),
                                  {.auth = app.authCubit(),
                                   .users = app.windowHolder<UsersCubit>(),
                                   .colleges = app.windowHolder<CollegeManagementCubit>(),
                                   .halls = app.windowHolder<HallManagementCubit>(),
                                   .health = context.routeHolder<SystemHealthCubit>()},
                                  context.pageParent());
}

QWidget* aboutPage(RouteContext& context)
{
    // The about route has no guard and lies outside the shell, so it opens signed out too.
    return new AboutPage(context.app().navigator(), context.pageParent());
}

QWidget* brandingPage(RouteContext& context)
{
    // Branding state is route-scoped; the file picker comes from the locator.
    return new BrandingPage(context.app().navigator(), context.routeHolder<BrandingPageCubit>(),
                            locator().get<FilePicker>(), context.pageParent());
}

QWidget* settingsPage(RouteContext& context)
{
    // Settings state is route-scoped and closes with the page.
    return new SettingsPage(context.app().navigator(), context.routeHolder<SettingsPageCubit>(), context.pageParent());
}

// Takes a list of guards, unlike the one-guard shellRoute declared in route.h. A default
// PageFactory leaves the route showing the not-found page.
Route shellRoute(const QString& path, const QString& name, std::vector<RouteGuard> guards, PageFactory page = {})
{
    // Fills path, name, inShell = true, guards and page in Route's field order and leaves refusal
    // empty.
    return {path, name, true, std::move(guards), std::move(page)};
}

// The administration pages pass the guard of /admin, then their own.
Route adminRoute(const QString& path, const QString& name, PageFactory page = {})
{
    // The guards run in order and the first that names a location wins: a signed-out user goes to
    // /login, a role other than admin to the overview.
    return shellRoute(path, name, {&RouteGuards::requireAdmin, &RouteGuards::requireAdmin}, std::move(page));
}

// The dashboard's own refusal, told on the page the guard sends another role to.
Route refusing(Route route)
{
    // The text reads "You have no permission to access this page"; it is set on the dashboard
    // route alone, so the other admin routes refuse without a message.
    route.refusal = QStringLiteral("ليس لديك صلاحية للوصول إلى هذه الصفحة");
    return route;
}

} // namespace

// Pages still to come keep their entry without a page factory and show the not-found page; the
// page's work adds `.page`. The overview, exam-management, exam-types and courses pages take their
// own holders through RouteContext::routeHolder<...>() (ExamManagementCubit, ExamTypeCubit,
// CourseCubit) and the registered CollegeRepository from the locator; the colleges, users and halls
// pages take the window's holders through AppContext::windowHolder<...>().
const std::vector<Route>& appRoutes()
{
    // A function-local static, built on the first call and kept for the program's life, so callers
    // may hold the returned reference and pointers to its Routes. findRoute takes the first
    // matching path, so a path listed twice would reach only its first entry.
    static const std::vector<Route> routes{
        {RoutePaths::login, QStringLiteral("login"), false, {&RouteGuards::redirectIfSignedIn}, &loginPage},
        {RoutePaths::about, QStringLiteral("about"), false, {}, &aboutPage},
        shellRoute(RoutePaths::overview, QStringLiteral("overview"), {&RouteGuards::requireSignedIn}, &overviewPage),
        shellRoute(RoutePaths::scheduleExam, QStringLiteral("schedule-exam"), {&RouteGuards::requireScheduler},
                   &scheduleExamPage),
        refusing(shellRoute(RoutePaths::admin, QStringLiteral("admin-dashboard"), {&RouteGuards::requireAdmin},
                            &adminDashboardPage)),
        adminRoute(RoutePaths::adminColleges, QStringLiteral("admin-colleges"), &collegesPage),
        adminRoute(RoutePaths::adminUsers, QStringLiteral("admin-users"), &usersPage),
        adminRoute(RoutePaths::adminHalls, QStringLiteral("admin-halls"), &hallsPage),
        adminRoute(RoutePaths::adminExamTypes, QStringLiteral("admin-exam-types"), &examTypesPage),
        adminRoute(RoutePaths::adminBackup, QStringLiteral("admin-backup"), &backupPage),
        adminRoute(RoutePaths::adminBranding, QStringLiteral("admin-branding"), &brandingPage),
        shellRoute(RoutePaths::examManagement, QStringLiteral("exam-management"), {&RouteGuards::requireExamManager},
                   &examManagementPage),
        shellRoute(RoutePaths::courses, QStringLiteral("courses"), {&RouteGuards::requireAdminOrExamOfficer},
                   &coursesPage),
        shellRoute(RoutePaths::reports, QStringLiteral("reports"), {&RouteGuards::requireAdminOrExamOfficer},
                   &reportsPage),
        shellRoute(RoutePaths::profile, QStringLiteral("profile"), {&RouteGuards::requireSignedIn}, &profilePage),
        shellRoute(RoutePaths::settings, QStringLiteral("settings"), {&RouteGuards::requireSignedIn}, &settingsPage),
    };
    return routes;
}
