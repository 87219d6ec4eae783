#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The OAuth credentials of the linked Drive account. Stored as the JSON object type, data,
// expiry (UTC, ISO-8601 ending in "Z") and refreshToken (text or null), always protected.
struct DriveCredentials {
    QString type;
    QString accessToken;
    QDateTime expiry;
    std::optional<QString> refreshToken;

    // The stored form's JSON text, its members in that order.
    [[nodiscard]] QByteArray toJson() const;
    // Throws std::invalid_argument for a missing or mistyped member or an expiry that is not UTC.
    [[nodiscard]] static DriveCredentials fromJson(const QJsonObject& json);
    // The credentials of a token endpoint's answer; a missing refresh token keeps `previous`'s.
    [[nodiscard]] static DriveCredentials fromTokenAnswer(const QJsonObject& answer,
                                                          const std::optional<QString>& previousRefreshToken);
    // Bearer with a refresh token: the only credentials the authorised client takes.
    [[nodiscard]] bool isUsable() const;
    [[nodiscard]] bool isExpired() const;

    bool operator==(const DriveCredentials&) const = default;
};
