/*
 * Runs the sign-in use cases and turns their results into the window's AuthState, emitting
 * AuthLoading before each outcome of check, login and logout. Password changes and the main
 * administrator's questions return values instead of emitting. A repository failure there becomes
 * false or not made, unless the disk error reports the change as stored.
 */
#include "features/accounts/presentation/state/auth_cubit.h"

#include "core/account_settings.h"
#include "core/saved_with_disk_error.h"
#include "features/accounts/domain/auth_repository.h"
#include "features/accounts/domain/change_password_use_case.h"
#include "features/accounts/domain/get_current_user_use_case.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/domain/logout_use_case.h"

AuthCubit::AuthCubit(std::shared_ptr<LoginUseCase> login, std::shared_ptr<LogoutUseCase> logout,
                     std::shared_ptr<GetCurrentUserUseCase> getCurrentUser,
                     std::shared_ptr<ChangePasswordUseCase> changePassword, std::shared_ptr<AuthRepository> repository,
                     QObject* parent)
    : Cubit<AuthState>(AuthInitial{}), m_login(std::move(login)), m_logout(std::move(logout)),
      m_getCurrentUser(std::move(getCurrentUser)), m_changePassword(std::move(changePassword)),
      m_repository(std::move(repository))
{
    // The base is built from AuthInitial alone, so the parent is attached here.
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
    // A failed logout leaves an AuthError state, not the previous Authenticated one.
    if (done)
        emitState(Unauthenticated{});
    else
        emitFailure(done.error());
}

namespace {

// A failure that still reports the change as saved counts as made and carries the failure's
// message as the notice; any other failure counts as not made.
PasswordChange refusedUnlessStored(const Failure& failure)
{
    if (isSavedWithDiskError(failure))
        return {.made = true, .diskNotice = failure.message()};
    return {};
}

} // namespace

PasswordChange AuthCubit::changePassword(const QString& currentPassword, const QString& newPassword)
{
    const Result<void> changed = m_changePassword->call({currentPassword, newPassword});
    return changed ? PasswordChange{.made = true} : refusedUnlessStored(changed.error());
}

AuthCubit::AdminAccount AuthCubit::adminAccount()
{
    return m_repository->adminAccount().value_or(AdminAccount::WithoutPassword);
}

bool AuthCubit::isAdminPasswordSet()
{
    return m_repository->isAdminPasswordSet().value_or(false);
}

bool AuthCubit::canSetInitialAdminPassword()
{
    return m_repository->canSetInitialAdminPassword().value_or(false);
}

PasswordChange AuthCubit::setInitialAdminPassword(const QString& newPassword)
{
    const Result<bool> set = m_repository->setInitialAdminPassword(newPassword);
    // A false result, where the first password may not be set now, gives not made with no notice;
    // a failure goes through refusedUnlessStored.
    return set ? PasswordChange{.made = *set} : refusedUnlessStored(set.error());
}

bool AuthCubit::signedInWithDefaultAdminPassword()
{
    const auto* authenticated = std::get_if<Authenticated>(&state());
    // Only an Authenticated state whose e-mail equals the configured administrator login, ignoring
    // case and surrounding spaces, reaches the repository.
    if (!authenticated ||
        authenticated->user.email.text().trimmed().toLower() != AccountSettings::adminLogin().trimmed().toLower())
        return false;
    // A failed lookup answers false.
    return m_repository->adminUsesDefaultPassword().value_or(false);
}

void AuthCubit::emitFailure(const Failure& failure)
{
    // The state carries the failure's user-facing message and its code, so pages can show the one
    // and branch on the other.
    emitState(AuthError{failure.userMessage(), failure.code()});
}
