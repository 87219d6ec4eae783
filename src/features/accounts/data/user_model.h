#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "features/accounts/domain/user.h"

struct LocalProfile;

// The stored form of the signed-in user that the sign-in chain passes between its layers.
struct UserModel {
    QString id;
    QString fullName;
    QString email;
    QString role; // the stored role text
    std::optional<QString> collegeId;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;

    // The profile's fields; a profile without a full name gets the empty text.
    [[nodiscard]] static UserModel fromRow(const LocalProfile& profile);
    // Keys id, full_name, email, role, college_id, created_at, updated_at; the times as ISO-8601
    // texts, an absent college or update time as a null value.
    [[nodiscard]] QVariantMap toJson() const;
    // Requires id, full_name, email, role and created_at as texts (throws std::invalid_argument
    // otherwise); college_id and updated_at may be absent or null.
    [[nodiscard]] static UserModel fromJson(const QVariantMap& json);
    // The trimmed name, the e-mail through Email, the role through UserRole::fromStorage (whose
    // std::invalid_argument reaches the caller).
    [[nodiscard]] User toEntity() const;
    [[nodiscard]] QString toString() const;

    bool operator==(const UserModel&) const = default;
};
