#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "core/export/csv_writer.h"
#include "core/export/save_csv_file.h"
#include "platform/user_folders.h"
#include "support/file_contents.h"
#include "support/recording_launcher.h"

using namespace Qt::StringLiterals;

namespace {

TEST(CsvWriterTest, quotesEveryFieldDoublesQuotesAndJoinsRowsWithCrLf)
{
    EXPECT_EQ(CsvWriter::encode({{u"a \"b\""_s, u"x,y"_s, u""_s}}), u"\"a \"\"b\"\"\",\"x,y\",\"\""_s);
    EXPECT_EQ(CsvWriter::encode({{u"1"_s, u"line\nbreak"_s}, {u"2"_s, u"b"_s}}),
              u"\"1\",\"line\nbreak\"\r\n\"2\",\"b\""_s);
    EXPECT_EQ(CsvWriter::encode({}), u""_s);
}

TEST(CsvWriterTest, neutralisesTextsThatASpreadsheetWouldRun)
{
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
    const Result<QString> first = saveCsvFile(u"report"_s, {{u"old"_s}}, launcher);
    const Result<QString> second = saveCsvFile(u"report"_s, {{u"new"_s, u"\"q\""_s}}, launcher);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*first, *second);
    EXPECT_TRUE(second->startsWith(UserFolders::writableLocation(QStandardPaths::DownloadLocation)));
    EXPECT_EQ(fileBytes(*second), QByteArray("\xEF\xBB\xBF\"new\",\"\"\"q\"\"\""));
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened.last(), QUrl::fromLocalFile(*second));
}

TEST(SaveCsvFileTest, emptyRowsGiveOnlyTheByteOrderMark)
{
    RecordingLauncher launcher;
    const Result<QString> saved = saveCsvFile(u"empty"_s, {}, launcher);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(fileBytes(*saved), QByteArray("\xEF\xBB\xBF"));
}

TEST(SaveCsvFileTest, aFileThatCannotBeOpenedIsStillReportedOnceAsWritten)
{
    RecordingLauncher launcher;
    launcher.openResult = false;
    const Result<QString> saved = saveCsvFile(u"unopened"_s, {{u"x"_s}}, launcher);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(launcher.opened.size(), 1);
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(u"unopened.csv"_s)));
}

TEST(SaveCsvFileTest, fallsBackToTheTemporaryFolderWhenTheFirstWriteFails)
{
    RecordingLauncher launcher;
    const QString downloads = UserFolders::writableLocation(QStandardPaths::DownloadLocation);
    QDir().mkpath(downloads + u"/blocked.csv"_s); // a folder where the file should go
    const Result<QString> saved = saveCsvFile(u"blocked"_s, {{u"x"_s}}, launcher);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, QDir(QDir::tempPath()).filePath(u"blocked.csv"_s));
    QFile::remove(*saved);
    QDir(downloads + u"/blocked.csv"_s).removeRecursively();
}

} // namespace
