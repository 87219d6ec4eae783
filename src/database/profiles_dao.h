#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "database/local_dao_base.h"

// The user profiles. Identifiers and e-mails are compared exactly (letter case counts); nothing
// is trimmed or changed here.
class ProfilesDao : public LocalDaoBase {
public:
    using LocalDaoBase::LocalDaoBase;

    [[nodiscard]] std::vector<LocalProfile> getAll();
    [[nodiscard]] std::optional<LocalProfile> getById(const QString& id);
    // Fails with TooManyElementsError when two profiles hold the e-mail.
    [[nodiscard]] std::optional<LocalProfile> getByEmail(const QString& email);
    qint64 insert(const LocalProfilesCompanion& profile);
    bool update(const LocalProfile& profile);
    qint64 deleteById(const QString& id);
    // Writes password_hash, password_salt and updated_at = now, nothing else; gives the count.
    qint64 updatePassword(const QString& id, const QString& passwordHash, const QString& passwordSalt);
};
