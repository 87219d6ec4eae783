#include "features/accounts/data/password_hashing.h"

#include <exception>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray randomSalt()
{
    QByteArray salt(passwordSaltLength, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), passwordSaltLength) != 1)
        throw std::runtime_error("The secure random source failed");
    return salt;
}

bool equalInConstantTime(const QByteArray& left, const QByteArray& right)
{
    return left.size() == right.size() && CRYPTO_memcmp(left.constData(), right.constData(), left.size()) == 0;
}

} // namespace

QByteArray derivePasswordKey(const QString& password, const QByteArray& salt)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(passwordKeyLength, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()),
                                     static_cast<int>(salt.size()), passwordKeyIterations, EVP_sha256(),
                                     passwordKeyLength, reinterpret_cast<unsigned char*>(key.data()));
    if (ok != 1)
        throw std::runtime_error("The password key derivation failed");
    return key;
}

PasswordHash hashPassword(const QString& password)
{
    const QByteArray salt = randomSalt();
    return {base64(derivePasswordKey(password, salt)), base64(salt)};
}

bool verifyPassword(const QString& password, const QString& storedHash, const QString& storedSalt)
{
    if (storedHash.isEmpty())
        return false;
    const QByteArray::FromBase64Result salt =
        QByteArray::fromBase64Encoding(storedSalt.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt)
        return false;
    try {
        return equalInConstantTime(derivePasswordKey(password, *salt).toBase64(), storedHash.toLatin1());
    } catch (const std::exception&) {
        return false;
    }
}
