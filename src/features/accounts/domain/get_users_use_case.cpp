/*
 * Lists every account through the repository, for a signed-in administrator only.
 */
#include "features/accounts/domain/get_users_use_case.h"

#include "features/accounts/domain/user_admin_repository.h"

Result<std::vector<UserManagement>> GetUsersUseCase::call(const NoParams&) const
{
    return forSignedInAdmin([&](const User&) { return repository().getUsers(); });
}
