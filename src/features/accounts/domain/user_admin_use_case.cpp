/*
 * Supplies the administrator check that every users-administration use case runs before it touches
 * the repository.
 */
#include "features/accounts/domain/user_admin_use_case.h"

#include "features/accounts/domain/auth_repository.h"
#include "features/accounts/domain/user.h"
#include "features/accounts/domain/user_admin_repository.h"

UserAdminUseCase::UserAdminUseCase(std::shared_ptr<UserAdminRepository> repository,
                                   std::shared_ptr<AuthRepository> auth)
    : m_repository(std::move(repository)), m_auth(std::move(auth))
{
}

Result<User> UserAdminUseCase::signedInAdmin() const
{
    Result<User> user = m_auth->getCurrentUser();
    // Any failure of the sign-in lookup, nobody signed in included, is replaced by the same
    // permission failure, so the caller never sees the underlying error.
    if (!user || user->role != UserRole::Admin)
        return fail(PermissionFailure(adminOnlyMessage, permissionDeniedCode));
    return user;
}
