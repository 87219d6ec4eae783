#pragma once

#include <QString>

#include "core/result.h"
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
};
