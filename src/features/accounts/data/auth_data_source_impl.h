/*
 * Declares the AuthDataSource implementation that forwards each operation to one LocalAuthService,
 * wrapping some calls' errors into the program's exceptions.
 */
#pragma once

#include <memory>

#include "features/accounts/data/auth_data_source.h"

class LocalAuthService;

class AuthDataSourceImpl final : public AuthDataSource {
public:
    explicit AuthDataSourceImpl(std::shared_ptr<LocalAuthService> service);

    [[nodiscard]] UserModel login(const QString& email, const QString& password) override;
    void logout() override;
    [[nodiscard]] std::optional<UserModel> getCurrentUser() override;
    void changePassword(const QString& currentPassword, const QString& newPassword) override;
    [[nodiscard]] AdminAccount adminAccount() override;
    [[nodiscard]] bool isAdminPasswordSet() override;
    [[nodiscard]] bool canSetInitialAdminPassword() override;
    [[nodiscard]] bool setInitialAdminPassword(const QString& newPassword) override;
    [[nodiscard]] bool adminUsesDefaultPassword() override;

private:
    /* Shared with the locator's LocalAuthService instance, so sign-ins made here change the
       process's one current user. */
    std::shared_ptr<LocalAuthService> m_service;
};
