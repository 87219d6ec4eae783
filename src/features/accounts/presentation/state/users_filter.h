#pragma once

#include <optional>

#include <QString>

#include "features/accounts/domain/user_management.h"
#include "features/accounts/domain/user_role.h"

// How the users page narrows its accounts by role and college; the typed search is the list's own.
struct UsersFilter {
    // The college choice for accounts without a college, whatever their role.
    static inline const QString noCollege = QStringLiteral("no_college");

    std::optional<UserRole> role;   // none: every role
    std::optional<QString> college; // none: every college; noCollege; or a college id

    // A filter that keeps every account narrows nothing.
    [[nodiscard]] bool isNarrowing() const { return role || college; }
    [[nodiscard]] bool accepts(const UserManagement& user) const;

    bool operator==(const UsersFilter&) const = default;
};
