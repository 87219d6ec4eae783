/*
 * Loads OpenSSL's libcrypto at run time and wraps the calls the program makes: random bytes,
 * PBKDF2-HMAC-SHA-256, constant-time comparison, and AES-256-GCM sealing and opening. The first
 * call to functions() loads the library under a mutex and resolves every symbol into one Functions
 * table. If any step throws, m_functions stays null and the next call tries again. Every public
 * method reads the table through functions(), so a missing library surfaces as
 * CryptoLibraryUnavailable before any work is done. CipherContext frees each context with the same
 * table's function.
 */
#include "platform/crypto_library.h"

#include <QLibrary>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

using namespace Qt::StringLiterals;

// The functions the program calls, typed by OpenSSL's own declarations.
struct CryptoLibrary::Functions {
    // Every pointer below is resolved from this library, and the library lives as long as the
    // table does.
    QLibrary library;
    decltype(&::RAND_bytes) randBytes = nullptr;
    decltype(&::PKCS5_PBKDF2_HMAC) pbkdf2Hmac = nullptr;
    decltype(&::EVP_sha256) sha256 = nullptr;
    decltype(&::CRYPTO_memcmp) constantTimeCompare = nullptr;
    decltype(&::EVP_aes_256_gcm) aes256Gcm = nullptr;
    decltype(&::EVP_CIPHER_CTX_new) newCipherContext = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) freeCipherContext = nullptr;
    decltype(&::EVP_CIPHER_CTX_ctrl) controlCipherContext = nullptr;
    decltype(&::EVP_EncryptInit_ex) encryptInit = nullptr;
    decltype(&::EVP_EncryptUpdate) encryptUpdate = nullptr;
    decltype(&::EVP_EncryptFinal_ex) encryptFinal = nullptr;
    decltype(&::EVP_DecryptInit_ex) decryptInit = nullptr;
    decltype(&::EVP_DecryptUpdate) decryptUpdate = nullptr;
    decltype(&::EVP_DecryptFinal_ex) decryptFinal = nullptr;
};

namespace {

#ifdef Q_OS_WIN
// The name carries OpenSSL's major version, so only a libcrypto of OpenSSL 3 is taken. On Windows
// QLibrary adds the .dll suffix itself.
const QString systemLibrary = u"libcrypto-3-x64"_s;
#else
const QString systemLibrary = u"libcrypto.so.3"_s;
#endif

// Casts the untyped symbol to the table's pointer type. A missing symbol throws, which drops the
// whole half-built table in loadFunctions, so a partly resolved library is never kept.
template <class Function> void resolve(QLibrary& library, const char* name, Function& target)
{
    target = reinterpret_cast<Function>(library.resolve(name));
    if (!target)
        throw CryptoLibraryUnavailable(library.fileName());
}

std::unique_ptr<CryptoLibrary::Functions> loadFunctions(const QString& fileName)
{
    auto functions = std::make_unique<CryptoLibrary::Functions>();
    QLibrary& library = functions->library;
    library.setFileName(fileName);
    // A library that fails to load and one that lacks a symbol raise the same exception, naming
    // the file.
    if (!library.load())
        throw CryptoLibraryUnavailable(fileName);
    resolve(library, "RAND_bytes", functions->randBytes);
    resolve(library, "PKCS5_PBKDF2_HMAC", functions->pbkdf2Hmac);
    resolve(library, "EVP_sha256", functions->sha256);
    resolve(library, "CRYPTO_memcmp", functions->constantTimeCompare);
    resolve(library, "EVP_aes_256_gcm", functions->aes256Gcm);
    resolve(library, "EVP_CIPHER_CTX_new", functions->newCipherContext);
    resolve(library, "EVP_CIPHER_CTX_free", functions->freeCipherContext);
    resolve(library, "EVP_CIPHER_CTX_ctrl", functions->controlCipherContext);
    resolve(library, "EVP_EncryptInit_ex", functions->encryptInit);
    resolve(library, "EVP_EncryptUpdate", functions->encryptUpdate);
    resolve(library, "EVP_EncryptFinal_ex", functions->encryptFinal);
    resolve(library, "EVP_DecryptInit_ex", functions->decryptInit);
    resolve(library, "EVP_DecryptUpdate", functions->decryptUpdate);
    resolve(library, "EVP_DecryptFinal_ex", functions->decryptFinal);
    return functions;
}

// OpenSSL takes unsigned char buffers. These view a QByteArray's storage in place. The non-const
// one goes through data(), which detaches a shared array first, so writes land in this array only.
unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

int length(const QByteArray& data)
{
    return static_cast<int>(data.size());
}

// A cipher context freed by the same library that made it.
class CipherContext {
public:
    // newCipherContext may give null. Callers test get() before use, and OpenSSL's free accepts
    // null, so the destructor needs no check.
    explicit CipherContext(const CryptoLibrary::Functions& functions)
        : m_free(functions.freeCipherContext), m_context(functions.newCipherContext())
    {
    }
    ~CipherContext() { m_free(m_context); }
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;

    [[nodiscard]] EVP_CIPHER_CTX* get() const { return m_context; }

private:
    decltype(&::EVP_CIPHER_CTX_free) m_free;
    EVP_CIPHER_CTX* m_context;
};

} // namespace

