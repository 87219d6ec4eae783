/*
 * Resets the password of the account with the given e-mail, for a signed-in administrator only.
 */
#include "features/accounts/domain/reset_password_use_case.h"

#include "features/accounts/domain/user_admin_repository.h"

Result<void> ResetPasswordUseCase::call(const ResetPasswordParams& params) const
{
    return forSignedInAdmin([&](const User&) { return repository().resetPassword(params.email); });
}
