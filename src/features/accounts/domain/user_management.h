#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

#include "features/accounts/domain/user_role.h"

// One account as the users administration lists and edits it.
struct UserManagement {
    // The college name shown for an account without a college row.
    static inline const QString noCollegeName = QStringLiteral("مسؤول النظام");
    // The name shown for an account stored without one.
    static inline const QString unknownName = QStringLiteral("غير معروف");
    // What the list and the text form show for an account without a college name.
    static inline const QString unsetCollegeText = QStringLiteral("غير محدد");

    QString id; // "" for an account that is being created
    QString email;
    QString fullName;
    UserRole role = UserRole::ScheduleMonitor;
    std::optional<QString> collegeId;
    std::optional<QString> collegeName;
    QDateTime createdAt; // an instant, in universal time when listed; shown as its local day
    // Nothing records sign-in times, so this stays none.
    std::optional<QDateTime> lastLogin;
    // The first password, present only when an account is created.
    std::optional<QString> password;

    // The role's label in the users administration ("مندوب الكلية" for the college representative).
    [[nodiscard]] QString roleLabel() const { return role.adminLabel(); }
    [[nodiscard]] QString toString() const;

    // Over every field but the password.
    [[nodiscard]] bool operator==(const UserManagement& other) const;
};
