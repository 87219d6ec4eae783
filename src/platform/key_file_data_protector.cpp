#include "platform/key_file_data_protector.h"

#include <memory>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int keyLength = 32;
constexpr int nonceLength = 12;
constexpr int tagLength = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext()
{
    return {EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
}

unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray randomBytes(int count)
{
    QByteArray data(count, '\0');
    if (RAND_bytes(bytes(data), count) != 1)
        throw std::runtime_error("no random bytes for the key");
    return data;
}

} // namespace

KeyFileDataProtector::KeyFileDataProtector(QString keyFilePath) : m_keyFilePath(std::move(keyFilePath)) {}

QByteArray KeyFileDataProtector::protect(const QByteArray& plain)
{
    const QByteArray secret = key(true);
    QByteArray nonce = randomBytes(nonceLength);
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(tagLength, '\0');
    CipherContext context = newContext();
    int written = 0;
    int finalWritten = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(secret), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), bytes(cipher), &written, bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), bytes(cipher) + written, &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagLength, tag.data()) != 1)
        throw std::runtime_error("the secret cannot be protected");
    return nonce + cipher + tag;
}

std::optional<QByteArray> KeyFileDataProtector::unprotect(const QByteArray& protectedBytes)
{
    if (protectedBytes.size() < nonceLength + tagLength)
        return std::nullopt;
    const QByteArray secret = key(false);
    if (secret.isEmpty())
        return std::nullopt;
    const QByteArray nonce = protectedBytes.left(nonceLength);
    QByteArray tag = protectedBytes.right(tagLength);
    const QByteArray cipher = protectedBytes.mid(nonceLength, protectedBytes.size() - nonceLength - tagLength);
    QByteArray plain(cipher.size(), '\0');
    CipherContext context = newContext();
    int written = 0;
    int finalWritten = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(secret), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), bytes(plain), &written, bytes(cipher), static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagLength, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), bytes(plain) + written, &finalWritten) != 1)
        return std::nullopt;
    return plain;
}

QByteArray KeyFileDataProtector::key(bool create) const
{
    QFile file(m_keyFilePath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray stored = file.readAll();
        if (stored.size() == keyLength)
            return stored;
    }
    if (!create)
        return {};
    QDir().mkpath(QFileInfo(m_keyFilePath).absolutePath());
    const QByteArray fresh = randomBytes(keyLength);
    QSaveFile target(m_keyFilePath);
    if (!target.open(QIODevice::WriteOnly) ||
        !target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || target.write(fresh) != keyLength ||
        !target.commit())
        throw std::runtime_error("the key file cannot be written");
    return fresh;
}
