#include "features/accounts/data/auth_repository_impl.h"

#include "core/exceptions.h"
#include "features/accounts/data/auth_data_source.h"
#include "features/accounts/data/user_model.h"

namespace {

template <class T, class Body> Result<T> asResult(Body&& body)
{
    try {
        return body();
    } catch (const AuthException& error) {
        return fail(AuthFailure(error.message(), "auth_error"));
    } catch (const ServerException& error) {
        return fail(ServerFailure(error.message(), "server_error"));
    } catch (const std::exception& error) {
        return fail(UnknownFailure(errorText(error), "unknown_error"));
    }
}

} // namespace

AuthRepositoryImpl::AuthRepositoryImpl(std::shared_ptr<AuthDataSource> dataSource) : m_dataSource(std::move(dataSource))
{
}

Result<User> AuthRepositoryImpl::login(const QString& email, const QString& password)
{
    return asResult<User>([&]() -> Result<User> {
        try {
            return User::fromModel(m_dataSource->login(email, password));
        } catch (const ValidationException&) {
            // The service refuses a profile that makes no valid user before it stores a session.
            return fail(ValidationFailure(User::invalidDataMessage, User::invalidDataCode));
        }
    });
}

Result<void> AuthRepositoryImpl::logout()
{
    return asResult<void>([&]() -> Result<void> {
        m_dataSource->logout();
        return {};
    });
}

Result<User> AuthRepositoryImpl::getCurrentUser()
{
    return asResult<User>([&]() -> Result<User> {
        const std::optional<UserModel> model = m_dataSource->getCurrentUser();
        if (!model)
            return fail(AuthFailure("لا يوجد مستخدم مسجل دخول", "no_user"));
        return User::fromModel(*model);
    });
}

Result<void> AuthRepositoryImpl::changePassword(const QString& currentPassword, const QString& newPassword)
{
    return asResult<void>([&]() -> Result<void> {
        m_dataSource->changePassword(currentPassword, newPassword);
        return {};
    });
}
