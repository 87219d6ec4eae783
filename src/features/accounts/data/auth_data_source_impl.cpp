/*
 * Adapts LocalAuthService to the AuthDataSource interface. Sign-in, sign-out, the current user and
 * the password change run inside withAuthServerErrors, each with its own message prefix. The
 * administrator queries forward straight to the service, so their exceptions reach the repository
 * unwrapped.
 */
#include "features/accounts/data/auth_data_source_impl.h"

#include <stdexcept>

#include "core/exceptions.h"
#include "core/guarded.h"
#include "features/accounts/data/local_auth_service.h"

using namespace Qt::StringLiterals;

namespace {

// The program's own auth and validation errors and an unknown stored role pass unchanged (the
// repository reports each by its kind); any other error becomes a ServerException.
template <class F> auto withAuthServerErrors(const QString& prefix, F&& body)
{
    // The listed types pass through; the prefix goes with every other error into the
    // ServerException.
    return wrapServerErrors<AuthException, ValidationException, std::invalid_argument>(prefix, std::forward<F>(body));
}

} // namespace

AuthDataSourceImpl::AuthDataSourceImpl(std::shared_ptr<LocalAuthService> service) : m_service(std::move(service)) {}

UserModel AuthDataSourceImpl::login(const QString& email, const QString& password)
{
    return withAuthServerErrors(u"حدث خطأ غير متوقع أثناء تسجيل الدخول: "_s,
                                [&] { return m_service->signIn(email, password); });
}

void AuthDataSourceImpl::logout()
{
    withAuthServerErrors(u"حدث خطأ أثناء تسجيل الخروج: "_s, [&] { m_service->signOut(); });
}

std::optional<UserModel> AuthDataSourceImpl::getCurrentUser()
{
    return withAuthServerErrors(u"حدث خطأ أثناء جلب بيانات المستخدم: "_s, [&] { return m_service->currentUser(); });
}

void AuthDataSourceImpl::changePassword(const QString& currentPassword, const QString& newPassword)
{
    withAuthServerErrors(u"حدث خطأ أثناء تغيير كلمة المرور: "_s, [&] {
        // The id comes from the service's in-memory current user, meaning whoever last signed in
        // or was restored, not from a fresh database read.
        const std::optional<UserModel> user = m_service->currentUser();
        if (!user)
            throw AuthException(u"يرجى تسجيل الدخول أولاً"_s);
        m_service->changePassword(user->id, currentPassword, newPassword);
    });
}

AdminAccount AuthDataSourceImpl::adminAccount()
{
    return m_service->adminAccount();
}

bool AuthDataSourceImpl::isAdminPasswordSet()
{
    return m_service->isAdminPasswordSet();
}

bool AuthDataSourceImpl::canSetInitialAdminPassword()
{
    return m_service->canSetInitialAdminPassword();
}

bool AuthDataSourceImpl::setInitialAdminPassword(const QString& newPassword)
{
    return m_service->setInitialAdminPassword(newPassword);
}

bool AuthDataSourceImpl::adminUsesDefaultPassword()
{
    return m_service->adminUsesDefaultPassword();
}
