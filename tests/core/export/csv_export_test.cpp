#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "core/export/csv_writer.h"
#include "core/export/save_csv_file.h"
#include "support/recording_launcher.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CsvWriterTest, quotesEveryFieldDoublesQuotesAndJoinsRowsWithCrLf)
{
    EXPECT_EQ(CsvWriter::encode({{"a \"b\"", "x,y", ""}}), "\"a \"\"b\"\"\",\"x,y\",\"\"");
    EXPECT_EQ(CsvWriter::encode({{"1", "line\nbreak"}, {"2", "b"}}), "\"1\",\"line\nbreak\"\r\n\"2\",\"b\"");
    EXPECT_EQ(CsvWriter::encode({}), "");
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
    const Result<QString> first = saveCsvFile("report", {{"old"}}, launcher);
    const Result<QString> second = saveCsvFile("report", {{"new", "\"q\""}}, launcher);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*first, *second);
    EXPECT_TRUE(second->startsWith(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
    EXPECT_EQ(readAll(*second), QByteArray("\xEF\xBB\xBF\"new\",\"\"\"q\"\"\""));
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened.last(), QUrl::fromLocalFile(*second));
}

TEST(SaveCsvFileTest, emptyRowsGiveOnlyTheByteOrderMark)
{
    RecordingLauncher launcher;
    const Result<QString> saved = saveCsvFile("empty", {}, launcher);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(readAll(*saved), QByteArray("\xEF\xBB\xBF"));
}

TEST(SaveCsvFileTest, aFileThatCannotBeOpenedIsStillReportedOnceAsWritten)
{
    RecordingLauncher launcher;
    launcher.openResult = false;
    const Result<QString> saved = saveCsvFile("unopened", {{"x"}}, launcher);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(launcher.opened.size(), 1);
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath("unopened.csv")));
}

TEST(SaveCsvFileTest, fallsBackToTheTemporaryFolderWhenTheFirstWriteFails)
{
    RecordingLauncher launcher;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QDir().mkpath(downloads + "/blocked.csv"); // a folder where the file should go
    const Result<QString> saved = saveCsvFile("blocked", {{"x"}}, launcher);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, QDir(QDir::tempPath()).filePath("blocked.csv"));
    QFile::remove(*saved);
    QDir(downloads + "/blocked.csv").removeRecursively();
}

} // namespace
