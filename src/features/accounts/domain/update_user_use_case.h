#pragma once

#include "core/result.h"
#include "features/accounts/domain/user_admin_use_case.h"
#include "features/accounts/domain/user_management.h"

// Stores the name, role and college of an account; gives the updated account.
class UpdateUserUseCase : public UserAdminUseCase {
public:
    using UserAdminUseCase::UserAdminUseCase;

    [[nodiscard]] Result<UserManagement> call(const UserManagement& user) const;
};
