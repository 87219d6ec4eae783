#pragma once

#include <QString>

// The built-in accounts' settings, read by the start-up seed and the accounts code alike. The
// passwords are settings with their defaults, never logged.
class AccountSettings {
public:
    // The login of the built-in main administrator; "chief@depot" unless ADMIN_LOGIN is set.
    [[nodiscard]] static QString adminLogin();
    // Whether the e-mail is that login, surrounding spaces and letter case ignored.
    [[nodiscard]] static bool isAdminLogin(const QString& email);
    // The password whose continued use by the main administrator raises the default-password warning.
    [[nodiscard]] static QString defaultAdminPassword();
    // The password that the administrator's reset gives an account.
    [[nodiscard]] static QString resetPassword();
};
