/*
 * Turns each AuthDataSource call into a Result by running it inside guarded with a rule list. The
 * rule list names which exception kinds become which Failure kind and code. Every call uses the
 * auth and server rules. Only login also maps a ValidationException, because only sign-in checks
 * that the stored profile makes a valid user.
 */
#include "features/accounts/data/auth_repository_impl.h"

#include "core/guarded.h"
#include "features/accounts/data/auth_data_source.h"
#include "features/accounts/data/user_model.h"

using namespace Qt::StringLiterals;

namespace {

// A rule pairs the exception kind caught, the failure kind it becomes, and the failure's code.
constexpr FailureRule authFailureRule{ExceptionKind::Auth, Failure::Kind::Auth, "auth_error"_L1};
// serverFailureRule comes from guarded.h; these two rules cover every call but login.
constexpr FailureRule accountRules[] = {authFailureRule, serverFailureRule};
// The service refuses a profile that makes no valid user before it stores a session.
constexpr FailureRule loginRules[] = {
    authFailureRule, serverFailureRule, {ExceptionKind::Validation, Failure::Kind::Validation, User::invalidDataCode}};

} // namespace

AuthRepositoryImpl::AuthRepositoryImpl(std::shared_ptr<AuthDataSource> dataSource) : m_dataSource(std::move(dataSource))
{
}

Result<User> AuthRepositoryImpl::login(const QString& email, const QString& password)
{
    // toEntity runs inside guarded too, so its std::invalid_argument for an unknown role is
    // handled there rather than escaping the repository.
    return guarded(loginRules, [&] { return m_dataSource->login(email, password).toEntity(); });
}

Result<void> AuthRepositoryImpl::logout()
{
    return guarded(accountRules, [&] { m_dataSource->logout(); });
}

Result<User> AuthRepositoryImpl::getCurrentUser()
{
    return guarded(accountRules, [&]() -> Result<User> {
        const std::optional<UserModel> model = m_dataSource->getCurrentUser();
        // Having nobody signed in is no exception. It returns an AuthFailure coded no_user, which
        // callers can tell apart from auth_error.
        if (!model)
            return fail(AuthFailure(u"لا يوجد مستخدم مسجل دخول"_s, u"no_user"_s));
        return model->toEntity();
    });
}

Result<void> AuthRepositoryImpl::changePassword(const QString& currentPassword, const QString& newPassword)
{
    return guarded(accountRules, [&] { m_dataSource->changePassword(currentPassword, newPassword); });
}

Result<AdminAccount> AuthRepositoryImpl::adminAccount()
{
    return guarded(accountRules, [&] { return m_dataSource->adminAccount(); });
}

Result<bool> AuthRepositoryImpl::isAdminPasswordSet()
{
    return guarded(accountRules, [&] { return m_dataSource->isAdminPasswordSet(); });
}

Result<bool> AuthRepositoryImpl::canSetInitialAdminPassword()
{
    return guarded(accountRules, [&] { return m_dataSource->canSetInitialAdminPassword(); });
}

Result<bool> AuthRepositoryImpl::setInitialAdminPassword(const QString& newPassword)
{
    return guarded(accountRules, [&] { return m_dataSource->setInitialAdminPassword(newPassword); });
}

Result<bool> AuthRepositoryImpl::adminUsesDefaultPassword()
{
    return guarded(accountRules, [&] { return m_dataSource->adminUsesDefaultPassword(); });
}
