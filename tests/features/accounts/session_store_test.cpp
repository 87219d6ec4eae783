/*
 * Tests SessionStore, which keeps a signed-in user id and the sign-in moment in a PreferencesStore
 * file and reports the id only while the session is young enough. The fixture gives the store a
 * clock that returns m_now, so every session age in the cases is exact. It also writes the keys
 * straight into the preferences to build sessions that save would not produce. Reading an
 * out-of-range session also deletes it, and the tests check this through keysStored.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/preferences_store.h"
#include "features/accounts/data/session_store.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 minuteMs = 60LL * 1000;
constexpr qint64 hourMs = 60 * minuteMs;

class SessionStoreTest : public ::testing::Test {
protected:
    // The clock lambda reads m_now on every call, so a test that moves m_now changes what the
    // store sees on its next read.
    SessionStoreTest()
        : m_preferences(std::make_shared<PreferencesStore>(m_folder.file(u"preferences.ini"_s))),
          m_store(m_preferences, [this] { return m_now; })
    {
    }

    void storeSessionSignedInAt(qint64 msFromNow)
    {
        m_preferences->setString(SessionStore::userIdKey, u"user-1"_s);
        // Stored as an integer in milliseconds since the epoch, the same form sessionTime reads
        // back.
        m_preferences->setInt(SessionStore::sessionTimeKey, m_now.toMSecsSinceEpoch() + msFromNow);
    }

    [[nodiscard]] bool keysStored() const
    {
        // True if either key is left, so a half-removed session still counts as stored.
        return m_preferences->contains(SessionStore::userIdKey) ||
               m_preferences->contains(SessionStore::sessionTimeKey);
    }

    // Declared first because members initialise in declaration order and m_preferences needs the
    // folder's file.
    TempFolder m_folder;
    QDateTime m_now = QDateTime(QDate(2026, 3, 14), QTime(10, 0));
    std::shared_ptr<PreferencesStore> m_preferences;
    SessionStore m_store;
};

} // namespace

TEST_F(SessionStoreTest, savesTheIdAndTheSignInMoment)
{
    m_store.save(u"user-1"_s);
    EXPECT_EQ(m_preferences->getString(u"auth_user_id"_s), u"user-1"_s);
    EXPECT_EQ(m_store.sessionTime(), m_now.toMSecsSinceEpoch());
    EXPECT_EQ(m_store.validUserId(), u"user-1"_s);
    EXPECT_TRUE(m_store.hasValidSession());

    m_store.clear();
    EXPECT_FALSE(keysStored());
    EXPECT_FALSE(m_store.hasValidSession());
}

TEST_F(SessionStoreTest, sessionAgeDecidesValidity)
{
    struct Case {
        const char* what;
        qint64 signedInFromNow;
        bool valid;
    };
    // A session is valid while it is less than 24 h old or at most 5 min ahead of the clock:
    // -86,399,999 ms passes, -86,400,000 fails, +300,000 passes and +300,001 fails.
    const std::vector<Case> cases{
        {"23 h 59 min old", -(23 * hourMs + 59 * minuteMs), true},
        {"1 ms short of 24 h", -(24 * hourMs - 1), true},
        {"exactly 24 h old", -24 * hourMs, false},
        {"a week old", -7 * 24 * hourMs, false},
        {"5 min ahead", 5 * minuteMs, true},
        {"just over 5 min ahead", 5 * minuteMs + 1, false},
        {"a year ahead", 365 * 24 * hourMs, false},
    };
    for (const Case& c : cases) {
        storeSessionSignedInAt(c.signedInFromNow);
        EXPECT_EQ(m_store.validUserId().has_value(), c.valid) << c.what;
        // An expired session is removed as a whole; a valid one stays.
        EXPECT_EQ(keysStored(), c.valid) << c.what;
    }
}

TEST_F(SessionStoreTest, partialOrTamperedSessionReadsAsNone)
{
    m_preferences->setString(SessionStore::userIdKey, u"user-1"_s);
    EXPECT_FALSE(m_store.validUserId());
    // An id without a time reads as no session, yet the id is left in place.
    EXPECT_TRUE(m_preferences->contains(SessionStore::userIdKey));

    m_preferences->setString(SessionStore::sessionTimeKey, u"yesterday"_s);
    EXPECT_FALSE(m_store.validUserId());
    // Text that is not a number gives no session time at all.
    EXPECT_FALSE(m_store.sessionTime());

    // The smallest qint64 value, written as text, still reads as no session.
    m_preferences->setString(SessionStore::sessionTimeKey, u"-9223372036854775808"_s);
    EXPECT_FALSE(m_store.validUserId());

    m_preferences->remove(SessionStore::userIdKey);
    m_preferences->setInt(SessionStore::sessionTimeKey, m_now.toMSecsSinceEpoch());
    EXPECT_FALSE(m_store.validUserId());

    m_preferences->setString(SessionStore::userIdKey, u""_s);
    EXPECT_FALSE(m_store.validUserId());
}

TEST_F(SessionStoreTest, expiredSessionReadsAsNoneWhenTheStoreCannotBeWritten)
{
    storeSessionSignedInAt(-25 * hourMs);
    // A folder in place of the file makes every write fail.
    ASSERT_TRUE(QFile::remove(m_preferences->filePath()));
    ASSERT_TRUE(QDir().mkdir(m_preferences->filePath()));
    // The expired session must read as none even though deleting it cannot succeed.
    EXPECT_FALSE(m_store.validUserId());
}

TEST_F(SessionStoreTest, sessionSurvivesANewStoreOverTheSameFile)
{
    m_store.save(u"user-1"_s);
    // The second store reads the same file with a clock an hour later, which is inside the 24 h
    // window.
    SessionStore reopened(std::make_shared<PreferencesStore>(m_folder.file(u"preferences.ini"_s)),
                          [this] { return m_now.addSecs(3600); });
    EXPECT_EQ(reopened.validUserId(), u"user-1"_s);
}
