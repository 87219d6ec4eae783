/*
 * Tests CsvReader::parse, which splits text into rows of fields on commas and newlines with
 * double-quote quoting. Also tests readUtf8File, which accepts only bytes that decode as valid
 * UTF-8, drops a leading byte-order mark, and reports a missing file as Unreadable.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>

#include "core/export/csv_reader.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

TEST(CsvReaderTest, readsFieldsRowsAndQuotedTexts)
{
    struct Case {
        QString text;
        QList<QStringList> rows;
    };
    // Empty text gives no rows, and one trailing newline adds none, but an empty line in between
    // gives a row with one empty field. Spaces around a field are kept, and a trailing comma
    // yields an empty last field.
    const Case cases[] = {
        {u""_s, {}},
        {u"a,b"_s, {{u"a"_s, u"b"_s}}},
        {u"a,b\n"_s, {{u"a"_s, u"b"_s}}},
        {u"a\n\nb"_s, {{u"a"_s}, {u""_s}, {u"b"_s}}},
        {u"0101, x ,"_s, {{u"0101"_s, u" x "_s, u""_s}}},
        {u"\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\"\nc"_s, {{u"a,b"_s, u"say \"hi\""_s, u"two\nlines"_s}, {u"c"_s}}},
        {u"\"\",x"_s, {{u""_s, u"x"_s}}},
        // Broken quoting is read as far as it goes.
        {u"ab\"c,d"_s, {{u"ab\"c"_s, u"d"_s}}},
        {u"\"ab\"cd,e"_s, {{u"abcd"_s, u"e"_s}}},
        {u"x,\"open\nstill"_s, {{u"x"_s, u"open\nstill"_s}}},
        {u"\"end\""_s, {{u"end"_s}}},
    };
    // In the broken cases, a quote inside an unquoted field is kept as a character. Text after a
    // closing quote joins the same field, and an unclosed quote takes everything to the end,
    // newlines included.
    for (const Case& c : cases)
        EXPECT_EQ(CsvReader::parse(c.text), c.rows) << c.text.toStdString();
}

TEST(CsvReaderTest, readsOnlyValidUtf8Files)
{
    TempFolder folder;
    const QString arabic = u"كود,كلية\n"_s;
    // Encodes the Arabic line as UTF-16 in the given byte order, with or without a byte-order
    // mark, so the reader can be shown to refuse it.
    const auto utf16 = [&](QStringConverter::Encoding encoding, bool withMark) {
        QStringEncoder encoder(encoding, withMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(arabic));
    };
    // "كود,كلية" as Windows-1256 saves it.
    const QByteArray windows1256("\xDF\xE6\xCF,\xDF\xE1\xED\xC9\n");
    struct Case {
        const char* what;
        QByteArray bytes;
        std::expected<QString, CsvReadFailure> text;
    };
    // An empty file reads as an empty text, not a failure. A file holding only the first byte of a
    // two-byte letter fails as NotUtf8.
    const Case cases[] = {
        {"plain", QByteArray("a,b\n"), u"a,b\n"_s},
        {"arabic with a byte-order mark", QByteArray("\xEF\xBB\xBF") + u"كلية"_s.toUtf8(), u"كلية"_s},
        {"empty", QByteArray(), u""_s},
        {"latin-1", QByteArray("caf\xE9"), std::unexpected(CsvReadFailure::NotUtf8)},
        {"cut off sequence at the end", u"ك"_s.toUtf8().left(1), std::unexpected(CsvReadFailure::NotUtf8)},
        {"UTF-16 with its mark", utf16(QStringConverter::Utf16LE, true), std::unexpected(CsvReadFailure::NotUtf8)},
        {"UTF-16 without a mark", utf16(QStringConverter::Utf16LE, false), std::unexpected(CsvReadFailure::NotUtf8)},
        {"UTF-16 big-endian", utf16(QStringConverter::Utf16BE, false), std::unexpected(CsvReadFailure::NotUtf8)},
        {"Windows-1256", windows1256, std::unexpected(CsvReadFailure::NotUtf8)},
    };
    for (const Case& c : cases) {
        // Each case's description serves as its file name in the temporary folder.
        const QString path = folder.file(QString::fromLatin1(c.what));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(CsvReader::readUtf8File(path), c.text) << c.what;
    }
    // A path that does not exist gives Unreadable rather than NotUtf8.
    EXPECT_EQ(CsvReader::readUtf8File(folder.file(u"missing.csv"_s)), std::unexpected(CsvReadFailure::Unreadable));
}

} // namespace
