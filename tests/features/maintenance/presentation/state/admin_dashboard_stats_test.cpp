/*
 * Checks how AdminDashboardStats::of turns the hall, user and college list states into the
 * dashboard's counts. One table of cases runs through a single loop. When all three lists are
 * loaded, the counts are their sizes. When any one is still loading, only the loading flag is set.
 * The last case mixes an error, a message and an initial state, and expects an all-default result.
 */
#include <gtest/gtest.h>

#include "features/maintenance/presentation/state/admin_dashboard_stats.h"

namespace {

// Builds `count` default halls; only the list's size matters to the counts.
std::vector<HallManagement> halls(int count)
{
    return std::vector<HallManagement>(static_cast<size_t>(count));
}

} // namespace

TEST(AdminDashboardStats, AnyLoadingListHidesEveryCountAndOtherStatesCountNothing)
{
    struct Case {
        HallManagementState halls;
        UsersState users;
        CollegeManagementState colleges;
        AdminDashboardStats expected;
    };
    // Each case gives one state per list and the exact stats expected, so a wrong count or a stray
    // loading flag fails the equality.
    const std::vector<Case> cases{
        {HallManagementLoaded{halls(2)},
         UsersLoaded{std::vector<UserManagement>(3)},
         CollegeManagementLoaded{std::vector<CollegeManagement>(4)},
         {.halls = 2, .users = 3, .colleges = 4}},
        {HallManagementLoaded{halls(2)}, UsersLoading{}, CollegeManagementLoaded{}, {.isLoading = true}},
        {HallManagementLoading{}, UsersLoaded{}, CollegeManagementLoaded{}, {.isLoading = true}},
        {HallManagementLoaded{halls(1)}, UsersLoaded{}, CollegeManagementLoading{}, {.isLoading = true}},
        {HallManagementError{QStringLiteral("x")}, UsersMessage{QStringLiteral("y")}, CollegeManagementInitial{}, {}},
    };
    for (const Case& c : cases) {
        const AdminDashboardStats stats = AdminDashboardStats::of(c.halls, c.users, c.colleges);
        EXPECT_EQ(stats, c.expected) << stats.isLoading << ' ' << stats.halls << ' ' << stats.users << ' '
                                     << stats.colleges;
    }
}
