#include "features/accounts/data/session_store.h"

#include <exception>

#include <QDebug>

#include "core/preferences_store.h"

namespace {

constexpr qint64 sessionLifetimeMs = 24LL * 60 * 60 * 1000;
// A sign-in stamped further ahead than this comes from a changed clock or a tampered file; it
// would otherwise outlive the 24 hours.
constexpr qint64 allowedClockAheadMs = 5LL * 60 * 1000;

} // namespace

SessionStore::SessionStore(std::shared_ptr<PreferencesStore> preferences, Clock clock)
    : m_preferences(std::move(preferences)), m_clock(std::move(clock))
{
}

void SessionStore::save(const QString& userId)
{
    m_preferences->apply({{userIdKey, QVariant(userId)}, {sessionTimeKey, QVariant(m_clock().toMSecsSinceEpoch())}});
}

std::optional<QString> SessionStore::validUserId()
{
    const std::optional<QString> userId = m_preferences->getString(userIdKey);
    const std::optional<qint64> signInMs = sessionTime();
    if (!userId || userId->isEmpty() || !signInMs)
        return std::nullopt;
    if (isFresh(*signInMs))
        return userId;
    qDebug() << "[SessionStore] stored session expired, clearing it";
    clearExpired();
    return std::nullopt;
}

bool SessionStore::hasValidSession()
{
    return validUserId().has_value();
}

std::optional<qint64> SessionStore::sessionTime() const
{
    return m_preferences->getInt(sessionTimeKey);
}

void SessionStore::clear()
{
    m_preferences->apply({{userIdKey, std::nullopt}, {sessionTimeKey, std::nullopt}});
}

void SessionStore::clearExpired()
{
    // The answer is "no session" either way; a store that cannot be written must not turn a
    // read into an error (the keys are tested again at the next read).
    try {
        clear();
    } catch (const std::exception& error) {
        qDebug() << "[SessionStore] could not clear the expired session:" << error.what();
    }
}

bool SessionStore::isFresh(qint64 signInMs) const
{
    const qint64 nowMs = m_clock().toMSecsSinceEpoch();
    if (signInMs > nowMs)
        return signInMs - nowMs <= allowedClockAheadMs;
    // Written as a comparison against now minus the lifetime so a tampered, hugely negative
    // stamp cannot overflow.
    return signInMs > nowMs - sessionLifetimeMs;
}
