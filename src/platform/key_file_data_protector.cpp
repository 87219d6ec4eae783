/*
 * Seals secrets with AES-256-GCM under a 32-byte key kept in a file, which protect creates when
 * needed. protect puts a fresh 12-byte random nonce before the sealed text. For example, 20 plain
 * bytes become 12 + 20 + 16 = 48. unprotect never creates the key and gives none without a usable
 * one.
 */
#include "platform/key_file_data_protector.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/crypto_library.h"

namespace {

constexpr int keyLength = 32;
constexpr int nonceLength = 12;

} // namespace

KeyFileDataProtector::KeyFileDataProtector(QString keyFilePath) : m_keyFilePath(std::move(keyFilePath)) {}

QByteArray KeyFileDataProtector::protect(const QByteArray& plain)
{
    const QByteArray secret = key(true);
    const QByteArray nonce = CryptoLibrary::shared().randomBytes(nonceLength);
    return nonce + CryptoLibrary::shared().aes256GcmSeal(secret, nonce, plain);
}

std::optional<QByteArray> KeyFileDataProtector::unprotect(const QByteArray& protectedBytes)
{
    // Fewer than 28 bytes, the nonce plus the tag, cannot be protected output.
    if (protectedBytes.size() < nonceLength + CryptoLibrary::gcmTagLength)
        return std::nullopt;
    const QByteArray secret = key(false);
    if (secret.isEmpty())
        return std::nullopt;
    return CryptoLibrary::shared().aes256GcmOpen(secret, protectedBytes.left(nonceLength),
                                                 protectedBytes.mid(nonceLength));
}

QByteArray KeyFileDataProtector::key(bool create) const
{
    QFile file(m_keyFilePath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray stored = file.readAll();
        // A key file of any other size counts as absent. protect then replaces it with a new key.
        if (stored.size() == keyLength)
            return stored;
    }
    if (!create)
        return {};
    QDir().mkpath(QFileInfo(m_keyFilePath).absolutePath());
    const QByteArray fresh = CryptoLibrary::shared().randomBytes(keyLength);
    // QSaveFile writes a temporary file and renames it over the key only on commit, so a failed
    // write leaves no partial key. Owner-only permissions are set before the bytes are written.
    QSaveFile target(m_keyFilePath);
    if (!target.open(QIODevice::WriteOnly) ||
        !target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || target.write(fresh) != keyLength ||
        !target.commit())
        throw std::runtime_error("the key file cannot be written");
    return fresh;
}
