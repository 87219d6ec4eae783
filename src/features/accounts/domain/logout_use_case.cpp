/*
 * Signs out through the sign-in repository's logout and passes its result back as is.
 */
#include "features/accounts/domain/logout_use_case.h"

#include "features/accounts/domain/auth_repository.h"

LogoutUseCase::LogoutUseCase(std::shared_ptr<AuthRepository> repository) : m_repository(std::move(repository)) {}

Result<void> LogoutUseCase::call(const NoParams&) const
{
    return m_repository->logout();
}
