#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "core/saved_with_disk_error.h"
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

// The accounts could not be read: the failure's own message.
struct UsersError {
    QString message;
    bool operator==(const UsersError&) const = default;
};

// An add, update, delete or password reset was refused (a rule, a dependency, a permission): the
// list shown before it stays, with the failure's own message.
struct UsersRefused {
    QString message;
    bool operator==(const UsersRefused&) const = default;
};

using UsersState = std::variant<UsersInitial, UsersLoading, UsersLoaded, UsersMessage, ChangeSavedWithDiskError,
                                UsersError, UsersRefused>;
