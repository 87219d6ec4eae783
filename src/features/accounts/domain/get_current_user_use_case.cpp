/*
 * Reads the signed-in user from the sign-in repository and turns a user that fails its own
 * validity check into a validation failure.
 */
#include "features/accounts/domain/get_current_user_use_case.h"

#include "features/accounts/domain/auth_repository.h"

GetCurrentUserUseCase::GetCurrentUserUseCase(std::shared_ptr<AuthRepository> repository)
    : m_repository(std::move(repository))
{
}

Result<User> GetCurrentUserUseCase::call(const NoParams&) const
{
    Result<User> user = m_repository->getCurrentUser();
    // A repository failure, no_user included, passes through untouched; only a successful but
    // malformed user is replaced.
    if (user && !user->isValid())
        return fail(ValidationFailure(User::invalidDataMessage, User::invalidDataCode));
    return user;
}
