#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include "app/widgets/stored_text_label.h"
#include "core/elided_text.h"
#include "support/drawn_order.h"
#include "support/shown_text.h"

using namespace Qt::StringLiterals;

namespace {

class StoredTextLabelTest : public ::testing::Test {
protected:
    StoredTextLabelTest()
    {
        window.setFixedWidth(220);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        window.show();
    }

    QWidget window;
    StoredTextLabel* label = new StoredTextLabel(&window);
};

TEST_F(StoredTextLabelTest, aNameLongerThanTheLabelShowsItsStartElidedAtItsEnd)
{
    const QString name = u"كلية الدراسات العليا في العلوم التطبيقية والهندسة الكهربائية والحاسبات"_s;
    label->setStoredText(name);
    QTest::qWait(0);
    EXPECT_LE(label->width(), window.contentsRect().width()) << "the name does not widen its page";
    const QString drawn = withoutIsolates(label->drawnText()).remove(QChar(0x200D));
    ASSERT_TRUE(drawn.endsWith(u'…')) << drawn.toStdString();
    EXPECT_TRUE(name.startsWith(drawn.chopped(1))) << drawn.toStdString();
    EXPECT_EQ(label->storedText(), name);

    label->setStoredText(u"كلية الطب"_s);
    EXPECT_EQ(label->drawnText(), u"كلية الطب"_s) << "a name that fits is drawn whole";
}

// A stored text is laid out no further than shownCellLength characters, and never read as markup.
TEST_F(StoredTextLabelTest, aStoredTextIsCutBeforeItIsLaidOutAndShownAsPlainText)
{
    label->setWordWrap(true);
    label->setStoredText(u"كلية "_s + QString(1'000'000, u'ب'));
    EXPECT_EQ(label->storedText().size(), shownCellLength + 1);
    EXPECT_LE(label->text().size(), shownCellLength + 5);

    label->setStoredText(u"<b>R&D</b> <Lab>"_s);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(withoutIsolates(label->text()), u"<b>R&D</b> <Lab>"_s);
}

// In a sentence of the program's the stored text keeps its own signs: the full stop of "Ali M."
// stays after the initial, where alone in the Arabic line it would go to the line's end.
TEST_F(StoredTextLabelTest, aStoredTextInASentenceKeepsItsSignsWithIt)
{
    label->setStoredText(u"مرحباً، %1"_s, u"Ali M."_s);
    const QString shown = label->text();
    EXPECT_TRUE(drawnInWrittenOrder(shown, u"Ali M."_s, Qt::RightToLeft)) << withoutIsolates(shown).toStdString();
    EXPECT_FALSE(drawnInWrittenOrder(u"مرحباً، Ali M."_s, u"Ali M."_s, Qt::RightToLeft)) << "as stored it would";
    EXPECT_EQ(label->storedText(), u"Ali M."_s);
    EXPECT_EQ(label->accessibleName(), u"مرحباً، Ali M."_s) << "a screen reader reads no marks";
}

} // namespace
