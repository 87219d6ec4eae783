/*
 * Signs users in against the local profiles table and tracks the built-in administrator's password
 * state. Each call reads profiles fresh through the database handle. The signed-in user lives in
 * m_currentUser and, by id, in the session store. setCurrentUser is the only place m_currentUser
 * changes, and it emits currentUserChanged each time. Administrator queries find the profile by
 * the configured login. The costly default-password check is cached per stored hash and salt.
 */
#include "features/accounts/data/local_auth_service.h"

#include <QDebug>

#include "core/account_settings.h"
#include "core/exceptions.h"
#include "database/database_errors.h"
#include "database/database_handle.h"
#include "database/profiles_dao.h"
#include "features/accounts/data/password_hashing.h"
#include "features/accounts/data/session_store.h"
#include "features/accounts/domain/user.h"

using namespace Qt::StringLiterals;

namespace {

// Refuses a profile that makes no valid user before anything is stored; an unknown role text
// throws std::invalid_argument from UserModel::toEntity.
void requireValidUser(const UserModel& model)
{
    // toEntity may throw std::invalid_argument before isValid is reached; both outcomes stop the
    // caller before it stores anything.
    if (!model.toEntity().isValid())
        throw ValidationException(User::invalidDataMessage);
}

bool hasPassword(const LocalProfile& profile)
{
    // An empty hash is how a profile without a password is told apart, such as a seeded
    // administrator.
    return !profile.passwordHash.isEmpty();
}

// The one profile of an e-mail. The schema does not keep e-mails apart, so a file put in place by
// hand may hold two; who signs in then is told so in plain words.
std::optional<LocalProfile> profileWithEmail(ProfilesDao& profiles, const QString& email)
{
    try {
        return profiles.getByEmail(email);
    } catch (const TooManyElementsError&) {
        qWarning().noquote() << "More than one profile holds the e-mail" << email;
        throw AuthException(u"لا يمكن تسجيل الدخول: يوجد في قاعدة البيانات أكثر من حساب بهذا البريد الإلكتروني. "
                            u"استعد نسخة احتياطية سليمة أو راجع مسؤول النظام"_s);
    }
}

} // namespace

LocalAuthService::LocalAuthService(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<SessionStore> sessionStore,
                                   QObject* parent)
    : QObject(parent), m_database(std::move(database)), m_sessionStore(std::move(sessionStore))
{
}

void LocalAuthService::restoreSession()
{
    const std::optional<QString> userId = m_sessionStore->validUserId();
    if (!userId) {
        // The empty user is published too, so listeners get a signal even when nothing is
        // restored.
        setCurrentUser(std::nullopt);
        return;
    }
    const std::optional<LocalProfile> profile = m_database->db().profilesDao().getById(*userId);
    if (!profile) {
        qDebug() << "[LocalAuthService] the stored session's profile is gone, clearing the session";
        // The stale session is cleared so the next start does not look for the missing profile
        // again.
        m_sessionStore->clear();
        setCurrentUser(std::nullopt);
        return;
    }
    setCurrentUser(UserModel::fromRow(*profile));
}

void LocalAuthService::recheckCurrentUser()
{
    if (!m_currentUser)
        return;
    const std::optional<LocalProfile> profile = m_database->db().profilesDao().getById(m_currentUser->id);
    // A changed role signs the user out rather than updating them, so a user whose role changed
    // must sign in again; signOut clears the session and emits.
    if (!profile || profile->role != m_currentUser->role) {
        signOut();
        return;
    }
    setCurrentUser(UserModel::fromRow(*profile));
}

UserModel LocalAuthService::signIn(const QString& email, const QString& password)
{
    // Stored e-mails are lower-cased, so the look-up ignores the letter case typed.
    const std::optional<LocalProfile> profile =
        profileWithEmail(m_database->db().profilesDao(), email.trimmed().toLower());
    if (!profile)
        throw AuthException(u"المستخدم غير موجود"_s);
    if (!verifyPassword(password, profile->passwordHash, profile->passwordSalt))
        throw AuthException(u"كلمة المرور غير صحيحة"_s);
    UserModel model = UserModel::fromRow(*profile);
    // Validated before the session is saved, so a refused profile leaves the previous session and
    // current user untouched.
    requireValidUser(model);
    // The session is stored before listeners are told, so anything reacting to currentUserChanged
    // already finds it saved.
    m_sessionStore->save(model.id);
    setCurrentUser(model);
    return model;
}

