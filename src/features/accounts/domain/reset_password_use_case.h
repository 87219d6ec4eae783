#pragma once

#include <QString>

#include "core/result.h"
#include "features/accounts/domain/user_admin_use_case.h"

struct ResetPasswordParams {
    QString email;
    bool operator==(const ResetPasswordParams&) const = default;
};

// Gives the account of the e-mail the configured reset password.
class ResetPasswordUseCase : public UserAdminUseCase {
public:
    using UserAdminUseCase::UserAdminUseCase;

    [[nodiscard]] Result<void> call(const ResetPasswordParams& params) const;
};
