/*
 * Checks the crypto library wrapper in two ways. A library name that cannot be loaded must make
 * each operation throw CryptoLibraryUnavailable, and that error must reach the user as its own
 * message, even through the server-error wrapping that data sources use. The shared system library
 * must seal and open AES-256-GCM data, and it must refuse input that was altered, opened with a
 * different key or cut short.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/guarded.h"
#include "platform/crypto_library.h"

using namespace Qt::StringLiterals;

namespace {

const QString missingLibrary = u"libcrypto-missing.so.0"_s;

TEST(CryptoLibrary, everyCallRefusesWhenTheLibraryCannotBeLoaded)
{
    CryptoLibrary library(missingLibrary);
    const QByteArray key(32, 'k');
    const QByteArray nonce(12, 'n');
    // Each entry pairs a label with a call, so a failing EXPECT_THROW names the operation that did
    // not throw.
    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"random bytes", [&] { (void)library.randomBytes(16); }},
        {"key derivation", [&] { (void)library.pbkdf2HmacSha256("secret", "salt", 1, 32); }},
        {"comparison", [&] { (void)library.equalInConstantTime("same", "same"); }},
        {"sealing", [&] { (void)library.aes256GcmSeal(key, nonce, "plain"); }},
        {"opening", [&] { (void)library.aes256GcmOpen(key, nonce, QByteArray(32, 's')); }},
    };
    for (const auto& [what, call] : calls)
        EXPECT_THROW(call(), CryptoLibraryUnavailable) << what;
}

TEST(CryptoLibrary, aMissingLibraryReachesTheUserAsItsArabicSentence)
{
    QString sentence;
    try {
        (void)CryptoLibrary(missingLibrary).randomBytes(1);
        FAIL() << "a missing library loaded";
    } catch (const CryptoLibraryUnavailable& error) {
        sentence = error.message();
        // userErrorText must give back exactly the exception's own sentence, not some other text.
        EXPECT_EQ(userErrorText(error), sentence);
    }
    EXPECT_TRUE(sentence.startsWith(u"تعذر تحميل مكتبة التشفير"_s)) << sentence.toStdString();
    EXPECT_TRUE(sentence.contains(missingLibrary));

    // A data source's error path, as a sign-in takes it: no "server error" in its place.
    const auto signIn = guarded({serverFailureRule}, [] {
        return wrapServerErrors(u"حدث خطأ غير متوقع أثناء تسجيل الدخول: "_s,
                                [] { return CryptoLibrary(missingLibrary).randomBytes(1).size(); });
    });
    ASSERT_FALSE(signIn.has_value());
    EXPECT_EQ(signIn.error().userMessage(), sentence);
}

TEST(CryptoLibrary, sealsAndOpensWithTheSystemLibrary)
{
    CryptoLibrary& library = CryptoLibrary::shared();
    const QByteArray key = library.randomBytes(32);
    const QByteArray nonce = library.randomBytes(12);
    const QByteArray sealed = library.aes256GcmSeal(key, nonce, "a secret");

    // Sealing the 8-byte text "a secret" gives 8 bytes of cipher text followed by the tag, so 8 +
    // gcmTagLength bytes; the nonce is not part of the output.
    EXPECT_EQ(sealed.size(), 8 + CryptoLibrary::gcmTagLength);
    EXPECT_EQ(library.aes256GcmOpen(key, nonce, sealed), QByteArray("a secret"));
    QByteArray tampered = sealed;
    tampered[0] = static_cast<char>(tampered[0] ^ 1);
    // Flipping one bit of the first cipher byte must make authentication fail and give nullopt,
    // not altered text.
    EXPECT_EQ(library.aes256GcmOpen(key, nonce, tampered), std::nullopt);
    EXPECT_EQ(library.aes256GcmOpen(library.randomBytes(32), nonce, sealed), std::nullopt);
    // One byte fewer than a tag cannot hold a tag, so the open must refuse it.
    EXPECT_EQ(library.aes256GcmOpen(key, nonce, sealed.left(CryptoLibrary::gcmTagLength - 1)), std::nullopt);
}

} // namespace
