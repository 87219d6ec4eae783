/*
 * Manages user profiles for administration: creating users, changing an e-mail, deleting users and
 * resetting passwords. Each method checks its input and reads the current profiles through the
 * database handle before writing. A refused call therefore throws before it stores anything. New
 * e-mails are stored trimmed and lower-cased, while e-mail look-ups compare every stored profile
 * case-insensitively. Refusals are the program's typed exceptions: validation, conflict, not
 * found, permission and business logic.
 */
#include "features/accounts/data/local_user_service.h"

#include <QDateTime>

#include "core/account_settings.h"
#include "core/exceptions.h"
#include "core/identifiers.h"
#include "database/database_handle.h"
#include "database/profiles_dao.h"
#include "features/accounts/data/password_hashing.h"
#include "features/accounts/domain/password_rules.h"

using namespace Qt::StringLiterals;

namespace {

QString storedEmail(const QString& email)
{
    return email.trimmed().toLower();
}

bool sameEmail(const QString& a, const QString& b)
{
    return storedEmail(a) == storedEmail(b);
}

void requireAcceptablePassword(const QString& password)
{
    // No problem means the password is acceptable and nothing is thrown.
    const std::optional<NewPasswordProblem> problem = newPasswordProblem(password);
    if (!problem)
        return;
    switch (*problem) {
    // Empty and too short share one message about the minimum length.
    case NewPasswordProblem::Empty:
    case NewPasswordProblem::TooShort:
        throw ValidationException(u"كلمة المرور يجب أن تكون بطول 8 محارف على الأقل"_s);
    case NewPasswordProblem::NoDigit:
        throw ValidationException(u"كلمة المرور يجب أن تحتوي على رقم واحد على الأقل"_s);
    case NewPasswordProblem::NoSymbol:
        throw ValidationException(u"كلمة المرور يجب أن تحتوي على رمز واحد على الأقل"_s);
    }
}

// The reset password is a setting; one that breaks the password rules stores nothing.
void requireAcceptableResetPassword(const QString& password)
{
    // Only a digit and a symbol are required here; the reset password gets no length check.
    if (!containsAsciiDigit(password))
        throw ValidationException(u"كلمة المرور الجديدة يجب أن تحتوي على رقم واحد على الأقل"_s);
    if (!containsPasswordSymbol(password))
        throw ValidationException(u"كلمة المرور الجديدة يجب أن تحتوي على رمز واحد على الأقل"_s);
}

} // namespace

LocalUserService::LocalUserService(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuids)
    : m_database(std::move(database)), m_uuids(std::move(uuids))
{
}

LocalProfile LocalUserService::createUser(const QString& email, const QString& password,
                                          const std::optional<QString>& fullName, const QString& role,
                                          const std::optional<QString>& collegeId)
{
    if (email.trimmed().isEmpty())
        throw ValidationException(u"البريد الإلكتروني مطلوب"_s);
    requireAcceptablePassword(password);
    if (profileByEmail(email))
        throw ConflictException(u"البريد الإلكتروني مستخدم بالفعل لنظام آخر"_s);

    // The id is made here so the new row can be read back by it.
    const QString id = m_uuids->v4();
    const PasswordHash stored = hashPassword(password);
    LocalProfilesCompanion profile;
    profile.id = id;
    profile.email = storedEmail(email);
    profile.passwordHash = stored.hash;
    profile.passwordSalt = stored.salt;
    profile.fullName = fullName;
    profile.role = role;
    profile.collegeId = collegeId;
    profile.createdAt = QDateTime::currentDateTime();
    ProfilesDao& profiles = m_database->db().profilesDao();
    profiles.insert(profile);

    // The row is read back so the caller gets the profile as stored rather than the companion that
    // was inserted.
    std::optional<LocalProfile> created = profiles.getById(id);
    if (!created)
        throw ServerException(u"فشل استرداد حساب المستخدم الجديد بعد الإنشاء"_s);
    return std::move(*created);
}

void LocalUserService::updateEmail(const QString& userId, const QString& newEmail)
{
    if (newEmail.trimmed().isEmpty())
        throw ValidationException(u"البريد الإلكتروني الجديد لا يمكن أن يكون فارغاً"_s);
    const std::optional<LocalProfile> profile = profileById(userId);
    if (!profile)
        throw NotFoundException(u"المستخدم غير موجود لتعديل البريد الإلكتروني"_s);
    const std::optional<LocalProfile> holder = profileByEmail(newEmail);
    // The user's own row may hold the address, so changing only the letter case of one's own
    // e-mail is allowed.
    if (holder && holder->id != userId)
        throw ConflictException(u"البريد الإلكتروني الجديد مستخدم بالفعل من مستخدم آخر"_s);
    // copyWith replaces only the e-mail and the update time; every other field keeps its stored
    // value.
    m_database->db().profilesDao().update(
        profile->copyWith({.email = storedEmail(newEmail), .updatedAt = {QDateTime::currentDateTime()}}));
}

void LocalUserService::deleteUser(const QString& userId)
{
    const std::optional<LocalProfile> profile = profileById(userId);
    if (!profile)
        throw NotFoundException(u"المستخدم المراد حذفه غير موجود"_s);
    // The main administrator is recognised by its e-mail through AccountSettings::isAdminLogin,
    // whatever its id.
    if (isMainAdministrator(*profile))
        throw PermissionException(u"لا يمكن حذف حساب المسؤول الرئيسي للنظام"_s);
    // The exams keep their creator: refused here in plain words, not by the storage's reference.
    LocalDatabase& db = m_database->db();
    // One row is enough to refuse, so the query stops at the first exam found.
    if (!db.select(db.exams()).where(equals(db.exams().createdBy(), userId)).limit(1).get().empty())
        throw BusinessLogicException(u"لا يمكن حذف المستخدم لوجود امتحانات مسجلة باسمه"_s);
    db.profilesDao().deleteById(userId);
}

void LocalUserService::resetPassword(const QString& userId)
{
    const QString resetPassword = AccountSettings::resetPassword();
    // The setting is checked before the profile look-up, so an unacceptable reset password is
    // refused even for an unknown user id.
    requireAcceptableResetPassword(resetPassword);
    const std::optional<LocalProfile> profile = profileById(userId);
    if (!profile)
        throw NotFoundException(u"المستخدم غير موجود لإعادة تعيين كلمة المرور"_s);
    const PasswordHash stored = hashPassword(resetPassword);
    m_database->db().profilesDao().updatePassword(profile->id, stored.hash, stored.salt);
}

std::optional<LocalProfile> LocalUserService::profileByEmail(const QString& email) const
{
    // Older files may hold e-mails as they were typed, so the letter case is compared here,
    // not left to the stored text. The profiles are few.
    for (LocalProfile& profile : m_database->db().profilesDao().getAll()) {
        if (sameEmail(profile.email, email))
            return std::move(profile);
    }
    return std::nullopt;
}

std::optional<LocalProfile> LocalUserService::profileById(const QString& userId) const
{
    return m_database->db().profilesDao().getById(userId);
}

bool LocalUserService::isMainAdministrator(const LocalProfile& profile)
{
    return AccountSettings::isAdminLogin(profile.email);
}
