#pragma once

#include <QString>

#include "core/result.h"
#include "features/accounts/domain/user_admin_use_case.h"

struct DeleteUserParams {
    QString userId;
    bool operator==(const DeleteUserParams&) const = default;
};

// Deletes an account; the signed-in administrator's own account is refused, the main
// administrator's by the repository.
class DeleteUserUseCase : public UserAdminUseCase {
public:
    using UserAdminUseCase::UserAdminUseCase;

    static inline const QString ownAccountMessage = QStringLiteral("لا يمكن حذف الحساب المسجل الدخول به حالياً");

    [[nodiscard]] Result<void> call(const DeleteUserParams& params) const;
};
