#pragma once

#include <memory>

#include "features/accounts/domain/auth_repository.h"

class AuthDataSource;

// Maps the data source's exceptions: AuthException to AuthFailure "auth_error", ServerException
// to ServerFailure "server_error", anything else to UnknownFailure "unknown_error" with the
// error's text.
class AuthRepositoryImpl final : public AuthRepository {
public:
    explicit AuthRepositoryImpl(std::shared_ptr<AuthDataSource> dataSource);

    [[nodiscard]] Result<User> login(const QString& email, const QString& password) override;
    [[nodiscard]] Result<void> logout() override;
    [[nodiscard]] Result<User> getCurrentUser() override;
    [[nodiscard]] Result<void> changePassword(const QString& currentPassword, const QString& newPassword) override;
    [[nodiscard]] Result<AdminAccount> adminAccount() override;
    [[nodiscard]] Result<bool> isAdminPasswordSet() override;
    [[nodiscard]] Result<bool> canSetInitialAdminPassword() override;
    [[nodiscard]] Result<bool> setInitialAdminPassword(const QString& newPassword) override;
    [[nodiscard]] Result<bool> adminUsesDefaultPassword() override;

private:
    std::shared_ptr<AuthDataSource> m_dataSource;
};
