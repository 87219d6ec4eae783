#pragma once

#include <memory>

#include <QString>

#include "core/result.h"
#include "features/accounts/domain/user.h"

class AuthRepository;

struct LoginParams {
    QString email; // as typed
    QString password;

    bool operator==(const LoginParams&) const = default;
};

// Validates the typed e-mail and password, then signs in with the e-mail trimmed and lower-cased
// and the password exactly as typed.
class LoginUseCase {
public:
    explicit LoginUseCase(std::shared_ptr<AuthRepository> repository);

    [[nodiscard]] Result<User> call(const LoginParams& params) const;

private:
    std::shared_ptr<AuthRepository> m_repository;
};
