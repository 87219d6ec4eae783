#pragma once

#include <optional>

#include <QString>

#include "features/accounts/data/user_model.h"
#include "features/accounts/domain/admin_account.h"

// The sign-in operations over the local authentication service; throws the program's exceptions.
class AuthDataSource {
public:
    virtual ~AuthDataSource() = default;

    [[nodiscard]] virtual UserModel login(const QString& email, const QString& password) = 0;
    virtual void logout() = 0;
    [[nodiscard]] virtual std::optional<UserModel> getCurrentUser() = 0;
    // The signed-in user's own password; AuthException "يرجى تسجيل الدخول أولاً" when nobody is.
    virtual void changePassword(const QString& currentPassword, const QString& newPassword) = 0;

    // The built-in main administrator's account and password, found by its login.
    [[nodiscard]] virtual AdminAccount adminAccount() = 0;
    [[nodiscard]] virtual bool isAdminPasswordSet() = 0;
    [[nodiscard]] virtual bool canSetInitialAdminPassword() = 0;
    // False, storing nothing, when the first password may not be set (see LocalAuthService).
    [[nodiscard]] virtual bool setInitialAdminPassword(const QString& newPassword) = 0;
    [[nodiscard]] virtual bool adminUsesDefaultPassword() = 0;
};
