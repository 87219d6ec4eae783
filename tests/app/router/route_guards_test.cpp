#include <gtest/gtest.h>

#include "app/router/app_router.h"
#include "app/router/app_routes.h"

namespace {

AuthState signedInAs(UserRole role)
{
    return Authenticated{
        User{"u1", RequiredText("سارة"), Email("s@depot"), role, std::nullopt, QDateTime(), std::nullopt}};
}

QString landing(const QString& path, const AuthState& state)
{
    return AppRouter::resolve(path, state, appRoutes()).location;
}

// Where each role lands for each path: admin, college representative, exams officer, schedule
// monitor.
TEST(RouteGuards, eachRoleLandsWhereItsAccessAllows)
{
    struct Case {
        QString path;
        std::array<QString, 4> byRole;
    };
    const QString o = "/overview";
    const std::vector<Case> cases{
        {"/login", {o, o, o, o}},
        {"/about", {"/about", "/about", "/about", "/about"}},
        {"/overview", {o, o, o, o}},
        {"/schedule-exam", {"/schedule-exam", "/schedule-exam", "/schedule-exam", o}},
        {"/exam-management", {"/exam-management", "/exam-management", "/exam-management", o}},
        {"/courses", {"/courses", o, "/courses", o}},
        {"/reports", {"/reports", o, "/reports", o}},
        {"/profile", {"/profile", "/profile", "/profile", "/profile"}},
        {"/settings", {"/settings", "/settings", "/settings", "/settings"}},
        {"/admin", {"/admin", o, o, o}},
        {"/admin/colleges", {"/admin/colleges", o, o, o}},
        {"/admin/users", {"/admin/users", o, o, o}},
        {"/admin/halls", {"/admin/halls", o, o, o}},
        {"/admin/exam-types", {"/admin/exam-types", o, o, o}},
        {"/admin/backup", {"/admin/backup", o, o, o}},
        {"/admin/branding", {"/admin/branding", o, o, o}},
        {"/admin/halls/", {"/admin/halls", o, o, o}},
    };
    for (const Case& c : cases) {
        for (const UserRole role : UserRole::all()) {
            EXPECT_EQ(landing(c.path, signedInAs(role)), c.byRole.at(role.value()))
                << c.path.toStdString() << " as " << role.toString().toStdString();
        }
    }
}

TEST(RouteGuards, nobodySignedInReachesOnlyTheSignInPage)
{
    const std::vector<AuthState> signedOut{AuthInitial{}, Unauthenticated{}, AuthError{"x", "auth_error"}};
    for (const AuthState& state : signedOut) {
        for (const Route& route : appRoutes())
            EXPECT_EQ(landing(route.path, state), "/login") << route.path.toStdString();
    }
}

TEST(RouteGuards, whileBusyOnlyThePageGuardsDecide)
{
    const AuthState busy = AuthLoading{};
    EXPECT_EQ(landing("/login", busy), "/login");
    EXPECT_EQ(landing("/admin/halls", busy), "/login");
    EXPECT_EQ(landing("/overview", busy), "/login");
    // The about page has no guard of its own, so nothing moves it while the check runs.
    EXPECT_EQ(landing("/about", busy), "/about");
}

TEST(AppRouter, unknownPathsAndEndlessRedirectsShowTheNotFoundPage)
{
    EXPECT_EQ(AppRouter::resolve("/nowhere", signedInAs(UserRole::Admin), appRoutes()).route, nullptr);
    EXPECT_EQ(AppRouter::resolve("/nowhere", Unauthenticated{}, appRoutes()).route, nullptr);

    static const auto toB = [](const AuthState&) -> std::optional<QString> { return "/b"; };
    static const auto toA = [](const AuthState&) -> std::optional<QString> { return "/a"; };
    const std::vector<Route> loop{
        {"/login", "login", false, {}, {}}, {"/a", "a", false, {+toB}, {}}, {"/b", "b", false, {+toA}, {}}};
    const auto resolution = AppRouter::resolve("/a", signedInAs(UserRole::Admin), loop);
    EXPECT_EQ(resolution.route, nullptr);

    const std::vector<Route> chain{
        {"/login", "login", false, {}, {}},
        {"/1", "1", false, {+[](const AuthState&) -> std::optional<QString> { return "/2"; }}, {}},
        {"/2", "2", false, {}, {}}};
    EXPECT_EQ(AppRouter::resolve("/1", signedInAs(UserRole::Admin), chain).location, "/2");
}

} // namespace
