#include <gtest/gtest.h>

#include <QFile>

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
    for (const Case& c : cases)
        EXPECT_EQ(CsvReader::parse(c.text), c.rows) << c.text.toStdString();
}

TEST(CsvReaderTest, readsOnlyValidUtf8Files)
{
    TempFolder folder;
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"plain", QByteArray("a,b\n"), u"a,b\n"_s},
        {"arabic with a byte-order mark", QByteArray("\xEF\xBB\xBF") + u"كلية"_s.toUtf8(), u"كلية"_s},
        {"empty", QByteArray(), u""_s},
        {"latin-1", QByteArray("caf\xE9"), std::nullopt},
        {"cut off sequence at the end", u"ك"_s.toUtf8().left(1), std::nullopt},
    };
    for (const Case& c : cases) {
        const QString path = folder.file(QString::fromLatin1(c.what));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(CsvReader::readUtf8File(path), c.text) << c.what;
    }
    EXPECT_EQ(CsvReader::readUtf8File(folder.file(u"missing.csv"_s)), std::nullopt);
}

} // namespace
