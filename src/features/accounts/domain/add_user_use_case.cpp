/*
 * Adds an account through the repository once a signed-in administrator is confirmed.
 */
#include "features/accounts/domain/add_user_use_case.h"

#include "features/accounts/domain/user_admin_repository.h"

Result<UserManagement> AddUserUseCase::call(const UserManagement& user) const
{
    return forSignedInAdmin([&](const User&) { return repository().addUser(user); });
}
