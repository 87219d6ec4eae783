/*
 * Tests that clearing the temporary folder at start reads the outcome file a relaunch left in an
 * update's folder, turns a failed or unstarted installer into a notice, and deletes every folder
 * named like an update while leaving other folders alone. A helper builds such folders with two
 * executables and, unless the outcome is null, an outcome file. Each case calls clear twice to
 * show the notice is given only once.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "features/maintenance/data/update_leftovers.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

// An update's folder as the relaunch program leaves it, with what it holds.
QString leaveUpdateFolder(const TempFolder& temporary, const QString& name, const QByteArray& outcome)
{
    const QString folder = temporary.file(name);
    QDir().mkpath(folder);
    for (const QString& file : {u"tovlira_update.exe"_s, u"tovlira-relaunch.exe"_s}) {
        QFile written(QDir(folder).filePath(file));
        written.open(QIODevice::WriteOnly);
        written.write("MZ");
    }
    // A null array means no outcome file at all, as for an installer that finished; an empty but
    // non-null array would still write an empty file.
    if (!outcome.isNull()) {
        QFile written(QDir(folder).filePath(QString::fromLatin1(relaunchOutcomeFileName)));
        written.open(QIODevice::WriteOnly);
        written.write(outcome);
    }
    return folder;
}

} // namespace

// The next start tells once what became of a failed installer and removes what the update left,
// and nothing else of the temporary folder.
TEST(UpdateLeftovers, TheNextStartTellsOfAFailedInstallerOnceAndRemovesTheUpdatesFolders)
{
    struct Case {
        const char* name;
        QByteArray outcome; // null: no outcome file
        std::optional<QString> notice;
    };
    // The last case is a 4096-byte run of 'x' that reads as neither outcome, so no notice is
    // expected, though its folder must still go.
    const std::vector<Case> cases{
        {"installed", QByteArray(), std::nullopt},
        {"failed", "failed 1603",
         UpdateLeftovers::noticeFor({.kind = InstallerOutcome::Kind::Failed, .exitCode = 1603})},
        {"not started", "not-started", UpdateLeftovers::noticeFor({.kind = InstallerOutcome::Kind::NotStarted})},
        {"not an outcome", QByteArray(4096, 'x'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder temporary;
        // Both update folders share the prefix and differ in their suffix, so clear must match the
        // prefix and not one exact name; the earlier folder has no outcome and must be removed
        // too.
        const QString update = leaveUpdateFolder(temporary, u"tovlira-update-Ab12Cd"_s, c.outcome);
        const QString earlier = leaveUpdateFolder(temporary, u"tovlira-update-Xy34Zw"_s, QByteArray());
        // A foreign prefix with a failed outcome: if clear read this folder, the notice would
        // differ from the expected one and the outcome file would vanish.
        const QString unrelated = leaveUpdateFolder(temporary, u"another-program-Ab12Cd"_s, "failed 5");

        EXPECT_EQ(UpdateLeftovers::clear(temporary.path()), c.notice);

        EXPECT_FALSE(QFileInfo::exists(update));
        EXPECT_FALSE(QFileInfo::exists(earlier));
        EXPECT_TRUE(QFileInfo::exists(QDir(unrelated).filePath(QString::fromLatin1(relaunchOutcomeFileName))));
        // The second call finds no update folders left, so it must give no notice.
        EXPECT_EQ(UpdateLeftovers::clear(temporary.path()), std::nullopt) << "told once";
    }
}

TEST(UpdateLeftovers, TheNoticeSaysWhatBecameOfTheInstallerInArabic)
{
    const QString failed = UpdateLeftovers::noticeFor({.kind = InstallerOutcome::Kind::Failed, .exitCode = 2});
    EXPECT_TRUE(failed.startsWith(u"لم يكتمل تثبيت التحديث"_s));
    EXPECT_TRUE(failed.contains(u"2"_s));
    EXPECT_TRUE(UpdateLeftovers::noticeFor({.kind = InstallerOutcome::Kind::NotStarted})
                    .startsWith(u"لم يبدأ تثبيت التحديث"_s));
}
