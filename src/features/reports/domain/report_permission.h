#pragma once

#include <optional>

#include "core/result.h"
#include "features/accounts/domain/user.h"

// Only the administrator and the examinations officer compute reports.
[[nodiscard]] bool canGenerateReports(const User& user);

// The failure of a role without the right; none for a role with it.
[[nodiscard]] std::optional<Failure> reportPermissionFailure(const User& user);

// Runs the report's body for a user with the right; any other role gets the permission failure
// and the body never runs.
template <class F> auto permittedReport(const User& user, F&& body) -> decltype(body())
{
    if (std::optional<Failure> refused = reportPermissionFailure(user))
        return fail(*refused);
    return body();
}
