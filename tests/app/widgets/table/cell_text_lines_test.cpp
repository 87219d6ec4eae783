#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "app/theme/app_theme.h"
#include "app/widgets/table/cell_text_lines.h"
#include "core/bidi_text.h"
#include "support/drawn_order.h"

using namespace Qt::StringLiterals;

namespace {

QFont cellFont()
{
    return AppTheme::font(AppTheme::TextStyle::BodyMedium);
}

int widthOf(const QString& text)
{
    return QFontMetrics(cellFont()).horizontalAdvance(text);
}

} // namespace

TEST(CellTextLines, wrapsBetweenWordsOntoTwoLinesAndElidesTheRest)
{
    const QString name = u"كلية الدراسات العليا في العلوم التطبيقية والهندسة الكهربائية"_s;
    const int width = widthOf(u"كلية الدراسات العليا"_s) + 4;
    const CellTextLines lines = cellTextLines(name, cellFont(), width, {});
    ASSERT_EQ(lines.lines.size(), 2);
    EXPECT_EQ(lines.lines[0], u"كلية الدراسات العليا"_s);
    EXPECT_TRUE(lines.lines[1].endsWith(u"…"_s));
    EXPECT_TRUE(lines.cut);
    for (const QString& line : lines.lines)
        EXPECT_LE(widthOf(line), width) << qPrintable(line);

    // At its least width, a text keeps every word whole on its line.
    const QString level = u"الفرقة التحضيرية"_s;
    const CellTextLines year = cellTextLines(level, cellFont(), leastTextWidth(level, cellFont(), {}), {});
    EXPECT_EQ(year.lines, QStringList({u"الفرقة"_s, u"التحضيرية"_s}));
    EXPECT_FALSE(year.cut);
}

// Two courses whose names differ only at their ends stay apart when cut: the last line keeps the end.
TEST(CellTextLines, aTextThatKeepsItsEndLosesItsMiddleWhenCut)
{
    const QString name = u"البرمجة المتقدمة للتطبيقات بلغة C++"_s;
    const int width = widthOf(u"البرمجة المتقدمة"_s) + 4;
    const CellTextLines kept = cellTextLines(name, cellFont(), width, {.keepsEnd = true});
    ASSERT_EQ(kept.lines.size(), 2);
    EXPECT_EQ(kept.lines[0], u"البرمجة المتقدمة"_s);
    EXPECT_TRUE(kept.lines[1].startsWith(u"…"_s)) << qPrintable(kept.lines[1]);
    EXPECT_TRUE(kept.lines[1].endsWith(u"بلغة C++"_s)) << qPrintable(kept.lines[1]);
    EXPECT_TRUE(kept.cut);
    EXPECT_LE(widthOf(kept.lines[1]), width);

    const CellTextLines plain = cellTextLines(name, cellFont(), width, {});
    EXPECT_FALSE(plain.lines.back().contains(u"C++"_s)) << "by default the end gives way";
}

TEST(CellTextLines, unbrokenLinesStayWholeAndAHallNameGivesWayBeforeItsRange)
{
    const CellLines ranges{.unbroken = true, .elidedBefore = u": "_s};
    const QString text = u"قاعة الامتحانات الكبرى بمبنى الكليات العلمية الجديد: 62 - 100\nقاعة 3: 1 - 26"_s;
    const int least = leastTextWidth(text, cellFont(), ranges);
    EXPECT_LT(least, widthOf(text.section(u'\n', 0, 0))) << "a long hall name may shorten";
    EXPECT_GE(least, widthOf(u"قاعة 3: 1 - 26"_s));

    const CellTextLines lines = cellTextLines(text, cellFont(), least, ranges);
    ASSERT_EQ(lines.lines.size(), 2) << "one line per range";
    // Halls are told apart by the words that end their names, not by the "قاعة" most start with.
    EXPECT_TRUE(lines.lines[0].startsWith(u"…"_s)) << qPrintable(lines.lines[0]);
    EXPECT_TRUE(lines.lines[0].endsWith(u"الجديد: 62 - 100"_s)) << qPrintable(lines.lines[0]);
    EXPECT_EQ(lines.lines[1], u"قاعة 3: 1 - 26"_s);
    EXPECT_TRUE(lines.cut);
    const CellTextLines latin =
        cellTextLines(u"Main Exam Hall B: 1 - 20"_s, cellFont(), widthOf(u"…Hall B: 1 - 20"_s) + 6, ranges);
    EXPECT_EQ(latin.lines[0], u"…Hall B: 1 - 20"_s) << "the name loses whole words";

    const CellTextLines time = cellTextLines(u"9 ص - 11 ص"_s, cellFont(), 1, {.unbroken = true});
    EXPECT_EQ(time.lines, QStringList{u"9 ص - 11 ص"_s}) << "a time never wraps";
    EXPECT_EQ(leastTextWidth(u"9 ص - 11 ص"_s, cellFont(), {.unbroken = true}), widthOf(u"9 ص - 11 ص"_s));
}

