/*
 * Checks how the program picks the folder that holds its database. AppFolderSources bundles three
 * look-ups (documents, application support and an environment reader), so cases can feed
 * getAppBaseDirectory and getDatabaseFile temporary paths instead of the user's. The table-driven
 * case walks the fall-back order the code must keep: documents, then application support, then
 * HOME or USERPROFILE with .local/share/LocalTovlira appended, then the current folder. Other
 * cases check that the file lands in a LocalTovlira subfolder, that a file in its way raises
 * DatabaseOpenError, and that UserFolders redirects system locations only while a test root is
 * set.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "database/database.h"
#include "platform/user_folders.h"
#include "support/temp_folder.h"

namespace {

// A place that cannot be a folder: below an ordinary file.
QString blockedPath(const TempFolder& folder)
{
    // Creates an empty regular file and returns a path one level below it; no folder can be made
    // there because a file cannot hold children, which is how cases model a folder that cannot be
    // created.
    const QString file = folder.file(QStringLiteral("plain-file"));
    QFile f(file);
    // EXPECT rather than ASSERT because gtest's fatal assertions only work in functions returning
    // void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return file + QStringLiteral("/below");
}

// One fall-back case: a label for SCOPED_TRACE, a factory that builds the sources from the case's
// own temporary folder, and the folder the base is expected to be.
struct FolderCase {
    const char* what;
    std::function<AppFolderSources(const TempFolder&)> sources;
    std::function<QString(const TempFolder&)> expectedBase;
};

TEST(Folders, theBaseFolderFallsBackInOrder)
{
    const FolderCase cases[] = {
        {"documents exist",
         [](const TempFolder& t) {
             // The lambdas capture t by reference; that is sound because the TempFolder lives in
             // the loop body for the whole getAppBaseDirectory call.
             return AppFolderSources{[&t] { return t.file(QStringLiteral("Documents")); },
                                     [&t] { return t.file(QStringLiteral("AppData")); },
                                     [](const char*) { return QString(); }};
         },
         [](const TempFolder& t) { return t.file(QStringLiteral("Documents")); }},
        {"documents missing on disk are created with their parents",
         [](const TempFolder& t) {
             // The documents path is three levels deep and absent; the expected result is that it
             // is created with its parents rather than skipped.
             return AppFolderSources{[&t] { return t.file(QStringLiteral("deep/er/Documents")); },
                                     [] { return QString(); }, [](const char*) { return QString(); }};
         },
         [](const TempFolder& t) { return t.file(QStringLiteral("deep/er/Documents")); }},
        {"no documents folder",
         [](const TempFolder& t) {
             return AppFolderSources{[] { return QString(); },
                                     [&t] { return t.file(QStringLiteral("AppData/Tovlira")); },
                                     [](const char*) { return QString(); }};
         },
         [](const TempFolder& t) { return t.file(QStringLiteral("AppData/Tovlira")); }},
        {"documents cannot be created",
         [](const TempFolder& t) {
             // The documents path lies below a file and cannot be created, so application support
             // is expected instead.
             return AppFolderSources{[&t] { return blockedPath(t); },
                                     [&t] { return t.file(QStringLiteral("AppData")); },
                                     [](const char*) { return QString(); }};
         },
         [](const TempFolder& t) { return t.file(QStringLiteral("AppData")); }},
        {"documents look-up throws",
         [](const TempFolder& t) {
             // A throwing documents look-up counts as a missing one and falls through to
             // application support.
             return AppFolderSources{[]() -> QString { throw std::runtime_error("no known folder"); },
                                     [&t] { return t.file(QStringLiteral("AppData")); },
                                     [](const char*) { return QString(); }};
         },
         [](const TempFolder& t) { return t.file(QStringLiteral("AppData")); }},
        {"neither folder, HOME set",
         [](const TempFolder& t) {
             // Application support is blocked as well, so the environment is read; HOME wins over
             // USERPROFILE, giving home/.local/share/LocalTovlira.
             return AppFolderSources{[] { return QString(); }, [&t] { return blockedPath(t); },
                                     [&t](const char* name) {
                                         return QByteArray(name) == "HOME" ? t.file(QStringLiteral("home"))
                                                                           : t.file(QStringLiteral("profile"));
                                     }};
         },
         [](const TempFolder& t) { return t.file(QStringLiteral("home/.local/share/LocalTovlira")); }},
        {"neither folder, only USERPROFILE set",
         [](const TempFolder& t) {
             return AppFolderSources{[] { return QString(); }, [] { return QString(); },
                                     [&t](const char* name) {
                                         // With HOME empty, USERPROFILE takes its place with the
                                         // same suffix.
                                         return QByteArray(name) == "USERPROFILE" ? t.file(QStringLiteral("profile"))
                                                                                  : QString();
                                     }};
         },
         [](const TempFolder& t) { return t.file(QStringLiteral("profile/.local/share/LocalTovlira")); }},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case keeps folders created by one case from satisfying the next.
        TempFolder temp;
        const AppFolderSources sources = c.sources(temp);
        const QString base = getAppBaseDirectory(sources);
        // cleanPath normalises separators and redundant parts, so the comparison doesn't depend on
        // how file() joins the pieces.
        EXPECT_EQ(base, QDir::cleanPath(c.expectedBase(temp)));
        // Every case also requires the chosen base to exist as a folder afterwards.
        EXPECT_TRUE(QFileInfo(base).isDir());
    }
}

TEST(Folders, theLastFallBackUsesTheCurrentFolderWithoutHome)
{
    TempFolder temp;
    const QString previous = QDir::currentPath();
    // With all three sources empty, only the current folder is left, so it is pointed at the
    // temporary folder for this call.
    ASSERT_TRUE(QDir::setCurrent(temp.path()));
    const AppFolderSources sources{[] { return QString(); }, [] { return QString(); },
                                   [](const char*) { return QString(); }};
    const QString base = getAppBaseDirectory(sources);
    // Restored before the checks, so later tests run from the original folder.
    QDir::setCurrent(previous);
    // The expected base goes through canonicalPath, which resolves links in the temporary folder's
    // path, so it matches a base built from the current folder.
    EXPECT_EQ(base, QDir(temp.path()).canonicalPath() + QStringLiteral("/.local/share/LocalTovlira"));
    EXPECT_TRUE(QFileInfo(temp.file(QStringLiteral(".local/share/LocalTovlira"))).isDir());
}

TEST(Folders, theDatabaseFileLiesInLocalTovliraUnderTheBase)
{
    TempFolder temp;
    // Only HOME is set, so the base is HOME/.local/share/LocalTovlira and the file adds another
    // LocalTovlira folder plus tovlira.db.
    const AppFolderSources fallback{
        [] { return QString(); }, [] { return QString(); },
        [&temp](const char* name) { return QByteArray(name) == "HOME" ? temp.path() : QString(); }};
    const QString file = getDatabaseFile(fallback);
    EXPECT_EQ(file, temp.path() + QStringLiteral("/.local/share/LocalTovlira/LocalTovlira/tovlira.db"));
    // The file's folder must be created, but the file itself must not.
    EXPECT_TRUE(QFileInfo(QFileInfo(file).path()).isDir());
    EXPECT_FALSE(QFile::exists(file)) << "the file itself is not touched";

    // With a documents folder the base is Docs itself, so only one LocalTovlira level appears.
    const AppFolderSources documents{[&temp] { return temp.file(QStringLiteral("Docs")); }, [] { return QString(); },
                                     [](const char*) { return QString(); }};
    EXPECT_EQ(getDatabaseFile(documents), temp.file(QStringLiteral("Docs/LocalTovlira/tovlira.db")));
}

TEST(Folders, aBlockedDatabaseFolderFailsWithAClearError)
{
    TempFolder temp;
    // A plain file named LocalTovlira sits exactly where getDatabaseFile has to create its folder.
    QFile blocker(temp.file(QStringLiteral("LocalTovlira")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AppFolderSources sources{[&temp] { return temp.path(); }, [] { return QString(); },
                                   [](const char*) { return QString(); }};
    EXPECT_THROW((void)getDatabaseFile(sources), DatabaseOpenError);
}

TEST(Folders, theSystemSourcesUseTheUsersFoldersAndTestsKeepThemTemporary)
{
    // system() wires the look-ups to UserFolders and the real environment; each is compared with
    // the same call made directly.
    const AppFolderSources sources = AppFolderSources::system();
    EXPECT_EQ(sources.documents(), UserFolders::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(sources.applicationSupport(), UserFolders::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_EQ(sources.environment("HOME"), qEnvironmentVariable("HOME"));
    const QString file = getDatabaseFile();
    EXPECT_TRUE(file.endsWith(QStringLiteral("/LocalTovlira/tovlira.db")));
    // Stops here if no test root is set, since the path checks below would then prove nothing.
    ASSERT_FALSE(UserFolders::rootForTests().isEmpty());
    EXPECT_TRUE(file.startsWith(UserFolders::rootForTests() + u'/')) << "tests never open the user's real database";
    // The real documents folder, read straight from QStandardPaths, must not hold the file.
    EXPECT_FALSE(file.startsWith(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/'));
}

TEST(Folders, theUsersFoldersAreTheSystemsOutsideTests)
{
    // The root is saved and cleared so writableLocation falls through to QStandardPaths, then put
    // back for the rest of the run.
    const QString root = UserFolders::rootForTests();
    UserFolders::setRootForTests(QString());
    for (const auto location :
         {QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation, QStandardPaths::AppDataLocation})
        EXPECT_EQ(UserFolders::writableLocation(location), QStandardPaths::writableLocation(location));
    UserFolders::setRootForTests(root);
    // With the root back, different locations still map to different folders.
    EXPECT_NE(UserFolders::writableLocation(QStandardPaths::DocumentsLocation),
              UserFolders::writableLocation(QStandardPaths::DownloadLocation));
}

} // namespace