void LocalAuthService::signOut()
{
    m_sessionStore->clear();
    setCurrentUser(std::nullopt);
}

void LocalAuthService::changePassword(const QString& userId, const QString& currentPassword, const QString& newPassword)
{
    ProfilesDao& profiles = m_database->db().profilesDao();
    const std::optional<LocalProfile> profile = profiles.getById(userId);
    if (!profile)
        throw AuthException(u"المستخدم غير موجود"_s);
    // With no stored password, currentPassword is ignored, and any text sets the first password.
    if (hasPassword(*profile) && !verifyPassword(currentPassword, profile->passwordHash, profile->passwordSalt))
        throw AuthException(u"كلمة المرور الحالية غير صحيحة"_s);
    const PasswordHash stored = hashPassword(newPassword);
    profiles.updatePassword(profile->id, stored.hash, stored.salt);
}

AdminAccount LocalAuthService::adminAccount()
{
    const std::optional<LocalProfile> admin = adminProfile();
    if (!admin)
        return AdminAccount::Missing;
    return hasPassword(*admin) ? AdminAccount::WithPassword : AdminAccount::WithoutPassword;
}

bool LocalAuthService::isAdminPasswordSet()
{
    const std::optional<LocalProfile> admin = adminProfile();
    return admin && hasPassword(*admin);
}

bool LocalAuthService::canSetInitialAdminPassword()
{
    const std::optional<LocalProfile> admin = adminProfile();
    // Another account means a signed-in user whose e-mail, trimmed and lower-cased, differs from
    // the administrator login; nobody signed in also allows it.
    return admin && !hasPassword(*admin) && !signedInAsAnotherUser();
}

bool LocalAuthService::setInitialAdminPassword(const QString& newPassword)
{
    const std::optional<LocalProfile> admin = adminProfile();
    if (!admin || hasPassword(*admin) || signedInAsAnotherUser())
        return false;
    const PasswordHash stored = hashPassword(newPassword);
    // True only when the update reports at least one changed row.
    return m_database->db().profilesDao().updatePassword(admin->id, stored.hash, stored.salt) > 0;
}

// Deriving the key takes tens of milliseconds, and the overview asks at each opening: the answer is
// kept while the stored password stays the one it was found for.
bool LocalAuthService::adminUsesDefaultPassword()
{
    const std::optional<LocalProfile> admin = adminProfile();
    if (!admin)
        return false;
    // The cache is keyed on hash and salt. After a password change both differ, so the next call
    // verifies once more and then reuses the answer.
    if (!m_defaultPasswordCheck || m_defaultPasswordCheck->hash != admin->passwordHash ||
        m_defaultPasswordCheck->salt != admin->passwordSalt)
        m_defaultPasswordCheck = DefaultPasswordCheck{
            admin->passwordHash, admin->passwordSalt,
            verifyPassword(AccountSettings::defaultAdminPassword(), admin->passwordHash, admin->passwordSalt)};
    return m_defaultPasswordCheck->usesDefault;
}

bool LocalAuthService::hasActiveSession()
{
    return m_sessionStore->hasValidSession();
}

void LocalAuthService::setCurrentUser(std::optional<UserModel> user)
{
    m_currentUser = std::move(user);
    emit currentUserChanged(m_currentUser);
}

bool LocalAuthService::signedInAsAnotherUser() const
{
    // Compared trimmed and case-insensitively on both sides, so "Admin@X " matches a login of
    // "admin@x".
    return m_currentUser &&
           m_currentUser->email.trimmed().toLower() != AccountSettings::adminLogin().trimmed().toLower();
}

std::optional<LocalProfile> LocalAuthService::adminProfile() const
{
    // Lower-cased to match stored e-mails, which signIn also looks up lower-cased.
    return profileWithEmail(m_database->db().profilesDao(), AccountSettings::adminLogin().toLower());
}
