#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "features/accounts/data/user_model.h"
#include "features/accounts/domain/admin_account.h"

class DatabaseHandle;
class SessionStore;
struct LocalProfile;

// The one object of the process that knows who is signed in. It reaches the profiles through the
// shared database handle at each call, so a restored database file is the one it reads.
class LocalAuthService : public QObject {
    Q_OBJECT
public:
    LocalAuthService(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<SessionStore> sessionStore,
                     QObject* parent = nullptr);

    // Sets the current user from a valid stored session; a session whose profile is gone is
    // cleared. Database errors reach the caller.
    void restoreSession();
    // After the database file was replaced: reads the current user again and signs out when the
    // profile is gone or its role changed.
    void recheckCurrentUser();
    // Looks the profile up by the e-mail trimmed and lower-cased and checks the password. Throws
    // AuthException for an unknown e-mail or a wrong password, ValidationException when the
    // profile makes no valid user and std::invalid_argument for an unknown stored role; a refused
    // sign-in stores no session and keeps the current user.
    [[nodiscard]] UserModel signIn(const QString& email, const QString& password);
    void signOut();
    // Throws AuthException when the profile is gone or the current password does not verify; a
    // profile without a password skips that check.
    void changePassword(const QString& userId, const QString& currentPassword, const QString& newPassword);
    // A build whose administrator login differs from the one a database was seeded with finds none.
    [[nodiscard]] AdminAccount adminAccount();
    [[nodiscard]] bool isAdminPasswordSet();
    // True while the built-in administrator exists without a password and no other account is signed in:
    // only then may its first password be set.
    [[nodiscard]] bool canSetInitialAdminPassword();
    // Stores the built-in administrator's first password; false, storing nothing, when that
    // profile is missing, already has a password, or another account is signed in.
    [[nodiscard]] bool setInitialAdminPassword(const QString& newPassword);
    // Whether the built-in administrator's stored password is still the default one.
    [[nodiscard]] bool adminUsesDefaultPassword();
    [[nodiscard]] bool hasActiveSession();
    [[nodiscard]] const std::optional<UserModel>& currentUser() const { return m_currentUser; }

signals:
    // The signed-in user's profile after every change: a restore, a sign-in, a sign-out.
    void currentUserChanged(const std::optional<UserModel>& user);

private:
    void setCurrentUser(std::optional<UserModel> user);
    [[nodiscard]] std::optional<LocalProfile> adminProfile() const;
    [[nodiscard]] bool signedInAsAnotherUser() const;

    // The answer of the last default-password check, for the stored password it was made on.
    struct DefaultPasswordCheck {
        QString hash;
        QString salt;
        bool usesDefault = false;
    };

    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<SessionStore> m_sessionStore;
    std::optional<UserModel> m_currentUser;
    std::optional<DefaultPasswordCheck> m_defaultPasswordCheck;
};
