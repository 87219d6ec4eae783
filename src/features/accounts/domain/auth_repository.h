#pragma once

#include <QString>

#include "core/result.h"
#include "features/accounts/domain/admin_account.h"
#include "features/accounts/domain/user.h"

// The sign-in operations as results: every error of the layers below comes back as a Failure.
class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    [[nodiscard]] virtual Result<User> login(const QString& email, const QString& password) = 0;
    [[nodiscard]] virtual Result<void> logout() = 0;
    // AuthFailure "no_user" when nobody is signed in.
    [[nodiscard]] virtual Result<User> getCurrentUser() = 0;
    [[nodiscard]] virtual Result<void> changePassword(const QString& currentPassword, const QString& newPassword) = 0;

    // The account under the built-in main administrator's login, from one read of it.
    [[nodiscard]] virtual Result<AdminAccount> adminAccount() = 0;
    // The built-in main administrator's password: whether it has one, whether its first one may be
    // set now, setting it (false when it may not), and whether it is still the default password.
    [[nodiscard]] virtual Result<bool> isAdminPasswordSet() = 0;
    [[nodiscard]] virtual Result<bool> canSetInitialAdminPassword() = 0;
    [[nodiscard]] virtual Result<bool> setInitialAdminPassword(const QString& newPassword) = 0;
    [[nodiscard]] virtual Result<bool> adminUsesDefaultPassword() = 0;
};
