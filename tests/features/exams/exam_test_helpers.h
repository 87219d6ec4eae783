#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QString>

#include "features/accounts/domain/user.h"

// A signed-in user "u1" of the role.
[[nodiscard]] inline User userOf(UserRole role, std::optional<QString> collegeId = std::nullopt)
{
    return {QStringLiteral("u1"),
            RequiredText(QStringLiteral("أحمد")),
            Email(QStringLiteral("u1@depot.org")),
            role,
            std::move(collegeId),
            QDateTime::currentDateTime(),
            std::nullopt};
}

// The message of the exception of that kind that the action throws, or "(no exception)".
template <class Exception> [[nodiscard]] QString messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.message();
    }
    return QStringLiteral("(no exception)");
}
