/*
 * Derives the dashboard's counts from the halls, users and colleges variant states, giving loading
 * precedence over any count.
 */
#include "features/maintenance/presentation/state/admin_dashboard_stats.h"

namespace {

// get_if yields null unless the state holds Loaded, so an initial or error state counts 0; the
// member pointer picks the list, e.g. a HallManagementLoaded holding 3 halls gives 3.
template <class Loaded, class State, class Field> int loadedCount(const State& state, Field field)
{
    const auto* loaded = std::get_if<Loaded>(&state);
    return loaded ? static_cast<int>((loaded->*field).size()) : 0;
}

} // namespace

AdminDashboardStats AdminDashboardStats::of(const HallManagementState& halls, const UsersState& users,
                                            const CollegeManagementState& colleges)
{
    // One list still loading blanks all three counts, which stay at 0 alongside isLoading.
    if (std::holds_alternative<HallManagementLoading>(halls) || std::holds_alternative<UsersLoading>(users) ||
        std::holds_alternative<CollegeManagementLoading>(colleges))
        return {.isLoading = true};
    return {.halls = loadedCount<HallManagementLoaded>(halls, &HallManagementLoaded::halls),
            .users = loadedCount<UsersLoaded>(users, &UsersLoaded::users),
            .colleges = loadedCount<CollegeManagementLoaded>(colleges, &CollegeManagementLoaded::colleges)};
}
