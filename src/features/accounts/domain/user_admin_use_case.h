#pragma once

#include <memory>
#include <type_traits>

#include <QString>

#include "core/result.h"
#include "features/accounts/domain/user.h"

class AuthRepository;
class UserAdminRepository;

// The common ground of the users administration's use cases: each runs only for a signed-in
// administrator and otherwise fails with PermissionFailure "permission_denied".
class UserAdminUseCase {
public:
    UserAdminUseCase(std::shared_ptr<UserAdminRepository> repository, std::shared_ptr<AuthRepository> auth);

    static inline const QString adminOnlyMessage = QStringLiteral("هذه العملية متاحة لمدير النظام فقط");
    static inline const QString permissionDeniedCode = QStringLiteral("permission_denied");

protected:
    // The body's result, given the signed-in administrator, or the permission failure.
    template <class Body> auto forSignedInAdmin(Body&& body) const -> std::invoke_result_t<Body&, const User&>
    {
        const Result<User> admin = signedInAdmin();
        if (!admin)
            return fail(admin.error());
        return body(*admin);
    }

    [[nodiscard]] UserAdminRepository& repository() const { return *m_repository; }

private:
    [[nodiscard]] Result<User> signedInAdmin() const;

    std::shared_ptr<UserAdminRepository> m_repository;
    std::shared_ptr<AuthRepository> m_auth;
};
