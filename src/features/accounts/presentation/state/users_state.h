#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "features/accounts/domain/user_management.h"

struct UsersInitial {
    bool operator==(const UsersInitial&) const = default;
};

// An operation is running.
struct UsersLoading {
    bool operator==(const UsersLoading&) const = default;
};

// The accounts as the last load returned them.
struct UsersLoaded {
    std::vector<UserManagement> users;
    bool operator==(const UsersLoaded&) const = default;
};

// An operation succeeded; the text is shown to the user.
struct UsersMessage {
    QString message;
    bool operator==(const UsersMessage&) const = default;
};

// An operation failed: the failure's own message.
struct UsersError {
    QString message;
    bool operator==(const UsersError&) const = default;
};

using UsersState = std::variant<UsersInitial, UsersLoading, UsersLoaded, UsersMessage, UsersError>;
