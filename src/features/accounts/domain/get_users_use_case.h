/*
 * Declares the administrator-only listing of accounts, which takes no input.
 */
#pragma once

#include <vector>

#include "core/result.h"
#include "features/accounts/domain/user_admin_use_case.h"
#include "features/accounts/domain/user_management.h"

class GetUsersUseCase : public UserAdminUseCase {
public:
    using UserAdminUseCase::UserAdminUseCase;

    /* NoParams defaults to empty, so callers may write call(). */
    [[nodiscard]] Result<std::vector<UserManagement>> call(const NoParams& params = {}) const;
};
