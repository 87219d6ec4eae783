#include "features/accounts/data/auth_data_source_impl.h"

#include <stdexcept>

#include "core/exceptions.h"
#include "features/accounts/data/local_auth_service.h"

namespace {

// Runs the body; the program's own auth and validation errors and an unknown stored role pass
// unchanged (the repository reports each by its kind), any other error becomes a ServerException
// whose message is the prefix and the error's text.
template <class Body> auto withServerErrors(const QString& prefix, Body&& body)
{
    try {
        return body();
    } catch (const AuthException&) {
        throw;
    } catch (const ValidationException&) {
        throw;
    } catch (const std::invalid_argument&) {
        throw;
    } catch (const std::exception& error) {
        throw ServerException(prefix + errorText(error));
    }
}

} // namespace

AuthDataSourceImpl::AuthDataSourceImpl(std::shared_ptr<LocalAuthService> service) : m_service(std::move(service)) {}

UserModel AuthDataSourceImpl::login(const QString& email, const QString& password)
{
    return withServerErrors("حدث خطأ غير متوقع أثناء تسجيل الدخول: ",
                            [&] { return m_service->signIn(email, password); });
}

void AuthDataSourceImpl::logout()
{
    withServerErrors("حدث خطأ أثناء تسجيل الخروج: ", [&] { m_service->signOut(); });
}

std::optional<UserModel> AuthDataSourceImpl::getCurrentUser()
{
    return withServerErrors("حدث خطأ أثناء جلب بيانات المستخدم: ", [&] { return m_service->currentUser(); });
}

void AuthDataSourceImpl::changePassword(const QString& currentPassword, const QString& newPassword)
{
    withServerErrors("حدث خطأ أثناء تغيير كلمة المرور: ", [&] {
        const std::optional<UserModel> user = m_service->currentUser();
        if (!user)
            throw AuthException("يرجى تسجيل الدخول أولاً");
        m_service->changePassword(user->id, currentPassword, newPassword);
    });
}
