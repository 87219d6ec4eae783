#include "features/accounts/domain/delete_user_use_case.h"

#include "core/account_settings.h"
#include "features/accounts/domain/user_admin_repository.h"

Result<void> DeleteUserUseCase::call(const DeleteUserParams& params) const
{
    return forSignedInAdmin([&](const User& admin) -> Result<void> {
        // The main administrator's own account meets the stronger refusal of the repository.
        if (params.userId == admin.id && !AccountSettings::isAdminLogin(admin.email.text()))
            return fail(PermissionFailure(ownAccountMessage, permissionDeniedCode));
        return repository().deleteUser(params.userId);
    });
}
