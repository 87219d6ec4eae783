/*
 * Saves changes to an account through the repository once a signed-in administrator is confirmed.
 */
#include "features/accounts/domain/update_user_use_case.h"

#include "features/accounts/domain/user_admin_repository.h"

Result<UserManagement> UpdateUserUseCase::call(const UserManagement& user) const
{
    return forSignedInAdmin([&](const User&) { return repository().updateUser(user); });
}
