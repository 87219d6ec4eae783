#pragma once

#include <optional>

#include <QString>

#include "features/accounts/domain/user_role.h"

// The length limits of a full name, in UTF-16 code units of the trimmed name.
inline constexpr int minimumUserNameLength = 2;
inline constexpr int maximumUserNameLength = 100;

// The checks of the user form, each giving the message shown under its field or none.

// The trimmed e-mail: required, then the e-mail pattern.
[[nodiscard]] std::optional<QString> userEmailError(const QString& email);
// The password as typed: the rules of every new password.
[[nodiscard]] std::optional<QString> userPasswordError(const QString& password);
// The trimmed full name: required, 2 to 100 characters, of Latin and Arabic letters (U+0621 to
// U+064A), digits and white space only.
[[nodiscard]] std::optional<QString> userFullNameError(const QString& fullName);
[[nodiscard]] std::optional<QString> userRoleError(const std::optional<UserRole>& role);
// A college representative needs a college; the other roles none.
[[nodiscard]] std::optional<QString> userCollegeError(const std::optional<UserRole>& role,
                                                      const std::optional<QString>& collegeId);
