#pragma once

#include <QByteArray>
#include <QString>

// A stored password: the standard Base64 texts of the derived key (44 characters) and of the
// salt (24 characters). Both empty means no password yet.
struct PasswordHash {
    QString hash;
    QString salt;

    bool operator==(const PasswordHash&) const = default;
};

inline constexpr int passwordKeyIterations = 100000;
inline constexpr int passwordKeyLength = 32;
inline constexpr int passwordSaltLength = 16;

// PBKDF2-HMAC-SHA-256 over the UTF-8 bytes of the password exactly as typed. Throws
// std::runtime_error when the library fails, CryptoLibraryUnavailable when it cannot be loaded.
[[nodiscard]] QByteArray derivePasswordKey(const QString& password, const QByteArray& salt);
// A fresh random salt and the key derived with it. Throws as derivePasswordKey does.
[[nodiscard]] PasswordHash hashPassword(const QString& password);
// Whether the password matches the stored pair: any error (a salt that is not Base64, an empty
// hash) gives false, but a library that cannot be loaded throws CryptoLibraryUnavailable.
[[nodiscard]] bool verifyPassword(const QString& password, const QString& storedHash, const QString& storedSalt);
