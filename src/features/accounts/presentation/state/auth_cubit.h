#pragma once

#include <memory>

#include <QString>

#include "core/state_holder.h"
#include "features/accounts/presentation/state/auth_state.h"

class ChangePasswordUseCase;
class GetCurrentUserUseCase;
class LoginUseCase;
class LogoutUseCase;

// The signed-in state of the window: the router, the guards and every page read it.
class AuthCubit : public Cubit<AuthState> {
    Q_OBJECT
public:
    AuthCubit(std::shared_ptr<LoginUseCase> login, std::shared_ptr<LogoutUseCase> logout,
              std::shared_ptr<GetCurrentUserUseCase> getCurrentUser,
              std::shared_ptr<ChangePasswordUseCase> changePassword, QObject* parent = nullptr);

    // Authenticated for the restored session's user; any failure reads as Unauthenticated, unshown.
    void checkAuthStatus();
    void login(const QString& email, const QString& password);
    void logout();
    // Whether the signed-in user's password was changed; emits no state.
    [[nodiscard]] bool changePassword(const QString& currentPassword, const QString& newPassword);

private:
    void emitFailure(const Failure& failure);

    std::shared_ptr<LoginUseCase> m_login;
    std::shared_ptr<LogoutUseCase> m_logout;
    std::shared_ptr<GetCurrentUserUseCase> m_getCurrentUser;
    std::shared_ptr<ChangePasswordUseCase> m_changePassword;
};
