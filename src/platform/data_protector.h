#pragma once

#include <optional>

#include <QByteArray>

// Protects secrets for the signed-in user before they are stored, so they never lie in the clear:
// on Windows the user's data protection, here a key file that only the user can read.
class DataProtector {
public:
    virtual ~DataProtector() = default;
    // Throws std::runtime_error when the secret cannot be protected.
    [[nodiscard]] virtual QByteArray protect(const QByteArray& plain) = 0;
    // None when the bytes were not protected by this user's key or were altered.
    [[nodiscard]] virtual std::optional<QByteArray> unprotect(const QByteArray& protectedBytes) = 0;
};
