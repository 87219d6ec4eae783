#pragma once

#include <optional>

#include <QString>

#include "features/accounts/presentation/state/auth_state.h"

// A guard reads the signed-in state at the moment of a navigation and gives the location to go to
// instead, or none to stay.
using RouteGuard = std::optional<QString> (*)(const AuthState& state);

// Which roles each kind of page admits; the side menu shows an entry by the same rules.
struct RoleAccess {
    [[nodiscard]] static bool anyone(UserRole role);
    // Excludes the schedule monitor.
    [[nodiscard]] static bool scheduler(UserRole role);
    // The administrator, the college representative and the examinations officer.
    [[nodiscard]] static bool examManager(UserRole role);
    [[nodiscard]] static bool adminOrExamOfficer(UserRole role);
    [[nodiscard]] static bool admin(UserRole role);
};

// The guard of each kind of page. Every state but Authenticated counts as signed out, AuthLoading
// included.
struct RouteGuards {
    [[nodiscard]] static std::optional<QString> redirectIfSignedIn(const AuthState& state);
    [[nodiscard]] static std::optional<QString> requireSignedIn(const AuthState& state);
    [[nodiscard]] static std::optional<QString> requireScheduler(const AuthState& state);
    [[nodiscard]] static std::optional<QString> requireExamManager(const AuthState& state);
    [[nodiscard]] static std::optional<QString> requireAdminOrExamOfficer(const AuthState& state);
    [[nodiscard]] static std::optional<QString> requireAdmin(const AuthState& state);
};

// The signed-in user's role, or none while nobody is signed in.
[[nodiscard]] std::optional<UserRole> signedInRole(const AuthState& state);
