#include "features/accounts/presentation/state/auth_cubit.h"

#include "features/accounts/domain/change_password_use_case.h"
#include "features/accounts/domain/get_current_user_use_case.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/domain/logout_use_case.h"

AuthCubit::AuthCubit(std::shared_ptr<LoginUseCase> login, std::shared_ptr<LogoutUseCase> logout,
                     std::shared_ptr<GetCurrentUserUseCase> getCurrentUser,
                     std::shared_ptr<ChangePasswordUseCase> changePassword, QObject* parent)
    : Cubit<AuthState>(AuthInitial{}), m_login(std::move(login)), m_logout(std::move(logout)),
      m_getCurrentUser(std::move(getCurrentUser)), m_changePassword(std::move(changePassword))
{
    setParent(parent);
}

void AuthCubit::checkAuthStatus()
{
    emitState(AuthLoading{});
    const Result<User> user = m_getCurrentUser->call();
    if (user)
        emitState(Authenticated{*user});
    else
        emitState(Unauthenticated{});
}

void AuthCubit::login(const QString& email, const QString& password)
{
    emitState(AuthLoading{});
    const Result<User> user = m_login->call({email, password});
    if (user)
        emitState(Authenticated{*user});
    else
        emitFailure(user.error());
}

void AuthCubit::logout()
{
    emitState(AuthLoading{});
    const Result<void> done = m_logout->call();
    if (done)
        emitState(Unauthenticated{});
    else
        emitFailure(done.error());
}

bool AuthCubit::changePassword(const QString& currentPassword, const QString& newPassword)
{
    return m_changePassword->call({currentPassword, newPassword}).has_value();
}

void AuthCubit::emitFailure(const Failure& failure)
{
    emitState(AuthError{failure.userMessage(), failure.code()});
}
