#pragma once

#include <optional>

#include <QDateTime>
#include <QLatin1StringView>
#include <QString>

#include "core/value_objects.h"
#include "features/accounts/domain/user_role.h"

// The signed-in user as pages, state holders and use cases read it.
struct User {
    // What the sign-in chain reports, with the code invalidDataCode, for a user that fails isValid.
    static inline const QString invalidDataMessage = QStringLiteral("بيانات المستخدم غير صحيحة");
    static constexpr QLatin1StringView invalidDataCode{"invalid_user_data"};

    QString id;
    RequiredText fullName;
    Email email;
    UserRole role = UserRole::ScheduleMonitor;
    std::optional<QString> collegeId; // a college representative's only
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;

    // False only for a college representative without a college.
    [[nodiscard]] bool hasRequiredCollege() const;
    // A name, a well-formed e-mail, and a college exactly when the role is the college
    // representative (an empty college id still counts as one for the other roles).
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] QString toString() const;

    bool operator==(const User&) const = default;
};

// Whether the user may act on the college: the administrator and the exams officer on every
// college, a college representative on its own, a schedule monitor on none.
[[nodiscard]] bool canAccessCollege(const User& user, const QString& collegeId);
