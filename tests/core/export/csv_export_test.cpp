/*
 * Tests CsvWriter's encoding and formula neutralising, and saveCsvFile, which writes rows as UTF-8
 * with a byte-order mark into the Downloads folder. When that write fails, saveCsvFile falls back
 * to the user's own temporary folder, and it then asks the launcher to open the file.
 * RecordingLauncher records each URL it is asked to open and returns openResult, so the tests see
 * both the file on disk and the open request.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/export/csv_writer.h"
#include "core/export/save_csv_file.h"
#include "platform/user_folders.h"
#include "platform/user_temp_folder.h"
#include "support/file_contents.h"
#include "support/recording_launcher.h"

using namespace Qt::StringLiterals;

namespace {

TEST(CsvWriterTest, quotesEveryFieldDoublesQuotesAndJoinsRowsWithCrLf)
{
    // Every field is quoted, even an empty one, and inner quotes are doubled. A newline inside a
    // field stays raw, rows join with CRLF, no line ending follows the last row, and no rows give
    // an empty text.
    EXPECT_EQ(CsvWriter::encode({{u"a \"b\""_s, u"x,y"_s, u""_s}}), u"\"a \"\"b\"\"\",\"x,y\",\"\""_s);
    EXPECT_EQ(CsvWriter::encode({{u"1"_s, u"line\nbreak"_s}, {u"2"_s, u"b"_s}}),
              u"\"1\",\"line\nbreak\"\r\n\"2\",\"b\""_s);
    EXPECT_EQ(CsvWriter::encode({}), u""_s);
}

TEST(CsvWriterTest, neutralisesTextsThatASpreadsheetWouldRun)
{
    // A leading =, +, @, tab or carriage return gets an apostrophe in front. So does a leading
    // minus, unless the text is a number such as -12 or -3.5. Signs further in, Arabic text and an
    // empty text are left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"=SUM(A1)", "'=SUM(A1)"}, {"+1", "'+1"},  {"@cmd", "'@cmd"}, {"\tx", "'\tx"}, {"\rx", "'\rx"},
        {"-cmd", "'-cmd"},         {"-12", "-12"}, {"-3.5", "-3.5"},  {"a=b", "a=b"},  {"", ""},
        {"قاعة", "قاعة"},
    };
    for (const auto& [field, expected] : cases)
        EXPECT_EQ(CsvWriter::neutralised(QString::fromUtf8(field)), QString::fromUtf8(expected)) << field;
}

TEST(SaveCsvFileTest, writesBomAndTextToDownloadsReplacingAndOpensIt)
{
    RecordingLauncher launcher;
    // The second save of the same name gives the same SavedFile and replaces the first file's
    // content. Both saves ask to open the file, so two opens are recorded.
    const Result<SavedFile> first = saveCsvFile(u"report"_s, {{u"old"_s}}, launcher);
    const Result<SavedFile> second = saveCsvFile(u"report"_s, {{u"new"_s, u"\"q\""_s}}, launcher);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*first, *second);
    EXPECT_TRUE(second->path.startsWith(UserFolders::writableLocation(QStandardPaths::DownloadLocation)));
    EXPECT_TRUE(second->opened);
    EXPECT_EQ(fileBytes(second->path), QByteArray("\xEF\xBB\xBF\"new\",\"\"\"q\"\"\""));
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened.last(), QUrl::fromLocalFile(second->path));
}

TEST(SaveCsvFileTest, emptyRowsGiveOnlyTheByteOrderMark)
{
    RecordingLauncher launcher;
    const Result<SavedFile> saved = saveCsvFile(u"empty"_s, {}, launcher);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(fileBytes(saved->path), QByteArray("\xEF\xBB\xBF"));
}

TEST(SaveCsvFileTest, aFileThatCannotBeOpenedIsStillReportedOnceAsWritten)
{
    RecordingLauncher launcher;
    // The launcher refuses to open the file. The save still succeeds with opened false, makes one
    // open request, and writes no copy to the temporary folder.
    launcher.openResult = false;
    const Result<SavedFile> saved = saveCsvFile(u"unopened"_s, {{u"x"_s}}, launcher);
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->opened) << "the page says where the file lies";
    EXPECT_EQ(launcher.opened.size(), 1);
    EXPECT_FALSE(QFile::exists(QDir(userTempFolder()).filePath(u"unopened.csv"_s)));
}

TEST(SaveCsvFileTest, fallsBackToTheUsersOwnTemporaryFolderWhenTheFirstWriteFails)
{
    RecordingLauncher launcher;
    const QString downloads = UserFolders::writableLocation(QStandardPaths::DownloadLocation);
    QDir().mkpath(downloads + u"/blocked.csv"_s); // a folder where the file should go
    const Result<SavedFile> saved = saveCsvFile(u"blocked"_s, {{u"x"_s}}, launcher);
    // Writing into Downloads fails because of the directory at the target path, so the file lands
    // in userTempFolder under the same name.
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->path, QDir(userTempFolder()).filePath(u"blocked.csv"_s));
#ifndef Q_OS_WIN
    // 0x0077 masks the group and other bits, none of which may be set.
    EXPECT_EQ(QFileInfo(saved->path).permissions() & QFile::Permissions(0x0077), QFile::Permissions())
        << "no other account may read it";
#endif
    // Both the fallback file and the blocking folder are removed, so later saves find the
    // Downloads path free.
    QFile::remove(saved->path);
    QDir(downloads + u"/blocked.csv"_s).removeRecursively();
}

} // namespace
