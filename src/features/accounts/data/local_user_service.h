#pragma once

#include <memory>
#include <optional>

#include <QString>

class DatabaseHandle;
class UuidGenerator;
struct LocalProfile;

// The account operations of the users administration on the profiles. E-mails are kept trimmed
// and lower-cased, and two e-mails that differ only in letter case are the same account.
class LocalUserService {
public:
    LocalUserService(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuids);

    // Throws ValidationException for an empty e-mail or a weak password, ConflictException when
    // the e-mail is taken, ServerException when the new row cannot be read back; database errors
    // reach the caller.
    [[nodiscard]] LocalProfile createUser(const QString& email, const QString& password,
                                          const std::optional<QString>& fullName, const QString& role,
                                          const std::optional<QString>& collegeId);
    // Throws ValidationException for an empty e-mail, NotFoundException for an unknown id and
    // ConflictException when another account holds the e-mail.
    void updateEmail(const QString& userId, const QString& newEmail);
    // Throws NotFoundException for an unknown id and PermissionException for the main
    // administrator; the database refuses an account that created exams.
    void deleteUser(const QString& userId);
    // Gives the account the configured reset password under a new salt. Throws
    // ValidationException when that setting is no acceptable password, NotFoundException for an
    // unknown id.
    void resetPassword(const QString& userId);

    // The profile holding the e-mail, letter case and surrounding spaces ignored.
    [[nodiscard]] std::optional<LocalProfile> profileByEmail(const QString& email) const;
    [[nodiscard]] std::optional<LocalProfile> profileById(const QString& userId) const;
    // Whether the profile is the built-in main administrator's.
    [[nodiscard]] static bool isMainAdministrator(const LocalProfile& profile);

private:
    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<UuidGenerator> m_uuids;
};
