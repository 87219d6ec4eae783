/*
 * Each profile method is a single typed statement on the profiles table, run through the owning
 * database; none of them opens a transaction of its own.
 */
#include "database/profiles_dao.h"

#include <QDateTime>

std::vector<LocalProfile> ProfilesDao::getAll()
{
    return database().select(profiles()).get();
}

std::optional<LocalProfile> ProfilesDao::getById(const QString& id)
{
    // Gives none when no profile has the id.
    return database().select(profiles()).where(equals(profiles().id(), id)).getSingleOrNull();
}

std::optional<LocalProfile> ProfilesDao::getByEmail(const QString& email)
{
    return database().select(profiles()).where(equals(profiles().email(), email)).getSingleOrNull();
}

qint64 ProfilesDao::insert(const LocalProfilesCompanion& profile)
{
    return database().insert(profiles(), profile);
}

bool ProfilesDao::update(const LocalProfile& profile)
{
    // The replacement writes every column of the given row, password fields included, so a stale
    // copy overwrites newer values.
    return database().replace(profiles(), profile);
}

qint64 ProfilesDao::deleteById(const QString& id)
{
    return database().deleteWhere(profiles(), equals(profiles().id(), id));
}

qint64 ProfilesDao::updatePassword(const QString& id, const QString& passwordHash, const QString& passwordSalt)
{
    LocalProfilesCompanion changes;
    changes.passwordHash = passwordHash;
    changes.passwordSalt = passwordSalt;
    // The current local date and time, taken once for this update.
    changes.updatedAt = QDateTime::currentDateTime();
    return database().update(profiles(), changes, equals(profiles().id(), id));
}
