/*
 * Tests storedText, which turns UTF-8 bytes into a QString, and ReadTexts, which caches converted
 * texts so that equal byte sequences give one shared QString buffer. The storedText tests check
 * that it matches Qt's own stateless UTF-8 decoder, over fixed cases and over 20000 random short
 * sequences. The ReadTexts tests check sharing by comparing constData pointers, and check that a
 * null view stays apart from an empty one. They also read SQLite columns through a SqliteStatement
 * after step(), and check that numberOf hands out dense indices in first-seen order, which text()
 * maps back.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringDecoder>

#include "database/read_texts.h"
#include "database/sqlite_connection.h"

using namespace Qt::StringLiterals;

namespace {

// What a stored text must read as: UTF-8 decoded by Qt, a leading U+FEFF kept.
QString decodedByQt(const QByteArray& bytes)
{
    // Stateless decodes each call from scratch, so no partial sequence carries over from one case
    // to the next. ConvertInitialBom keeps a leading byte-order mark as U+FEFF instead of dropping
    // it, which the direct check at the end of the first test relies on.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

// Passes the array's bytes as a view of explicit length, so trailing or stray non-UTF-8 bytes
// reach storedText unchanged.
QString stored(const QByteArray& bytes)
{
    return storedText(QUtf8StringView(bytes.constData(), bytes.size()));
}

// Each case is compared with decodedByQt rather than with a hand-written result, so for malformed
// input the replacement characters must match Qt's exactly.
TEST(StoredText, readsEveryByteSequenceAsQtsDecoderDoes)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Some literals are split into adjacent pieces because a hex escape would otherwise swallow
    // the hex-digit letters that follow it, such as "a" or "b".
    const Case cases[] = {
        {"ASCII", "MS 101"},
        {"Arabic", u"كلية الهندسة"_s.toUtf8()},
        {"Arabic with digits and punctuation", u"قاعة 12، الدور ٣؟"_s.toUtf8()},
        {"the first and last two-byte characters", "\xC2\x80 \xDF\xBF"},
        {"a three-byte character among Arabic", u"مقرر … تجريبي"_s.toUtf8()},
        {"a four-byte character", u"ok 😀"_s.toUtf8()},
        {"a leading byte-order mark", "\xEF\xBB\xBF"
                                      "abc"},
        {"a byte-order mark alone", "\xEF\xBB\xBF"},
        {"an overlong two-byte form", "a\xC0\xAF"
                                      "b"},
        {"another overlong lead", "\xC1\xBF"},
        {"a lone continuation byte", "a\x80"
                                     "b"},
        {"a lead byte at the end", "abc\xD8"},
        {"a lead byte before ASCII", "\xD8"
                                     "a"},
        {"bytes that are never UTF-8", "\xFE\xFF"},
        {"a surrogate encoded", "\xED\xA0\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stored(c.bytes), decodedByQt(c.bytes)) << c.what;
    // These two checks pin absolute results, so storedText and Qt cannot drift together unnoticed:
    // valid Arabic text round-trips, and a BOM survives as U+FEFF.
    EXPECT_EQ(stored(u"كلية الهندسة"_s.toUtf8()), u"كلية الهندسة"_s);
    EXPECT_EQ(stored("\xEF\xBB\xBF"
                     "abc"),
              QString(QChar(0xFEFF)) + u"abc"_s);
}

// Random sequences of 0 to 9 bytes are drawn from a fixed pool. The seed 7 gives every run the
// same 20000 inputs, and a failure prints the offending bytes as hex.
TEST(StoredText, agreesWithQtsDecoderOnMixedBytes)
{
    const char pool[] = {'a',    ' ',    '\x80', '\xBF', '\xC0', '\xC2', '\xD8', '\xA7', '\xDF',
                         '\xE2', '\x80', '\xA6', '\xEF', '\xBB', '\xF0', '\x9F', '\x98', '\xFF'};
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes;
        for (int length = int(random.bounded(10)); length > 0; --length)
            bytes.append(pool[random.bounded(int(sizeof pool))]);
        // ASSERT stops at the first mismatch instead of reporting the same fault many times.
        ASSERT_EQ(stored(bytes), decodedByQt(bytes)) << bytes.toHex().constData();
    }
}

TEST(ReadTexts, sharesOneTextPerDistinctBytesAndKeepsNullApartFromEmpty)
{
    ReadTexts texts;
    const QByteArray college = u"كلية العلوم"_s.toUtf8();
    const QByteArray sameAgain = college; // other bytes of the same text
    const QString first = texts.of(QUtf8StringView(college.constData(), college.size()));
    const QString second = texts.of(QUtf8StringView(sameAgain.constData(), sameAgain.size()));
    const QString other = texts.of(u8"كلية الآداب");

    EXPECT_EQ(first, u"كلية العلوم"_s);
    // Equal data pointers show that the second call returned the cached QString rather than
    // converting again.
    EXPECT_EQ(second.constData(), first.constData()) << "the same text is converted once and shared";
    EXPECT_EQ(other, u"كلية الآداب"_s);
    // A default view has no data and reads as a null QString. A zero-length view over "" reads as
    // an empty, non-null QString, which is also cached.
    EXPECT_TRUE(texts.of(QUtf8StringView()).isNull());
    const QString empty = texts.of(QUtf8StringView("", 0));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(texts.of(QUtf8StringView("", 0)).constData(), empty.constData());
}

// A thousand distinct keys make the cache grow. Every earlier text must still be found afterwards
// and still share the buffer it was first given.
TEST(ReadTexts, keepsEveryTextApartAsTheyGrowInNumber)
{
    ReadTexts texts;
    std::vector<QString> first;
    for (int i = 0; i < 1000; ++i)
        first.push_back(texts.of(QString::number(i).toUtf8()));
    for (int i = 0; i < 1000; ++i) {
        const QString again = texts.of(QString::number(i).toUtf8());
        ASSERT_EQ(again, QString::number(i));
        ASSERT_EQ(again.constData(), first[size_t(i)].constData()) << i;
    }
}

TEST(ReadTexts, readsTheColumnsOfAStatementsRow)
{
    SqliteConnection connection(u":memory:"_s);
    const std::unique_ptr<SqliteStatement> row = connection.prepare(u"SELECT 'أمام', NULL, '', 7"_s);
    // Columns can only be read once step() has reported a row.
    ASSERT_TRUE(row->step());
    ReadTexts texts;

    EXPECT_EQ(texts.of(*row, 0), u"أمام"_s);
    EXPECT_TRUE(texts.of(*row, 1).isNull());
    // Column 3 holds the integer 7, yet it reads as the text "7".
    EXPECT_EQ(texts.of(*row, 3), u"7"_s) << "any stored value reads as its text form";
    EXPECT_EQ(row->optionalText(0), std::optional(u"أمام"_s));
    EXPECT_EQ(row->optionalText(1), std::nullopt);
    // optionalText maps NULL to nullopt, but maps '' to a present, non-null empty string.
    ASSERT_TRUE(row->optionalText(2).has_value());
    EXPECT_FALSE(row->optionalText(2)->isNull());
}

// The numbers trace as follows: hall-2 gets 0, hall-1 gets 1, and hall-2 again gets 0. Both
// invalid bytes decode to U+FFFD and share 2. '' gets 3, NULL also gets 3, and hall-1 again gets
// 1.
TEST(ReadTexts, numbersTheDistinctTextsInTheOrderTheyFirstCome)
{
    SqliteConnection connection(u":memory:"_s);
    // Two byte sequences that are not UTF-8 both read as U+FFFD, so they are one text; NULL reads
    // as the empty text.
    const std::unique_ptr<SqliteStatement> rows =
        connection.prepare(u"SELECT column1 FROM (VALUES ('hall-2'), ('hall-1'), ('hall-2'), (CAST(x'FE' AS TEXT)),"
                           " (CAST(x'FF' AS TEXT)), (''), (NULL), ('hall-1'))"_s);
    ReadTexts texts;
    std::vector<size_t> numbers;
    while (rows->step())
        numbers.push_back(texts.numberOf(*rows, 0));

    EXPECT_EQ(numbers, (std::vector<size_t>{0, 1, 0, 2, 2, 3, 3, 1}));
    EXPECT_EQ(texts.text(0), u"hall-2"_s);
    EXPECT_EQ(texts.text(1), u"hall-1"_s);
    EXPECT_EQ(texts.text(2), QString(QChar(0xFFFD)));
    EXPECT_TRUE(texts.text(3).isEmpty());
    // Texts read by number and texts read through of() come from one cache, so they share a
    // buffer.
    EXPECT_EQ(texts.of(u8"hall-1").constData(), texts.text(1).constData()) << "numbered and shared texts are one";
}

// ownOf returns each row's text in order, repeats included. NULL comes back as a null QString, and
// exam-10 is kept apart from exam-1.
TEST(ReadTexts, readsARowsOwnTextsAsTheyCome)
{
    SqliteConnection connection(u":memory:"_s);
    const std::unique_ptr<SqliteStatement> rows = connection.prepare(
        u"SELECT column1 FROM (VALUES ('exam-1'), ('exam-1'), ('exam-2'), (NULL), ('exam-2'), ('exam-10'), ('exam-1'))"_s);
    ReadTexts texts;
    QStringList read;
    while (rows->step()) {
        const QString text = texts.ownOf(*rows, 0);
        read.append(text.isNull() ? u"<null>"_s : text);
    }
    EXPECT_EQ(read, (QStringList{u"exam-1"_s, u"exam-1"_s, u"exam-2"_s, u"<null>"_s, u"exam-2"_s, u"exam-10"_s,
                                 u"exam-1"_s}));
}

} // namespace
