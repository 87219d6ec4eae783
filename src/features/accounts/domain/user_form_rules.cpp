/*
 * Checks each field of the user form and gives the message to show under it, or none. The e-mail
 * and name checks trim first; the password check uses the text as typed.
 */
#include "features/accounts/domain/user_form_rules.h"

#include <algorithm>

#include "core/value_objects.h"
#include "features/accounts/domain/password_rules.h"

using namespace Qt::StringLiterals;

namespace {

// Accepts ASCII letters and digits, the U+0621 to U+064A range, and anything QChar::isSpace treats
// as white space; "-" or "." fails the name.
bool isNameCharacter(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9') ||
           (code >= 0x0621 && code <= 0x064A) || c.isSpace();
}

} // namespace

std::optional<QString> userEmailError(const QString& email)
{
    const QString trimmed = email.trimmed();
    if (trimmed.isEmpty())
        return u"البريد الإلكتروني مطلوب"_s;
    if (!matchesEmailPattern(trimmed))
        return u"يرجى إدخال بريد إلكتروني صحيح"_s;
    return std::nullopt;
}

std::optional<QString> userPasswordError(const QString& password)
{
    // Shares the new-password rules, so the form and the change-password dialog give the same
    // messages.
    return newPasswordError(password);
}

std::optional<QString> userFullNameError(const QString& fullName)
{
    const QString name = fullName.trimmed();
    if (name.isEmpty())
        return u"الاسم الكامل مطلوب"_s;
    // Measured after trimming: " A " becomes "A", one code unit, and fails here; a name of exactly
    // 100 passes.
    if (name.size() < minimumUserNameLength)
        return u"الاسم يجب أن يكون أكثر من حرفين"_s;
    if (name.size() > maximumUserNameLength)
        return u"الاسم يجب أن يكون أقل من 100 حرف"_s;
    if (!std::ranges::all_of(name, isNameCharacter))
        return u"الاسم يجب أن يحتوي على أحرف وأرقام فقط"_s;
    return std::nullopt;
}

std::optional<QString> userRoleError(const std::optional<UserRole>& role)
{
    if (!role)
        return u"يرجى اختيار دور المستخدم"_s;
    return std::nullopt;
}

std::optional<QString> userCollegeError(const std::optional<UserRole>& role, const std::optional<QString>& collegeId)
{
    // With no role chosen this comparison is false, so only the role check reports. A missing and
    // an empty college id both fail a representative.
    if (role == UserRole::CollegeRep && collegeId.value_or(QString()).isEmpty())
        return u"يرجى اختيار الكلية لمندوب الكلية"_s;
    return std::nullopt;
}
