#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "app/theme/app_theme.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_model.h"

using namespace Qt::StringLiterals;

namespace {

const CellLines seatLines{.unbroken = true, .elidedBefore = u": "_s};

struct NarrowCell {
    QString text;
    CellLines rule;
    // The column holds this text and no more.
    QString room;
    // The lines drawn; a line ending in "…" stands for its start, cut.
    QStringList lines;
    bool cut;
};

QFont densityFont(const CellDensity& density)
{
    QFont font = AppTheme::textFont();
    font.setPixelSize(density.textSize);
    return font;
}

int densityWidthOf(const QString& text, const CellDensity& density)
{
    return int(std::ceil(QFontMetricsF(densityFont(density)).horizontalAdvance(text)));
}

} // namespace

// A column too narrow for a text takes a second line between words before any word is cut; only a
// word wider than the column on its own is cut, and a hall's name before its seats loses its first
// words, whatever its script. So at every density a table sets.
TEST(RowTableDelegate, aNarrowColumnWrapsBetweenWordsBeforeItCutsOne)
{
    const NarrowCell cases[] = {
        {u"متسلسل"_s, {}, u"متسلسل"_s, {u"متسلسل"_s}, false},
        {u"الفرقة التحضيرية"_s, {}, u"التحضيرية"_s, {u"الفرقة"_s, u"التحضيرية"_s}, false},
        {u"Main Hall B"_s, {}, u"Main Hall"_s, {u"Main Hall"_s, u"B"_s}, false},
        {u"الاستراتيجيات"_s, {}, u"الاستر"_s, {u"ال…"_s}, true},
        {u"مقدمة الاستراتيجيات"_s, {}, u"مقدمة"_s, {u"مقدمة"_s, u"ال…"_s}, true},
        {u"Main Hall B: 1 - 26"_s, seatLines, u"…Hall B: 1 - 26"_s, {u"…Hall B: 1 - 26"_s}, true},
        {u"قاعة الامتحانات الكبرى: 1 - 26"_s, seatLines, u"…الكبرى: 1 - 26"_s, {u"…الكبرى: 1 - 26"_s}, true},
    };
    for (const CellDensity& density : {CellDensity::steps().front(), CellDensity::steps().back()}) {
        for (const NarrowCell& c : cases) {
            SCOPED_TRACE(qPrintable(u"%1 at %2 px"_s.arg(c.text).arg(density.textSize)));
            RowTableModel<QString> model(
                {{.title = u"النص"_s, .text = [](const QString& text) { return text; }, .lineRule = c.rule}});
            model.setRows({c.text});
            RowTableDelegate delegate;
            delegate.setDensity(density);
            QStyleOptionViewItem option;
            option.direction = Qt::RightToLeft;
            // A little more than the room's text, less than a letter more.
            option.rect = QRect(0, 0, densityWidthOf(c.room, density) + 2 * density.paddingX + 2, 0);
            const QModelIndex index = model.index(0, 0);

            const CellTextLines shown = delegate.shownLines(option, index);
            ASSERT_EQ(shown.lines.size(), c.lines.size()) << qPrintable(shown.lines.join(u" | "_s));
            for (qsizetype line = 0; line < c.lines.size(); ++line) {
                const QString& expected = c.lines[line];
                if (expected.endsWith(u'…'))
                    EXPECT_TRUE(shown.lines[line].startsWith(expected.chopped(1)) && shown.lines[line].endsWith(u'…'))
                        << qPrintable(shown.lines[line]);
                else
                    EXPECT_EQ(shown.lines[line], expected);
                EXPECT_LE(densityWidthOf(shown.lines[line], density), option.rect.width() - 2 * density.paddingX);
            }
            EXPECT_EQ(shown.cut, c.cut);
            EXPECT_EQ(delegate.sizeHint(option, index).height(),
                      delegate.estimatedRowHeight(model, int(c.lines.size())))
                << "the row is as tall as the lines drawn";
            if (!c.cut) {
                EXPECT_LE(RowTableDelegate::leastWidth(index, density), option.rect.width())
                    << "a column as wide as a text's least width keeps its words whole";
            }
        }
    }
}