// The text is in Arabic and names the file. It says the encryption library could not be loaded and
// asks the user to reinstall the program.
CryptoLibraryUnavailable::CryptoLibraryUnavailable(const QString& fileName)
    : std::runtime_error(u"تعذر تحميل مكتبة التشفير %1، يرجى إعادة تثبيت البرنامج"_s.arg(fileName).toStdString())
{
}

QString CryptoLibraryUnavailable::message() const
{
    return QString::fromUtf8(what());
}

CryptoLibrary& CryptoLibrary::shared()
{
    // The only instance made on first use. Construction only stores the file name, so nothing
    // loads until a method runs.
    static CryptoLibrary library(systemLibrary);
    return library;
}

CryptoLibrary::CryptoLibrary(QString fileName) : m_fileName(std::move(fileName)) {}

CryptoLibrary::~CryptoLibrary() = default;

const CryptoLibrary::Functions& CryptoLibrary::functions()
{
    // Concurrent first calls load the library once. Later calls only take the lock and read the
    // stored table.
    const std::lock_guard lock(m_loading);
    if (!m_functions)
        m_functions = loadFunctions(m_fileName);
    return *m_functions;
}

QByteArray CryptoLibrary::randomBytes(int count)
{
    // Filled in place. Any result but 1 throws, so partly random bytes are never returned.
    QByteArray data(count, '\0');
    if (functions().randBytes(bytes(data), count) != 1)
        throw std::runtime_error("the secure random source failed");
    return data;
}

QByteArray CryptoLibrary::pbkdf2HmacSha256(const QByteArray& secret, const QByteArray& salt, int iterations,
                                           int keyLength)
{
    const Functions& crypto = functions();
    QByteArray key(keyLength, '\0');
    // The secret goes in as char data and the salt as bytes. crypto.sha256() chooses SHA-256 as
    // the HMAC digest. For example, keyLength 32 gives a 32-byte key.
    if (crypto.pbkdf2Hmac(secret.constData(), length(secret), bytes(salt), length(salt), iterations, crypto.sha256(),
                          keyLength, bytes(key)) != 1)
        throw std::runtime_error("the password key derivation failed");
    return key;
}

bool CryptoLibrary::equalInConstantTime(const QByteArray& left, const QByteArray& right)
{
    const Functions& crypto = functions();
    // The sizes are compared first because CRYPTO_memcmp reads left.size() bytes of both. Unequal
    // sizes give false without calling it. Only the content comparison runs in constant time.
    return left.size() == right.size() &&
           crypto.constantTimeCompare(left.constData(), right.constData(), left.size()) == 0;
}

QByteArray CryptoLibrary::aes256GcmSeal(const QByteArray& key, const QByteArray& nonce, const QByteArray& plain)
{
    const Functions& crypto = functions();
    const CipherContext context(crypto);
    // GCM's cipher text is as long as the plain text, and the 16-byte tag follows it. For example,
    // 20 plain bytes give 36. OpenSSL reads 32 key bytes, and a 12-byte nonce, since GCM's nonce
    // length is left at its default.
    QByteArray sealed(plain.size() + gcmTagLength, '\0');
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failing step. GCM's final step adds no bytes, and the tag is
    // then written into the last 16 bytes.
    if (!context.get() ||
        crypto.encryptInit(context.get(), crypto.aes256Gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        crypto.encryptUpdate(context.get(), bytes(sealed), &written, bytes(plain), length(plain)) != 1 ||
        crypto.encryptFinal(context.get(), bytes(sealed) + written, &finalWritten) != 1 ||
        crypto.controlCipherContext(context.get(), EVP_CTRL_GCM_GET_TAG, gcmTagLength, bytes(sealed) + plain.size()) !=
            1)
        throw std::runtime_error("the secret cannot be protected");
    return sealed;
}

std::optional<QByteArray> CryptoLibrary::aes256GcmOpen(const QByteArray& key, const QByteArray& nonce,
                                                       const QByteArray& sealed)
{
    // Input shorter than a tag gives none before the library is loaded, so such input never
    // throws.
    if (sealed.size() < gcmTagLength)
        return std::nullopt;
    const Functions& crypto = functions();
    const CipherContext context(crypto);
    // Splits the input the way aes256GcmSeal laid it out. For example, 36 sealed bytes give 20 of
    // cipher text and 16 of tag.
    const QByteArray cipher = sealed.left(sealed.size() - gcmTagLength);
    QByteArray tag = sealed.right(gcmTagLength);
    QByteArray plain(cipher.size(), '\0');
    int written = 0;
    int finalWritten = 0;
    // Unlike sealing, any failure here gives none rather than throwing.
    if (!context.get() ||
        crypto.decryptInit(context.get(), crypto.aes256Gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        crypto.decryptUpdate(context.get(), bytes(plain), &written, bytes(cipher), length(cipher)) != 1 ||
        crypto.controlCipherContext(context.get(), EVP_CTRL_GCM_SET_TAG, gcmTagLength, tag.data()) != 1 ||
        crypto.decryptFinal(context.get(), bytes(plain) + written, &finalWritten) != 1)
        return std::nullopt;
    return plain;
}
