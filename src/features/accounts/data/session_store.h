#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>

class PreferencesStore;

// The signed-in session in the preferences store: the profile id and the sign-in moment in
// milliseconds since the epoch, written together and removed together. A session is valid for
// fewer than 24 whole hours after its sign-in.
class SessionStore {
public:
    using Clock = std::function<QDateTime()>;

    static inline const QString userIdKey = QStringLiteral("auth_user_id");
    static inline const QString sessionTimeKey = QStringLiteral("auth_session_time");

    explicit SessionStore(std::shared_ptr<PreferencesStore> preferences, Clock clock = &QDateTime::currentDateTime);

    void save(const QString& userId);
    // The stored id of a valid session. An expired session (24 hours or older, or stamped more
    // than 5 minutes in the future) is cleared, as far as the store can be written; a partial or
    // unreadable one is left as it is.
    [[nodiscard]] std::optional<QString> validUserId();
    [[nodiscard]] bool hasValidSession();
    [[nodiscard]] std::optional<qint64> sessionTime() const;
    void clear();

private:
    void clearExpired();
    [[nodiscard]] bool isFresh(qint64 signInMs) const;

    std::shared_ptr<PreferencesStore> m_preferences;
    Clock m_clock;
};
