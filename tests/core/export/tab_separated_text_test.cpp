/*
 * Checks that tabSeparatedCell flattens a cell onto one line and puts an apostrophe in front when
 * the stored text starts with a formula trigger. It also checks that tabSeparatedText joins the
 * cells of a row with tabs and ends every row with a line feed.
 */
#include <gtest/gtest.h>

#include "core/export/tab_separated_text.h"

using namespace Qt::StringLiterals;

namespace {

TEST(TabSeparatedTextTest, aCellBecomesOneLineThatNoSpreadsheetRuns)
{
    struct Case {
        QString cell;
        QString pasted;
    };
    // Each line-break character becomes one space, so \r\n gives two spaces. Text starting with =,
    // +, @, -, a tab or a carriage return gets a leading apostrophe. -12.5 stays a plain number,
    // and an = after the first character is left alone.
    const Case cases[] = {
        {u"قاعة\tالمؤتمرات"_s, u"قاعة المؤتمرات"_s},
        {u"سطر\nثان\r\nثالث\rرابع"_s, u"سطر ثان  ثالث رابع"_s},
        {u"=HYPERLINK(\"http://x\";\"y\")"_s, u"'=HYPERLINK(\"http://x\";\"y\")"_s},
        {u"+20 100"_s, u"'+20 100"_s},
        {u"@SUM(A1)"_s, u"'@SUM(A1)"_s},
        {u"-cmd"_s, u"'-cmd"_s},
        // Judged as a CSV file judges it: on the stored text, before its tab turns into a space.
        {u"\t=1"_s, u"' =1"_s},
        {u"\rx"_s, u"' x"_s},
        {u"-12.5"_s, u"-12.5"_s},
        {u"a=b"_s, u"a=b"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tabSeparatedCell(c.cell), c.pasted) << c.cell.toStdString();
}

TEST(TabSeparatedTextTest, everyRowIsOneLineOfItsCellsEndedByALineFeed)
{
    const QList<QStringList> rows{{u"#"_s, u"القاعة"_s, u"السعة"_s},
                                  {u"1"_s, u"قاعة\n\"الشرقية\"\tالكبرى"_s, u"=2*3"_s},
                                  {u"2"_s, u""_s, u"40"_s}};
    // Quotes stay as they are and are not doubled. The empty cell still leaves its two tabs, and
    // an empty row list gives an empty string rather than a lone line feed.
    EXPECT_EQ(tabSeparatedText(rows), u"#\tالقاعة\tالسعة\n1\tقاعة \"الشرقية\" الكبرى\t'=2*3\n2\t\t40\n"_s);
    EXPECT_EQ(tabSeparatedText({}), u""_s);
}

} // namespace
