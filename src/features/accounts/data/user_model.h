#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// The stored form of the signed-in user that the sign-in chain passes between its layers.
struct UserModel {
    QString id;
    QString fullName;
    QString email;
    QString role; // the stored role text
    std::optional<QString> collegeId;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;

    // Keys id, full_name, email, role, college_id, created_at, updated_at; the times as ISO-8601
    // texts, an absent college or update time as a null value.
    [[nodiscard]] QVariantMap toJson() const;
    // Requires id, full_name, email, role and created_at as texts (throws std::invalid_argument
    // otherwise); college_id and updated_at may be absent or null.
    [[nodiscard]] static UserModel fromJson(const QVariantMap& json);
    [[nodiscard]] QString toString() const;

    bool operator==(const UserModel&) const = default;
};
