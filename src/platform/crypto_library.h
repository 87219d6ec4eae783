#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <QByteArray>
#include <QString>

// The library cannot be loaded, or lacks a function the program calls; message() is what the
// user reads.
class CryptoLibraryUnavailable : public std::runtime_error {
public:
    explicit CryptoLibraryUnavailable(const QString& fileName);

    [[nodiscard]] QString message() const;
};

// OpenSSL's libcrypto, loaded the first time the program needs it and not linked, so a start does
// not pay for binding its symbols (the way Qt loads OpenSSL). Every call loads it when it is not
// loaded yet and throws CryptoLibraryUnavailable when that fails; nothing is computed without it.
// Safe to call from any thread.
class CryptoLibrary {
public:
    // The system's libcrypto of OpenSSL 3.
    [[nodiscard]] static CryptoLibrary& shared();

    explicit CryptoLibrary(QString fileName);
    ~CryptoLibrary();

    // Throws std::runtime_error when the library fails.
    [[nodiscard]] QByteArray randomBytes(int count);
    // PBKDF2-HMAC-SHA-256. Throws std::runtime_error when the library fails.
    [[nodiscard]] QByteArray pbkdf2HmacSha256(const QByteArray& secret, const QByteArray& salt, int iterations,
                                              int keyLength);
    [[nodiscard]] bool equalInConstantTime(const QByteArray& left, const QByteArray& right);
    // AES-256-GCM: the cipher text followed by its tag. Throws std::runtime_error when the
    // library fails.
    [[nodiscard]] QByteArray aes256GcmSeal(const QByteArray& key, const QByteArray& nonce, const QByteArray& plain);
    // The plain text of a sealed one, or none when it was not sealed with this key and nonce.
    [[nodiscard]] std::optional<QByteArray> aes256GcmOpen(const QByteArray& key, const QByteArray& nonce,
                                                          const QByteArray& sealed);

    static constexpr int gcmTagLength = 16;

    struct Functions;

private:
    const Functions& functions();

    QString m_fileName;
    std::mutex m_loading;
    std::unique_ptr<Functions> m_functions;
};
