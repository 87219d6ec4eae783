#pragma once

#include <vector>

#include <QString>

#include "core/result.h"
#include "features/accounts/domain/user_management.h"

// The users members of the administration repository; every error below comes back as a Failure.
class UserAdminRepository {
public:
    virtual ~UserAdminRepository() = default;

    [[nodiscard]] virtual Result<std::vector<UserManagement>> getUsers() = 0;
    // The account with its first password; gives the created account.
    [[nodiscard]] virtual Result<UserManagement> addUser(const UserManagement& user) = 0;
    [[nodiscard]] virtual Result<UserManagement> updateUser(const UserManagement& user) = 0;
    [[nodiscard]] virtual Result<void> deleteUser(const QString& userId) = 0;
    // Gives the account of the e-mail the configured reset password.
    [[nodiscard]] virtual Result<void> resetPassword(const QString& email) = 0;
};
