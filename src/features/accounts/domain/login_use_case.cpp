#include "features/accounts/domain/login_use_case.h"

#include "core/value_objects.h"
#include "features/accounts/domain/auth_repository.h"
#include "features/accounts/domain/password_rules.h"

namespace {

std::optional<Failure> signInPasswordFailure(const QString& password)
{
    if (password.isEmpty())
        return ValidationFailure("كلمة المرور مطلوبة", "required_field");
    if (password.size() < minimumSignInPasswordLength)
        return ValidationFailure("كلمة المرور يجب أن تكون 6 أحرف على الأقل", "invalid_password");
    return std::nullopt;
}

} // namespace

LoginUseCase::LoginUseCase(std::shared_ptr<AuthRepository> repository) : m_repository(std::move(repository)) {}

Result<User> LoginUseCase::call(const LoginParams& params) const
{
    const Result<QString> email = Email(params.email).value();
    if (!email)
        return fail(email.error());
    if (const std::optional<Failure> failure = signInPasswordFailure(params.password))
        return fail(*failure);
    return m_repository->login(*email, params.password);
}
