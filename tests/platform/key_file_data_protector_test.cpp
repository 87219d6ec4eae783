/*
 * Checks KeyFileDataProtector, which stores data as a nonce, then cipher text, then a tag, under a
 * 32-byte key kept in a file. It must open data that was sealed elsewhere with the same key. On
 * first protect it must create the key file and its folder. It must refuse data that was tampered
 * with, that is too short, or that has no key file to open it with.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/key_file_data_protector.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

// Made independently with Python's cryptography: AESGCM(bytes(range(32))).encrypt(bytes(range(100, 112)),
// plain, None), after the nonce.
const QByteArray knownKey = QByteArray::fromBase64("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
// Fixed sealed bytes under knownKey; unprotect must turn them back into knownPlain.
const QByteArray knownProtected =
    QByteArray::fromBase64("ZGVmZ2hpamtsbW5vMzm/BRqMJe1hFjCDvwtIx2C7ZziyQivDflR0+tnebSMDUkZktoYb+VZvdebvJg==");
const QByteArray knownPlain = u"{\"access_token\":\"ya29.رمز\"}"_s.toUtf8();

void writeKey(const QString& path, const QByteArray& key)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(key), key.size());
}

TEST(KeyFileDataProtector, readsWhatWasStoredBeforeWithTheSameKeyFile)
{
    TempFolder folder;
    const QString keyFile = folder.file(u"drive.key"_s);
    writeKey(keyFile, knownKey);
    KeyFileDataProtector protector(keyFile);

    EXPECT_EQ(protector.unprotect(knownProtected), knownPlain);
    QByteArray tampered = knownProtected;
    // Byte 20 lies past the 12-byte nonce, so the flipped bit falls in authenticated data and
    // unprotect must return nullopt.
    tampered[20] = static_cast<char>(tampered[20] ^ 1);
    EXPECT_EQ(protector.unprotect(tampered), std::nullopt);
}

TEST(KeyFileDataProtector, protectsAsNonceCipherAndTagUnderAKeyMadeOnFirstUse)
{
    TempFolder folder;
    const QString keyFile = folder.file(u"keys/drive.key"_s);
    KeyFileDataProtector protector(keyFile);
    EXPECT_EQ(protector.unprotect(knownProtected), std::nullopt) << "no key file yet";

    const QByteArray first = protector.protect(knownPlain);
    const QByteArray second = protector.protect(knownPlain);

    EXPECT_EQ(QFileInfo(keyFile).size(), 32);
    // With a 12-byte nonce in front and a 16-byte tag behind, the output is 28 bytes longer than
    // the plain text.
    EXPECT_EQ(first.size(), 12 + knownPlain.size() + 16);
    EXPECT_NE(first.left(12), second.left(12)) << "a fresh nonce each time";
    EXPECT_EQ(protector.unprotect(first), knownPlain);
    // A fresh protector over the same file must open what the first one sealed, so the key has to
    // come back from the file.
    EXPECT_EQ(KeyFileDataProtector(keyFile).unprotect(second), knownPlain);
    // The smallest sealed form, with empty plain text, is 12 + 16 = 28 bytes; 27 must be refused.
    EXPECT_EQ(protector.unprotect(first.left(27)), std::nullopt) << "shorter than a nonce and a tag";
}

} // namespace
