#include <gtest/gtest.h>

#include "features/accounts/data/password_hashing.h"

namespace {

// Computed independently with Python's hashlib.pbkdf2_hmac("sha256", password, bytes(range(16)), 100000, 32).
const QString knownSalt = "AAECAwQFBgcICQoLDA0ODw==";
const QString knownHashOfDefault = "NyvEC7HcWPcKJh2D7SJ2sGlVVajHSEgwJ3GZmEAwmnw=";
const QString arabicPassword = QString::fromUtf8(" كلمة سر1!");
const QString knownHashOfArabic = "rfQuPdhCC8fEp3dOOW+iOy/WknbcCaJy6bcRGTKsGrk=";

} // namespace

TEST(PasswordHashingTest, derivesTheStandardPbkdf2Key)
{
    const QByteArray salt = QByteArray::fromBase64(knownSalt.toLatin1());
    EXPECT_EQ(QString::fromLatin1(derivePasswordKey("Ruvet@586", salt).toBase64()), knownHashOfDefault);
    EXPECT_EQ(QString::fromLatin1(derivePasswordKey(arabicPassword, salt).toBase64()), knownHashOfArabic);
}

TEST(PasswordHashingTest, verifiesAKnownPairExactlyAsTyped)
{
    EXPECT_TRUE(verifyPassword(arabicPassword, knownHashOfArabic, knownSalt));
    EXPECT_FALSE(verifyPassword(arabicPassword.trimmed(), knownHashOfArabic, knownSalt));
    EXPECT_FALSE(verifyPassword("ruvet@586", knownHashOfDefault, knownSalt));
}

TEST(PasswordHashingTest, hashesWithAFreshSaltEachTime)
{
    const PasswordHash first = hashPassword("Secret#123");
    const PasswordHash second = hashPassword("Secret#123");
    EXPECT_EQ(first.hash.size(), 44);
    EXPECT_EQ(first.salt.size(), 24);
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.hash, second.hash);
    EXPECT_TRUE(verifyPassword("Secret#123", first.hash, first.salt));
    EXPECT_TRUE(verifyPassword("Secret#123", second.hash, second.salt));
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
        {"empty pair, empty password", "", "", ""},
        {"empty pair, any password", "Ruvet@586", "", ""},
        {"empty hash, real salt", "Ruvet@586", "", knownSalt},
        {"salt not Base64", "Ruvet@586", knownHashOfDefault, "not*base64!"},
        {"salt with non-Latin characters", "Ruvet@586", knownHashOfDefault, QString::fromUtf8("ملح")},
        {"truncated hash", "Ruvet@586", knownHashOfDefault.left(43), knownSalt},
        {"hash of other salt", "Ruvet@586", knownHashOfDefault, "AAAAAAAAAAAAAAAAAAAAAA=="},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(verifyPassword(c.password, c.hash, c.salt)) << c.what;
}
