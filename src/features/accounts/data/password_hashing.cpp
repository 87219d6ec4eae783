/*
 * Makes and checks stored password pairs with PBKDF2 from the shared crypto library. hashPassword
 * and verifyPassword both derive the key through derivePasswordKey, so a stored pair matches only
 * under the same salt, iteration count and key length.
 */
#include "features/accounts/data/password_hashing.h"

#include <exception>

#include "platform/crypto_library.h"

namespace {

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

QByteArray derivePasswordKey(const QString& password, const QByteArray& salt)
{
    return CryptoLibrary::shared().pbkdf2HmacSha256(password.toUtf8(), salt, passwordKeyIterations, passwordKeyLength);
}

PasswordHash hashPassword(const QString& password)
{
    const QByteArray salt = CryptoLibrary::shared().randomBytes(passwordSaltLength);
    // A 32-byte key gives 44 Base64 characters and a 16-byte salt gives 24.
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
        return CryptoLibrary::shared().equalInConstantTime(derivePasswordKey(password, *salt).toBase64(),
                                                           storedHash.toLatin1());
    } catch (const CryptoLibraryUnavailable&) {
        throw; // a missing library is no wrong password
    } catch (const std::exception&) {
        return false;
    }
}
