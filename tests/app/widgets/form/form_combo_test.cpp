/*
 * Tests for FormCombo, a drop-down that stays within its form's width, cuts a long chosen entry
 * and keeps the whole text in its tooltip. The fixture puts a combo with one short and one long
 * entry in a 320-pixel form. The tests then check how the open list is placed, where the list
 * opens when nothing is chosen, and that the keyboard gives the same result whether or not the
 * list has been made. Other tests compare the closed box's size hints with a plain QComboBox,
 * check that the list follows a font change, and check that setChoices cuts very long texts and
 * keeps entries that are unchanged.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "app/theme/app_theme.h"
#include "app/widgets/form/form_combo.h"
#include "core/elided_text.h"

using namespace Qt::StringLiterals;

namespace {

// An entry far wider than the 320-pixel form, so it has to be cut when the box is closed and can
// only show whole in a wide open list.
const QString longName = u"كلية الدراسات العليا في علوم الحاسبات والمعلومات والذكاء الاصطناعي وتطبيقاتها الصناعية"_s;

// Holds a themed form of fixed width with one combo whose entry 0 is short and entry 1 is
// longName.
class FormComboTest : public ::testing::Test {
protected:
    FormComboTest()
    {
        // The theme is applied before any widget is shown, so the measurements below use the
        // program's style and font.
        AppTheme::apply(*qApp);
        form.setFixedWidth(320);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(combo);
        combo->addItem(u"كلية الطب"_s);
        combo->addItem(longName);
        form.show();
        // A zero-length wait runs the pending events, so the layout gives the combo its real
        // geometry before a test reads it.
        QTest::qWait(0);
    }

    QWidget form;
    // Declared after form, so it is built with form already existing as its parent. Form, as the
    // parent, deletes the combo when the fixture ends.
    FormCombo* combo = new FormCombo(&form);
};

TEST_F(FormComboTest, aLongEntryNeverWidensTheBoxBeyondItsForm)
{
    combo->setCurrentIndex(1);
    // Picking the long entry must not push either size hint past the form's 320 pixels.
    EXPECT_LE(combo->minimumSizeHint().width(), form.width());
    EXPECT_LE(combo->sizeHint().width(), form.width());
    EXPECT_LE(combo->geometry().right(), form.contentsRect().right());
    // The box should still fill its column, so it is wider than 160 pixels, and not just short
    // enough.
    EXPECT_GT(combo->width(), form.width() / 2) << "it takes its column's width";
}

TEST_F(FormComboTest, theClosedBoxCutsALongEntryAndItsTooltipHoldsTheWholeText)
{
    struct Case {
        int index;
        bool elided;
        QString toolTip;
    };
    // Index 1 is the long entry, cut with its whole text as the tooltip. Index 0 is short, so it
    // is neither cut nor given a tooltip. Index -1 chooses nothing, so there is no text to cut and
    // the tooltip stays empty.
    const Case cases[] = {{1, true, longName}, {0, false, {}}, {-1, false, {}}};
    for (const Case& c : cases) {
        combo->setCurrentIndex(c.index);
        EXPECT_EQ(combo->isTextElided(), c.elided) << c.index;
        EXPECT_EQ(combo->toolTip(), c.toolTip) << c.index;
    }
}

TEST_F(FormComboTest, theOpenListShowsTheLongEntryWholeWhereTheWindowHasRoomAndStaysWithinIt)
{
    struct Case {
        int windowWidth;
        bool whole;
    };
    // An 800-pixel window leaves room for longName's full advance. A 320-pixel window, as wide as
    // the form, does not, yet the list must still stay inside it.
    for (const Case& c : {Case{800, true}, Case{320, false}}) {
        QWidget window;
        window.resize(c.windowWidth, 200);
        // Reparenting the form into this case's window makes the popup measure against that window
        // instead of the form alone.
        form.setParent(&window);
        window.show();
        combo->showPopup();
        QCoreApplication::processEvents();
        const QAbstractItemView* list = combo->view();
        const QRect listRect = list->window()->geometry();
        // The window's rectangle in global coordinates, so it can be compared with the popup's
        // top-level geometry.
        const QRect windowRect(window.mapToGlobal(QPoint(0, 0)), window.size());
        // The list is "whole" when its viewport is at least as wide as longName drawn in the
        // combo's font.
        EXPECT_EQ(list->viewport()->width() >= combo->fontMetrics().horizontalAdvance(longName), c.whole)
            << c.windowWidth;
        EXPECT_TRUE(windowRect.contains(listRect.topLeft()) && windowRect.contains(listRect.topRight()))
            << "the list stays within its window of " << c.windowWidth;
        combo->hidePopup();
        // The form is a fixture member, so it must be taken out of window before window is
        // destroyed at the end of this iteration. Otherwise window would delete it as a child.
        form.setParent(nullptr);
    }
}

TEST(FormComboPopup, theOpenListStaysWithinItsWindow)
{
    // The program's theme opens the list below its box as a scrolling list; a box at the window's
    // foot (the academic year at the end of a form) opens it above itself.
    AppTheme::apply(*qApp);
    // With 120 pixels below the box the list can open downward. With only 4 pixels it has to open
    // above the box and still stay inside the window.
    for (const int roomBelow : {120, 4}) {
        SCOPED_TRACE(roomBelow);
        QWidget window;
        window.setGeometry(40, 40, 400, 300);
        auto* layout = new QVBoxLayout(&window);
        layout->addStretch(1);
        auto* combo = new FormCombo(&window);
        for (int index = 0; index < 40; ++index)
            combo->addItem(u"كلية %1"_s.arg(index));
        layout->addWidget(combo);
        // The spacing after the combo sets how much room is left between the box and the window's
        // foot.
        layout->addSpacing(roomBelow);
        window.show();
        QCoreApplication::processEvents();

        combo->showPopup();
        QCoreApplication::processEvents();
        const QWidget* list = combo->view()->window();
        EXPECT_LE(list->geometry().bottom(), window.mapToGlobal(window.rect().bottomLeft()).y())
            << "the list ends within the window";
        EXPECT_GE(list->geometry().top(), window.mapToGlobal(QPoint(0, 0)).y()) << "and starts within it";
        // The list may be shortened to fit, but it must keep at least three visible rows.
        EXPECT_GE(combo->maxVisibleItems(), 3);
        combo->hidePopup();
    }
}

// The 25 years are appended after the fixture's two entries, so "2040" sits at index 17.
TEST_F(FormComboTest, withNothingChosenTheListOpensAtItsOpeningEntryAndChoosesNothing)
{
    for (int year = 2025; year <= 2049; ++year)
        combo->addItem(QString::number(year));
    combo->setCurrentIndex(-1);
    // The opening index only sets where the list starts. The checks below expect it to leave the
    // chosen index at -1.
    combo->setOpeningIndex(combo->findText(u"2040"_s));

    combo->showPopup();
    QTest::qWait(0);
    EXPECT_EQ(combo->view()->currentIndex().data().toString(), u"2040"_s);
    EXPECT_TRUE(combo->view()->visualRect(combo->view()->currentIndex()).intersects(combo->view()->viewport()->rect()))
        << "the entry is scrolled into view";
    // Opening the list highlighted 2040 without choosing it.
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->hidePopup();

    // Once something is chosen, the list opens at that choice and no longer at the opening index.
    combo->setCurrentIndex(combo->findText(u"2030"_s));
    combo->showPopup();
    QTest::qWait(0);
    EXPECT_EQ(combo->view()->currentIndex().data().toString(), u"2030"_s) << "a choice made opens at itself";
    combo->hidePopup();
}

TEST_F(FormComboTest, altDownAndF4OpenTheListAndTheArrowsAndReturnChoose)
{
    // Key clicks go to the focus widget of the active window, so the form has to be active for the
    // combo to get them.
    QApplication::setActiveWindow(&form);
    combo->setFocus();
    combo->setCurrentIndex(0);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_Down, Qt::AltModifier}, Case{Qt::Key_F4, Qt::NoModifier}}) {
        QTest::keyClick(combo, c.key, c.modifiers);
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible()) << c.key;
        // From index 0, Down highlights entry 1 (longName), and Return chooses it and closes the
        // list.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(combo->currentText(), longName) << c.key;
        // Going back to entry 0 makes the next key combination start from the same state.
        combo->setCurrentIndex(0);
    }
}

// A box whose list was never made, beside one whose list has been opened and closed: each key on
// the closed box chooses the same entry.
TEST(FormComboList, aBoxNeverOpenedAnswersTheKeysAsAnOpenedOne)
{
    AppTheme::apply(*qApp);
    struct Case {
        const char* what;
        QList<int> keys;
        QString typed;
    };
    // Each case starts at "Arts" (index 0). Down goes to 1, Down Down Up to 1, End to 3 and End Up
    // to 2. Typing a whole entry's text should land on that entry.
    const Case cases[] = {
        {"down", {Qt::Key_Down}, {}},
        {"down twice then up", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, {}},
        {"end", {Qt::Key_End}, {}},
        {"end then up", {Qt::Key_End, Qt::Key_Up}, {}},
        {"page down", {Qt::Key_PageDown}, {}},
        {"typed to the entry", {}, u"Science"_s},
        {"typed to a later entry", {}, u"Surgery"_s},
    };
    const QStringList entries = {u"Arts"_s, u"Medicine"_s, u"Science"_s, u"Surgery"_s};
    for (const Case& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* neverOpened = new FormCombo(&window);
        auto* opened = new FormCombo(&window);
        for (FormCombo* combo : {neverOpened, opened}) {
            combo->addItems(entries);
            combo->setCurrentIndex(0);
            layout->addWidget(combo);
        }
        window.show();
        QCoreApplication::processEvents();
        // Opening and closing once creates this box's list, which is the only difference between
        // the two boxes.
        opened->showPopup();
        opened->hidePopup();
        for (FormCombo* combo : {neverOpened, opened}) {
            for (int key : c.keys)
                QTest::keyClick(combo, Qt::Key(key));
            if (!c.typed.isEmpty())
                QTest::keyClicks(combo, c.typed);
        }
        EXPECT_EQ(neverOpened->currentIndex(), opened->currentIndex()) << c.what;
        EXPECT_EQ(neverOpened->currentText(), opened->currentText()) << c.what;
        // Every case moves the choice off index 0, so two boxes that did not react at all cannot
        // pass as equal.
        EXPECT_GT(neverOpened->currentIndex(), 0) << c.what << ": the keys choose";
    }
}

// The closed box measures as the base's own policy for a short entry and an icon measured it,
// whether or not its list exists, with or without a placeholder longer than that.
TEST(FormComboList, theClosedBoxMeasuresTheSameWithOrWithoutItsList)
{
    AppTheme::apply(*qApp);
    struct Case {
        const char* what;
        QString placeholder;
        bool opened;
    };
    const Case cases[] = {
        {"never opened", {}, false},
        {"opened", {}, true},
        {"long placeholder, never opened", u"اختر الكلية التي يتبعها البرنامج الدراسي"_s, false},
        {"long placeholder, opened", u"اختر الكلية التي يتبعها البرنامج الدراسي"_s, true},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* combo = new FormCombo(&window);
        auto* reference = new QComboBox(&window);
        // The reference box uses the measuring policy FormCombo is expected to match: six
        // characters plus an icon, whatever the entries are.
        reference->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        reference->setMinimumContentsLength(6);
        // The cast gives the initializer list a single element type, QComboBox*.
        for (QComboBox* box : {static_cast<QComboBox*>(combo), reference}) {
            box->addItem(longName);
            box->setPlaceholderText(c.placeholder);
            box->setCurrentIndex(-1);
            layout->addWidget(box);
        }
        window.show();
        QCoreApplication::processEvents();
        if (c.opened) {
            combo->showPopup();
            combo->hidePopup();
        }
        // Both boxes hold longName with nothing chosen, so only the policy, and not the entry, can
        // decide the hint.
        EXPECT_EQ(combo->sizeHint(), reference->sizeHint()) << c.what;
        EXPECT_EQ(combo->minimumSizeHint(), reference->minimumSizeHint()) << c.what;
    }
}

TEST(FormComboList, aListMadeAfterTheBoxsFontChangedOpensInThatFont)
{
    AppTheme::apply(*qApp);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* combo = new FormCombo(&window);
    combo->addItems({u"كلية الطب"_s, u"كلية العلوم"_s});
    layout->addWidget(combo);
    window.show();
    QCoreApplication::processEvents();
    QFont larger = combo->font();
    // Nine pixels larger, so a list that kept the old font would clearly fail the check.
    larger.setPixelSize(combo->font().pixelSize() + 9);
    combo->setFont(larger);

    combo->showPopup();
    QCoreApplication::processEvents();
    // The popup is first made here, after setFont, and it must carry the box's new pixel size.
    EXPECT_EQ(combo->view()->window()->font().pixelSize(), larger.pixelSize());
    combo->hidePopup();
}

} // namespace

// A stored name of any length costs the list no more than its first characters: the entry is cut
// with an ellipsis and still stands for its value.
TEST(FormComboChoices, aStoredTextLongerThanAListShowsIsCutAndKeepsItsValue)
{
    FormCombo combo;
    // The text is 5 + 100000 characters long, far more than any list would show.
    const QString huge = u"كلية "_s + QString(100000, u'ب');
    // The first choice has only a text, and the second has a text and a value.
    combo.setChoices({{u"كل الكليات"_s}, {huge, u"c1"_s}});
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), u"كل الكليات"_s);
    // The shown text is the first shownChoiceLength characters plus an ellipsis, while the item
    // data keeps "c1".
    EXPECT_EQ(combo.itemText(1), huge.left(shownChoiceLength) + u"…"_s);
    EXPECT_EQ(combo.itemData(1), QVariant(u"c1"_s));
}

// Choices given again keep the entries that are the same, so a list filled anew while the user has
// chosen keeps the choice; the rest are replaced.
TEST(FormComboChoices, theEntriesThatStayTheSameKeepTheChosenOne)
{
    FormCombo combo;
    combo.setChoices({{u"كل الكليات"_s}, {u"كلية الطب"_s, u"c1"_s}, {u"كلية الهندسة"_s, u"c2"_s}});
    combo.setCurrentIndex(1);
    QStringList changes;
    QObject::connect(&combo, &QComboBox::currentTextChanged, [&changes](const QString& text) { changes << text; });

    // Entries 0 and 1 are the same as before, so the chosen entry 1 stays. Only entry 2 changes,
    // from c2 to c3.
    combo.setChoices({{u"كل الكليات"_s}, {u"كلية الطب"_s, u"c1"_s}, {u"كلية العلوم"_s, u"c3"_s}});
    EXPECT_EQ(combo.currentIndex(), 1);
    // No currentTextChanged was emitted, so anyone watching the choice sees no change.
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(combo.itemData(2), QVariant(u"c3"_s));

    // The text of entry 1 matches, but its value "c9" does not, so the entry counts as different
    // and is replaced. The third entry is dropped.
    combo.setChoices({{u"كل الكليات"_s}, {u"كلية الطب"_s, u"c9"_s}});
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemData(1), QVariant(u"c9"_s)) << "the same text for another value is another entry";
}
