#pragma once

#include <variant>

#include <QString>

#include "features/accounts/domain/user.h"

// Before the first session check; read as signed out.
struct AuthInitial {
    bool operator==(const AuthInitial&) const = default;
};

// A session check, sign-in or sign-out is running.
struct AuthLoading {
    bool operator==(const AuthLoading&) const = default;
};

struct Authenticated {
    User user;
    bool operator==(const Authenticated&) const = default;
};

struct Unauthenticated {
    bool operator==(const Unauthenticated&) const = default;
};

// A failed sign-in or sign-out: the failure's user message and its code.
struct AuthError {
    QString message;
    QString code;
    bool operator==(const AuthError&) const = default;
};

using AuthState = std::variant<AuthInitial, AuthLoading, Authenticated, Unauthenticated, AuthError>;
