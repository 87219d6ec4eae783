/*
 * Checks the typed e-mail and then the password before any sign-in is tried, so a malformed entry
 * never reaches the repository.
 */
#include "features/accounts/domain/login_use_case.h"

#include "core/value_objects.h"
#include "features/accounts/domain/auth_repository.h"
#include "features/accounts/domain/password_rules.h"

LoginUseCase::LoginUseCase(std::shared_ptr<AuthRepository> repository) : m_repository(std::move(repository)) {}

Result<User> LoginUseCase::call(const LoginParams& params) const
{
    // value() gives the address the sign-in uses, or the e-mail's own failure; that failure is
    // returned before the password is looked at.
    const Result<QString> email = Email(params.email).value();
    if (!email)
        return fail(email.error());
    if (const std::optional<Failure> failure = signInPasswordFailure(params.password))
        return fail(*failure);
    return m_repository->login(*email, params.password);
}
