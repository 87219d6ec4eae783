/*
 * Holds two password checks. The sign-in check asks only for a non-empty password of at least six
 * code units. The new-password rules also need an ASCII digit and a listed symbol.
 * newPasswordProblem finds the first broken rule, and newPasswordError turns it into the forms'
 * message.
 */
#include "features/accounts/domain/password_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Letters, digits, spaces and any other punctuation are not symbols here, so "abcdefg1-" fails
// with NoSymbol.
constexpr QStringView passwordSymbols = u"!@#$%^&*(),.?\":{}|<>";

} // namespace

std::optional<Failure> signInPasswordFailure(const QString& password)
{
    if (password.isEmpty())
        return ValidationFailure(u"كلمة المرور مطلوبة"_s, u"required_field"_s);
    if (password.size() < minimumSignInPasswordLength)
        return ValidationFailure(u"كلمة المرور يجب أن تكون 6 أحرف على الأقل"_s, u"invalid_password"_s);
    return std::nullopt;
}

bool containsAsciiDigit(const QString& password)
{
    // Only U+0030 to U+0039 count; Arabic-Indic and other Unicode digits do not.
    return std::ranges::any_of(password, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool containsPasswordSymbol(const QString& password)
{
    return std::ranges::any_of(password, [](QChar c) { return passwordSymbols.contains(c); });
}

std::optional<NewPasswordProblem> newPasswordProblem(const QString& password)
{
    // Rules are tested in enum order: "abc" reports TooShort rather than NoDigit, and "abcdefgh"
    // reports NoDigit.
    if (password.isEmpty())
        return NewPasswordProblem::Empty;
    if (password.size() < minimumNewPasswordLength)
        return NewPasswordProblem::TooShort;
    if (!containsAsciiDigit(password))
        return NewPasswordProblem::NoDigit;
    if (!containsPasswordSymbol(password))
        return NewPasswordProblem::NoSymbol;
    return std::nullopt;
}

std::optional<QString> newPasswordError(const QString& password)
{
    const std::optional<NewPasswordProblem> problem = newPasswordProblem(password);
    if (!problem)
        return std::nullopt;
    switch (*problem) {
    case NewPasswordProblem::Empty:
        return QStringLiteral("كلمة المرور مطلوبة");
    case NewPasswordProblem::TooShort:
        return QStringLiteral("كلمة المرور يجب أن تكون 8 أحرف على الأقل");
    case NewPasswordProblem::NoDigit:
        return QStringLiteral("كلمة المرور يجب أن تحتوي على رقم واحد على الأقل");
    case NewPasswordProblem::NoSymbol:
        return QStringLiteral("كلمة المرور يجب أن تحتوي على رمز واحد على الأقل");
    }
    // Reached only for a value outside the four enumerators.
    return std::nullopt;
}
