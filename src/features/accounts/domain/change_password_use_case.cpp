/*
 * Forwards a password change to the sign-in repository; this layer checks neither password and
 * returns the repository's failure as is.
 */
#include "features/accounts/domain/change_password_use_case.h"

#include "features/accounts/domain/auth_repository.h"

ChangePasswordUseCase::ChangePasswordUseCase(std::shared_ptr<AuthRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<void> ChangePasswordUseCase::call(const ChangePasswordParams& params) const
{
    return m_repository->changePassword(params.currentPassword, params.newPassword);
}
