/*
 * Turns the AuthCubit's state into role checks and guard results. Every require guard runs
 * requireRole with one RoleAccess predicate. Any state other than Authenticated sends the user to
 * the sign-in page, a role the predicate rejects goes to the overview, and an admitted role stays.
 * redirectIfSignedIn does the reverse for the sign-in page.
 */
#include "app/router/route_guards.h"

#include <initializer_list>

#include "app/navigation/route_paths.h"

namespace {

// Signed out goes to the sign-in page, a role without access to the overview.
std::optional<QString> requireRole(const AuthState& state, bool (*admits)(UserRole))
{
    const std::optional<UserRole> role = signedInRole(state);
    if (!role)
        return RoutePaths::login;
    // The overview's own guard admits every role, so a refused user lands there without being sent
    // on again.
    if (!admits(*role))
        return RoutePaths::overview;
    return std::nullopt;
}

bool isOneOf(UserRole role, std::initializer_list<UserRole> roles)
{
    // A linear scan over at most three roles.
    for (const UserRole admitted : roles) {
        if (admitted == role)
            return true;
    }
    return false;
}

} // namespace

std::optional<UserRole> signedInRole(const AuthState& state)
{
    // Any other alternative of the variant, loading included, yields no role.
    if (const auto* authenticated = std::get_if<Authenticated>(&state))
        return authenticated->user.role;
    return std::nullopt;
}

std::optional<QString> RouteGuards::redirectIfSignedIn(const AuthState& state)
{
    if (signedInRole(state))
        return RoutePaths::overview;
    return std::nullopt;
}

bool RoleAccess::anyone(UserRole)
{
    return true;
}

bool RoleAccess::scheduler(UserRole role)
{
    // Admits every role but ScheduleMonitor, including any role the enum gains later.
    return role != UserRole::ScheduleMonitor;
}

bool RoleAccess::examManager(UserRole role)
{
    return isOneOf(role, {UserRole::Admin, UserRole::CollegeRep, UserRole::ExamOfficer});
}

bool RoleAccess::adminOrExamOfficer(UserRole role)
{
    return isOneOf(role, {UserRole::Admin, UserRole::ExamOfficer});
}

bool RoleAccess::admin(UserRole role)
{
    return role == UserRole::Admin;
}

std::optional<QString> RouteGuards::requireSignedIn(const AuthState& state)
{
    return requireRole(state, &RoleAccess::anyone);
}

std::optional<QString> RouteGuards::requireScheduler(const AuthState& state)
{
    return requireRole(state, &RoleAccess::scheduler);
}

std::optional<QString> RouteGuards::requireExamManager(const AuthState& state)
{
    return requireRole(state, &RoleAccess::examManager);
}

std::optional<QString> RouteGuards::requireAdminOrExamOfficer(const AuthState& state)
{
    return requireRole(state, &RoleAccess::adminOrExamOfficer);
}

std::optional<QString> RouteGuards::requireAdmin(const AuthState& state)
{
    return requireRole(state, &RoleAccess::admin);
}