// A cut text loses whole words where its column holds its words: "نهاية الفصل…", never
// "نهاية الفصل ا…".
TEST(CellTextLines, aCutTextShowsOnlyWholeWords)
{
    const QString text = u"نهاية الفصل الدراسي الأول للعام الجامعي"_s;
    const QStringList words = text.split(u' ');
    const int width = widthOf(u"الفصل الدراسي"_s) + 4;
    for (const CellLines& rule : {CellLines{}, CellLines{.keepsEnd = true}}) {
        const CellTextLines lines = cellTextLines(text, cellFont(), width, rule);
        EXPECT_TRUE(lines.cut);
        for (const QString& line : lines.lines) {
            EXPECT_LE(widthOf(line), width) << qPrintable(line);
            for (const QString& word : QString(line).remove(u"…"_s).split(u' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(words.contains(word)) << qPrintable(word) << " in " << qPrintable(line);
        }
    }
}

TEST(CellTextLines, oneTextAskedAgainInAnotherFontWidthOrRuleIsLaidOutForThatOne)
{
    const QString name = u"كلية الدراسات العليا في العلوم التطبيقية"_s;
    const int fits = widthOf(name) + 4;
    QFont larger = cellFont();
    larger.setPixelSize(QFontInfo(cellFont()).pixelSize() * 3);
    QFont bold = cellFont();
    bold.setWeight(QFont::Bold);
    struct Case {
        const char* name;
        QFont font;
        int width;
        CellLines rule;
        qsizetype lines;
        bool cut;
    };
    const Case cases[] = {
        {"one line where it fits", cellFont(), fits, {}, 1, false},
        {"a larger font wraps at that width", larger, fits, {}, 2, true},
        {"a third of the width wraps", cellFont(), fits / 3, {}, 2, true},
        {"a bolder font wraps there too", bold, fits / 3, {}, 2, true},
        {"a one-line rule elides there", cellFont(), fits / 3, {.maxLines = 1}, 1, true},
        {"an unbroken rule keeps the line whole", cellFont(), fits / 3, {.unbroken = true}, 1, false},
    };
    // Asked twice over, in turns: what one asking laid out never answers another.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            const CellTextLines lines = cellTextLines(name, c.font, c.width, c.rule);
            EXPECT_EQ(lines.lines.size(), c.lines) << c.name << ", round " << round;
            EXPECT_EQ(lines.cut, c.cut) << c.name << ", round " << round;
            if (!c.rule.unbroken) {
                for (const QString& line : lines.lines)
                    EXPECT_LE(QFontMetrics(c.font).horizontalAdvance(line), c.width)
                        << c.name << ": " << qPrintable(line);
            }
        }
    }
    EXPECT_GT(leastTextWidth(name, bold, {}), leastTextWidth(name, cellFont(), {})) << "each font's words measured";
}

TEST(CellTextLines, aDetailTakesMoreLinesAtANarrowerWidthOrInALargerFont)
{
    const QString detail = u"أولوية التوزيع: 3\nتاريخ الإنشاء: 2026/12/17"_s;
    const int wide = widthOf(detail) * 2;
    const int threeLines = 3 * QFontMetrics(cellFont()).lineSpacing();
    QFont larger = cellFont();
    larger.setPixelSize(QFontInfo(cellFont()).pixelSize() * 2);
    // In turns, so that no width or font is answered with another's height.
    for (int round = 0; round < 2; ++round) {
        const int own = wrappedTextHeight(detail, cellFont(), wide);
        EXPECT_LT(own, threeLines) << "its own two lines, round " << round;
        EXPECT_GE(wrappedTextHeight(detail, cellFont(), wide / 5), own + QFontMetrics(cellFont()).lineSpacing())
            << "words wrap, round " << round;
        EXPECT_GT(wrappedTextHeight(detail, larger, wide), own) << "taller lines, round " << round;
    }
}

