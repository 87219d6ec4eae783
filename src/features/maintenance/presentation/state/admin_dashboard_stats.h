#pragma once

#include "features/accounts/presentation/state/users_state.h"
#include "features/records/colleges/presentation/state/college_management_state.h"
#include "features/records/halls/presentation/state/hall_management_state.h"

// What the dashboard's counts show of the window's three lists: nothing while any of them loads,
// else each loaded list's size, 0 for a list in any other state.
struct AdminDashboardStats {
    bool isLoading = false;
    int halls = 0;
    int users = 0;
    int colleges = 0;

    [[nodiscard]] static AdminDashboardStats of(const HallManagementState& halls, const UsersState& users,
                                                const CollegeManagementState& colleges);
    bool operator==(const AdminDashboardStats&) const = default;
};
