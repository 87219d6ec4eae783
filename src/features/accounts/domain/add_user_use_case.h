#pragma once

#include "core/result.h"
#include "features/accounts/domain/user_admin_use_case.h"
#include "features/accounts/domain/user_management.h"

// Adds the account with its first password; gives the created account.
class AddUserUseCase : public UserAdminUseCase {
public:
    using UserAdminUseCase::UserAdminUseCase;

    [[nodiscard]] Result<UserManagement> call(const UserManagement& user) const;
};
