/*
 * Checks the password hashing helpers: key derivation against values computed outside the program,
 * verification of a stored pair exactly as typed, random salts on each hash, and the refusal of
 * damaged stored pairs without an exception.
 */
#include <gtest/gtest.h>

#include "features/accounts/data/password_hashing.h"

using namespace Qt::StringLiterals;

namespace {

// Computed independently with Python's hashlib.pbkdf2_hmac("sha256", password, bytes(range(16)), 100000, 32).
const QString knownSalt = u"AAECAwQFBgcICQoLDA0ODw=="_s;
const QString knownHashOfDefault = u"NyvEC7HcWPcKJh2D7SJ2sGlVVajHSEgwJ3GZmEAwmnw="_s;
// The password begins with a space, so trimming changes it; the exact-as-typed test relies on
// that.
const QString arabicPassword = QString::fromUtf8(" كلمة سر1!");
const QString knownHashOfArabic = u"rfQuPdhCC8fEp3dOOW+iOy/WknbcCaJy6bcRGTKsGrk="_s;

} // namespace

TEST(PasswordHashingTest, derivesTheStandardPbkdf2Key)
{
    const QByteArray salt = QByteArray::fromBase64(knownSalt.toLatin1());
    // derivePasswordKey returns raw key bytes, so they are Base64-encoded here to compare with the
    // stored form.
    EXPECT_EQ(QString::fromLatin1(derivePasswordKey(u"Ruvet@586"_s, salt).toBase64()), knownHashOfDefault);
    EXPECT_EQ(QString::fromLatin1(derivePasswordKey(arabicPassword, salt).toBase64()), knownHashOfArabic);
}

TEST(PasswordHashingTest, verifiesAKnownPairExactlyAsTyped)
{
    EXPECT_TRUE(verifyPassword(arabicPassword, knownHashOfArabic, knownSalt));
    // Trimming removes the leading space and the match fails; changing only the case of the first
    // letter fails too.
    EXPECT_FALSE(verifyPassword(arabicPassword.trimmed(), knownHashOfArabic, knownSalt));
    EXPECT_FALSE(verifyPassword(u"ruvet@586"_s, knownHashOfDefault, knownSalt));
}

TEST(PasswordHashingTest, hashesWithAFreshSaltEachTime)
{
    const PasswordHash first = hashPassword(u"Secret#123"_s);
    const PasswordHash second = hashPassword(u"Secret#123"_s);
    // These are Base64 lengths: a 32-byte key encodes to 44 characters and a 16-byte salt to 24
    // with padding.
    EXPECT_EQ(first.hash.size(), 44);
    EXPECT_EQ(first.salt.size(), 24);
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.hash, second.hash);
    EXPECT_TRUE(verifyPassword(u"Secret#123"_s, first.hash, first.salt));
    EXPECT_TRUE(verifyPassword(u"Secret#123"_s, second.hash, second.salt));
}

TEST(PasswordHashingTest, refusesBrokenStoredPairsWithoutThrowing)
{
    struct Case {
        const char* what;
        QString password;
        QString hash;
        QString salt;
    };
    const std::vector<Case> cases{
        {"empty pair, empty password", u""_s, u""_s, u""_s},
        {"empty pair, any password", u"Ruvet@586"_s, u""_s, u""_s},
        {"empty hash, real salt", u"Ruvet@586"_s, u""_s, knownSalt},
        {"salt not Base64", u"Ruvet@586"_s, knownHashOfDefault, u"not*base64!"_s},
        {"salt with non-Latin characters", u"Ruvet@586"_s, knownHashOfDefault, QString::fromUtf8("ملح")},
        {"truncated hash", u"Ruvet@586"_s, knownHashOfDefault.left(43), knownSalt},
        {"hash of other salt", u"Ruvet@586"_s, knownHashOfDefault, u"AAAAAAAAAAAAAAAAAAAAAA=="_s},
    };
    // Each broken pair must simply give false; the label names the case that did not.
    for (const Case& c : cases)
        EXPECT_FALSE(verifyPassword(c.password, c.hash, c.salt)) << c.what;
}
