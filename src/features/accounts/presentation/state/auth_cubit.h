#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "core/state_holder.h"
#include "features/accounts/domain/admin_account.h"
#include "features/accounts/presentation/state/auth_state.h"

class AuthRepository;
class ChangePasswordUseCase;
class GetCurrentUserUseCase;
class LoginUseCase;
class LogoutUseCase;

// What a password change ended in: made or not. One stored though the disk reported an error after
// it is made, with the disk's sentence to show in place of the success.
struct PasswordChange {
    bool made = false;
    std::optional<QString> diskNotice;

    explicit operator bool() const { return made; }
    bool operator==(const PasswordChange&) const = default;
};

// The signed-in state of the window: the router, the guards and every page read it. It also
// answers the pages' questions about the built-in main administrator's password; those emit no
// state, and a failure reads as the safe answer (false).
class AuthCubit : public Cubit<AuthState> {
    Q_OBJECT
public:
    AuthCubit(std::shared_ptr<LoginUseCase> login, std::shared_ptr<LogoutUseCase> logout,
              std::shared_ptr<GetCurrentUserUseCase> getCurrentUser,
              std::shared_ptr<ChangePasswordUseCase> changePassword, std::shared_ptr<AuthRepository> repository,
              QObject* parent = nullptr);

    // Authenticated for the restored session's user; any failure reads as Unauthenticated, unshown.
    void checkAuthStatus();
    void login(const QString& email, const QString& password);
    void logout();
    // Whether the signed-in user's password was changed; emits no state.
    [[nodiscard]] PasswordChange changePassword(const QString& currentPassword, const QString& newPassword);

    using AdminAccount = ::AdminAccount;
    // A failed question reads as no password.
    [[nodiscard]] AdminAccount adminAccount();
    // Whether the main administrator has a password.
    [[nodiscard]] bool isAdminPasswordSet();
    // Whether the main administrator's first password may be set now: it has none and no other
    // account is signed in.
    [[nodiscard]] bool canSetInitialAdminPassword();
    [[nodiscard]] PasswordChange setInitialAdminPassword(const QString& newPassword);
    // Whether the signed-in user is the main administrator and still has the default password.
    [[nodiscard]] bool signedInWithDefaultAdminPassword();

private:
    void emitFailure(const Failure& failure);

    std::shared_ptr<LoginUseCase> m_login;
    std::shared_ptr<LogoutUseCase> m_logout;
    std::shared_ptr<GetCurrentUserUseCase> m_getCurrentUser;
    std::shared_ptr<ChangePasswordUseCase> m_changePassword;
    std::shared_ptr<AuthRepository> m_repository;
};
