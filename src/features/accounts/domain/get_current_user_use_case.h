#pragma once

#include <memory>

#include "core/result.h"
#include "features/accounts/domain/user.h"

class AuthRepository;

// The signed-in user from memory, refused with invalid_user_data when it fails User::isValid.
class GetCurrentUserUseCase {
public:
    explicit GetCurrentUserUseCase(std::shared_ptr<AuthRepository> repository);

    [[nodiscard]] Result<User> call(const NoParams& params = {}) const;

private:
    std::shared_ptr<AuthRepository> m_repository;
};
