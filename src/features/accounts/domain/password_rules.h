#pragma once

#include <optional>

#include <QString>

#include "core/failure.h"

// Lengths count UTF-16 code units; a password is never trimmed.
inline constexpr int minimumSignInPasswordLength = 6;
inline constexpr int minimumNewPasswordLength = 8;

// The first rule a new password breaks, in the order the forms test them.
enum class NewPasswordProblem { Empty, TooShort, NoDigit, NoSymbol };

// The sign-in's check of a typed password: empty, or shorter than the sign-in minimum.
[[nodiscard]] std::optional<Failure> signInPasswordFailure(const QString& password);

[[nodiscard]] bool containsAsciiDigit(const QString& password);
// One of the twenty symbols !@#$%^&*(),.?":{}|<> ; no other character counts.
[[nodiscard]] bool containsPasswordSymbol(const QString& password);
[[nodiscard]] std::optional<NewPasswordProblem> newPasswordProblem(const QString& password);
// The forms' text for the first broken rule, or none for an acceptable new password.
[[nodiscard]] std::optional<QString> newPasswordError(const QString& password);
