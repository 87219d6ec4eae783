#pragma once

#include <optional>

#include <QString>
#include <QVariantMap>

#include "features/accounts/domain/user_management.h"

struct LocalProfile;

// The stored form of a listed account, with its key/value map.
struct UserManagementModel : UserManagement {
    // The account of a profile row with the college name to show; a profile without a name reads
    // as "غير معروف", a role text outside the four as the college representative.
    [[nodiscard]] static UserManagementModel fromProfile(const LocalProfile& profile,
                                                         std::optional<QString> collegeName);
    // Keys id, email, full_name, role (stored text), college_id, college_name, created_at and
    // last_login (ISO-8601 texts). Throws std::invalid_argument when id, email, full_name or
    // created_at is missing or no text; an unknown role reads as the college representative.
    [[nodiscard]] static UserManagementModel fromJson(const QVariantMap& json);
    [[nodiscard]] QVariantMap toJson() const;
    // The role of a stored text; a text outside the four reads as the college representative.
    [[nodiscard]] static UserRole roleOf(const QString& storedText);
    [[nodiscard]] static UserRole roleOf(QUtf8StringView storedText);
    [[nodiscard]] static UserManagementModel fromEntity(const UserManagement& user) { return {user}; }
    [[nodiscard]] UserManagement toEntity() const { return *this; }
};
