/*
 * Checks PreferencesStore, a key-value store saved to an INI file. Values it writes must read back
 * the same both through QSettings on that file and through a fresh store. On Linux, a save that
 * the disk refuses must throw DiskFaultException and leave both the file and the store's values as
 * they were.
 */
#include "core/preferences_store.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "support/file_contents.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

TEST(PreferencesStore, whatItWritesReadsBackTheSameInQSettingsAndInANewStore)
{
    TempFolder folder;
    const QString path = folder.file(u"preferences.ini"_s);
    // Each text probes an INI hazard: quotes, backslashes, commas, semicolons and =, the
    // @ByteArray( prefix QSettings uses for types, outer spaces, line breaks and tabs, control
    // characters, a null string, and a 200000-character value.
    const QString values[] = {
        u"جامعة \"المستقبل\" \\ فرع, ثانٍ; =x"_s,
        u"@ByteArray(not a type)"_s,
        u"  leading and trailing  "_s,
        u"line one\nline two\r\ttab"_s,
        u"\u0001"
        u"abc\u0007"
        u"9"_s,
        QString(),
        QString(200000, u'Q'),
    };
    {
        PreferencesStore store(path);
        for (int i = 0; i < int(std::size(values)); ++i)
            store.setString(u"text_%1"_s.arg(i), values[i]);
        // A value beyond the 32-bit range shows that whole numbers keep their full 64 bits.
        store.setInt(u"auth_session_time"_s, -1234567890123);
    }
    // The block above has ended, so the writing store is gone and only what it left on disk is
    // read here.
    const QSettings settings(path, QSettings::IniFormat);
    const PreferencesStore reopened(path);
    for (int i = 0; i < int(std::size(values)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(settings.value(u"text_%1"_s.arg(i)).toString(), values[i]);
        EXPECT_EQ(reopened.getString(u"text_%1"_s.arg(i)), values[i]);
    }
    EXPECT_EQ(reopened.getInt(u"auth_session_time"_s), -1234567890123);
}

#ifdef Q_OS_LINUX
TEST(PreferencesStore, aDiskThatRefusesTheWriteKeepsTheOldFileWholeAndSaysWhy)
{
    struct Case {
        const char* what;
        DiskFaultKind kind;
    };
    const Case cases[] = {{"a nearly full disk", DiskFaultKind::Full}, {"a read-only disk", DiskFaultKind::ReadOnly}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        SmallDisk disk(folder.file(u"settings"_s));
        // Mounting needs privileges, so without them the test is skipped rather than failed.
        if (!disk.mounted())
            GTEST_SKIP() << "no right to mount a small disk";
        const QString path = disk.path() + u"/preferences.ini"_s;
        PreferencesStore store(path);
        // Writes several keys in one go, giving a known file to compare against after the failed
        // save.
        store.apply({{u"auth_user_id"_s, QVariant(u"user-1"_s)}, {u"branding_main_logo"_s, QVariant(u"logo"_s)}});
        const QByteArray before = fileBytes(path);
        if (c.kind == DiskFaultKind::Full)
            disk.fillLeaving(4 * 1024);
        else
            ASSERT_TRUE(disk.makeReadOnly());

        try {
            store.setString(u"branding_main_logo"_s, QString(64 * 1024, u'L'));
            ADD_FAILURE() << "the save said nothing";
        } catch (const DiskFaultException& error) {
            // The fault names its kind and the path of the file it refused.
            EXPECT_EQ(error.fault(), (DiskFault{c.kind, path}));
        }

        EXPECT_EQ(fileBytes(path), before);
        // After a failed save, the store still gives the last value that reached the file.
        EXPECT_EQ(store.getString(u"branding_main_logo"_s), u"logo"_s) << "the store holds what the file holds";
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(u"auth_user_id"_s).toString(), u"user-1"_s);
        // Only the final file is in the folder, so no partial copy is left behind.
        EXPECT_EQ(disk.files().filter(u"preferences"_s), QStringList{u"preferences.ini"_s}) << "no half-written file";
    }
}
#endif