TEST(CellTextLines, eachLineReadsInTheDirectionOfItsFirstLetter)
{
    struct Case {
        QString text;
        Qt::LayoutDirection expected;
    };
    const Case cases[] = {
        {u"Programming in C++"_s, Qt::LeftToRight}, {u"<Main Campus>"_s, Qt::LeftToRight},
        {u"2026-12-17"_s, Qt::LeftToRight},         {u"9 ص - 11 ص"_s, Qt::RightToLeft},
        {u"قاعة Main"_s, Qt::RightToLeft},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownDirection(c.text), c.expected) << qPrintable(c.text);
}

TEST(CellTextLines, aLatinNameInsideAnArabicLineKeepsItsSignsOnceIsolated)
{
    struct Case {
        QString line;
        QString name;
    };
    // The parts checked start inside the name: where a direction changes, a character's cursor
    // position is that of the run beside it.
    const Case cases[] = {
        {u"مقدمة في Intro to C++"_s, u"to C++"_s},
        {u"مقرر Intro to C# للمبتدئين"_s, u"ntro to C#"_s},
        {u"كلية <Main Campus>"_s, u"Campus>"_s},
    };
    // Drawn as stored, the signs of the first name go to the wrong side of it.
    EXPECT_FALSE(drawnInWrittenOrder(cases[0].line, cases[0].name, Qt::RightToLeft));
    for (const Case& c : cases) {
        const QString drawn = latinNamesIsolated(c.line);
        EXPECT_TRUE(drawnInWrittenOrder(drawn, c.name, Qt::RightToLeft)) << qPrintable(c.line);
    }
}

// A seat line reads right to left, its hall on the right and its first seat on the right of the
// range, whatever the hall's name is written in; the name keeps its own order inside it. The
// tooltip's lines read as the cell draws them.
TEST(CellTextLines, aSeatLineReadsRightToLeftWhateverTheHallsName)
{
    const CellLines ranges{.unbroken = true, .elidedBefore = u": "_s};
    struct Case {
        QString line;
        QString name;
        QString latin; // a piece of the name read left to right, if any
        QString range;
    };
    const Case cases[] = {
        {u"قاعة 3: 1 - 26"_s, u"قاعة 3"_s, {}, u"1 - 26"_s},
        {u"Main Hall B: 1 - 20"_s, u"Main Hall B"_s, u"Main Hall B"_s, u"1 - 20"_s},
        {u"Main Hall <B>: 21 - 62"_s, u"Main Hall <B>"_s, u"Hall <B>"_s, u"21 - 62"_s},
        {u"قاعة C++: 5 - 9"_s, u"قاعة C++"_s, u"C++"_s, u"5 - 9"_s},
        {u"…Hall B: 1 - 20"_s, u"…Hall B"_s, u"Hall B"_s, u"1 - 20"_s},
    };
    // Drawn as stored, a Latin hall's line reads left to right.
    EXPECT_FALSE(drawnRightToLeft(cases[1].line, cases[1].range, ownDirection(cases[1].line)));
    for (const Case& c : cases) {
        const ShownLine shown = shownLine(c.line, ranges);
        EXPECT_EQ(shown.direction, Qt::RightToLeft) << qPrintable(c.line);
        EXPECT_TRUE(drawnRightToLeft(shown.text, c.range, shown.direction)) << qPrintable(c.line);
        const qsizetype name = shown.text.indexOf(c.name.front());
        const qsizetype range = shown.text.indexOf(c.range);
        EXPECT_GT(drawnMiddle(shown.text, name, shown.direction), drawnMiddle(shown.text, range, shown.direction))
            << "the hall stands right of its range: " << qPrintable(c.line);
        if (!c.latin.isEmpty()) {
            EXPECT_TRUE(drawnInWrittenOrder(shown.text, c.latin, shown.direction)) << qPrintable(c.line);
        }
    }

    const QString tip = shownToolTip(u"قاعة 3: 1 - 26\nMain Hall B: 1 - 20"_s, ranges);
    for (const QString& line : tip.split(u'\n'))
        EXPECT_EQ(ownDirection(line), Qt::RightToLeft) << qPrintable(line);
    EXPECT_EQ(shownToolTip(u"Programming in C++"_s, {}), u"Programming in C++"_s) << "a Latin text keeps its own way";
}
