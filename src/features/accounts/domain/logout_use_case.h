/*
 * Declares the sign-out use case and the sign-in repository it calls.
 */
#pragma once

#include <memory>

#include "core/result.h"

class AuthRepository;

class LogoutUseCase {
public:
    explicit LogoutUseCase(std::shared_ptr<AuthRepository> repository);

    /* Takes no input; NoParams defaults to empty. */
    [[nodiscard]] Result<void> call(const NoParams& params = {}) const;

private:
    std::shared_ptr<AuthRepository> m_repository;
};
