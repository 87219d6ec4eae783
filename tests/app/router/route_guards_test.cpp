/*
 * Checks where AppRouter::resolve lands for each auth state, using the program's registered
 * feature routes. A signed-in user is routed by role. Every signed-out state is routed to /login.
 * A loading state is routed only by each page's own guard. Unknown paths and redirect loops give a
 * null route, and a single redirect is followed to its target.
 */
#include <gtest/gtest.h>

#include "app/router/app_router.h"
#include "app/router/page_registry.h"
#include "app/startup/composition_root.h"

using namespace Qt::StringLiterals;

namespace {

// Only the role differs between calls; the other user fields are fixed.
AuthState signedInAs(UserRole role)
{
    return Authenticated{
        User{u"u1"_s, RequiredText(u"سارة"_s), Email(u"s@depot"_s), role, std::nullopt, QDateTime(), std::nullopt}};
}

QString landing(const QString& path, const AuthState& state)
{
    // location is the path finally reached after any guard redirects, not necessarily the path
    // asked for.
    return AppRouter::resolve(path, state, featurePages().routes()).location;
}

// Where each role lands for each path: admin, college representative, exams officer, schedule
// monitor.
TEST(RouteGuards, eachRoleLandsWhereItsAccessAllows)
{
    // byRole is read with byRole.at(role.value()), so each role's value must be an index from 0 to
    // 3.
    struct Case {
        QString path;
        std::array<QString, 4> byRole;
    };
    // The landing page for a signed-in user who opens /login or is refused a page.
    const QString o = u"/overview"_s;
    // The last case shows that a trailing slash is dropped before matching, so /admin/halls/
    // resolves as /admin/halls.
    const std::vector<Case> cases{
        {u"/login"_s, {o, o, o, o}},
        {u"/about"_s, {u"/about"_s, u"/about"_s, u"/about"_s, u"/about"_s}},
        {u"/overview"_s, {o, o, o, o}},
        {u"/schedule-exam"_s, {u"/schedule-exam"_s, u"/schedule-exam"_s, u"/schedule-exam"_s, o}},
        {u"/exam-management"_s, {u"/exam-management"_s, u"/exam-management"_s, u"/exam-management"_s, o}},
        {u"/courses"_s, {u"/courses"_s, o, u"/courses"_s, o}},
        {u"/reports"_s, {u"/reports"_s, o, u"/reports"_s, o}},
        {u"/profile"_s, {u"/profile"_s, u"/profile"_s, u"/profile"_s, u"/profile"_s}},
        {u"/settings"_s, {u"/settings"_s, u"/settings"_s, u"/settings"_s, u"/settings"_s}},
        {u"/admin"_s, {u"/admin"_s, o, o, o}},
        {u"/admin/colleges"_s, {u"/admin/colleges"_s, o, o, o}},
        {u"/admin/users"_s, {u"/admin/users"_s, o, o, o}},
        {u"/admin/halls"_s, {u"/admin/halls"_s, o, o, o}},
        {u"/admin/exam-types"_s, {u"/admin/exam-types"_s, o, o, o}},
        {u"/admin/backup"_s, {u"/admin/backup"_s, o, o, o}},
        {u"/admin/branding"_s, {u"/admin/branding"_s, o, o, o}},
        {u"/admin/halls/"_s, {u"/admin/halls"_s, o, o, o}},
    };
    // Seventeen paths against every role gives 68 checks when UserRole::all yields four roles.
    for (const Case& c : cases) {
        for (const UserRole role : UserRole::all()) {
            EXPECT_EQ(landing(c.path, signedInAs(role)), c.byRole.at(role.value()))
                << c.path.toStdString() << " as " << role.toString().toStdString();
        }
    }
}

TEST(RouteGuards, nobodySignedInReachesOnlyTheSignInPage)
{
    const std::vector<AuthState> signedOut{AuthInitial{}, Unauthenticated{}, AuthError{u"x"_s, u"auth_error"_s}};
    for (const AuthState& state : signedOut) {
        // Every registered route, /about included, sends a signed-out user to /login.
        for (const Route& route : featurePages().routes())
            EXPECT_EQ(landing(route.path, state), u"/login"_s) << route.path.toStdString();
    }
}

// Unlike the signed-out states, AuthLoading does not send every page to /login; only each route's
// own guard can move it.
TEST(RouteGuards, whileBusyOnlyThePageGuardsDecide)
{
    const AuthState busy = AuthLoading{};
    EXPECT_EQ(landing(u"/login"_s, busy), u"/login"_s);
    EXPECT_EQ(landing(u"/admin/halls"_s, busy), u"/login"_s);
    EXPECT_EQ(landing(u"/overview"_s, busy), u"/login"_s);
    // The about page has no guard of its own, so nothing moves it while the check runs.
    EXPECT_EQ(landing(u"/about"_s, busy), u"/about"_s);
}

TEST(AppRouter, unknownPathsAndEndlessRedirectsShowTheNotFoundPage)
{
    EXPECT_EQ(AppRouter::resolve(u"/nowhere"_s, signedInAs(UserRole::Admin), featurePages().routes()).route, nullptr);
    // A missing route wins over the sign-in redirect, so a signed-out user also gets the not-found
    // result.
    EXPECT_EQ(AppRouter::resolve(u"/nowhere"_s, Unauthenticated{}, featurePages().routes()).route, nullptr);

    // The lambdas capture nothing, and the unary + turns each into a plain function pointer for a
    // Route's guard list.
    static const auto toB = [](const AuthState&) -> std::optional<QString> { return u"/b"_s; };
    static const auto toA = [](const AuthState&) -> std::optional<QString> { return u"/a"_s; };
    // The guard on /a sends to /b and the guard on /b sends back to /a, so resolving never settles
    // and must end with a null route.
    const std::vector<Route> loop{{u"/login"_s, u"login"_s, false, {}, {}},
                                  {u"/a"_s, u"a"_s, false, {+toB}, {}},
                                  {u"/b"_s, u"b"_s, false, {+toA}, {}}};
    const auto resolution = AppRouter::resolve(u"/a"_s, signedInAs(UserRole::Admin), loop);
    EXPECT_EQ(resolution.route, nullptr);

    // /1 redirects to /2, which has no guard, so resolve follows the one step and reports /2.
    const std::vector<Route> chain{
        {u"/login"_s, u"login"_s, false, {}, {}},
        {u"/1"_s, u"1"_s, false, {+[](const AuthState&) -> std::optional<QString> { return u"/2"_s; }}, {}},
        {u"/2"_s, u"2"_s, false, {}, {}}};
    EXPECT_EQ(AppRouter::resolve(u"/1"_s, signedInAs(UserRole::Admin), chain).location, u"/2"_s);
}

} // namespace
