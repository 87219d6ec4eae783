/*
 * Tests for the FormCombo from app/widgets/form_combo.h, using a fixture with a short and a long
 * entry in a 320-pixel form. They check that a long choice never widens the box beyond the form
 * and that the closed box cuts it and shows the whole text as its tooltip. They also check that
 * the open list stays within its window and opens at its opening entry when nothing is chosen.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QTest>
#include <QVBoxLayout>

#include "app/theme/app_theme.h"
#include "app/widgets/form_combo.h"

using namespace Qt::StringLiterals;

namespace {

// Far wider than the form, so it has to be cut when closed.
const QString longName = u"كلية الدراسات العليا في علوم الحاسبات والمعلومات والذكاء الاصطناعي وتطبيقاتها الصناعية"_s;

// A themed 320-pixel form holding one combo: entry 0 is short and entry 1 is longName.
class FormComboTest : public ::testing::Test {
protected:
    FormComboTest()
    {
        AppTheme::apply(*qApp);
        form.setFixedWidth(320);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(combo);
        combo->addItem(u"كلية الطب"_s);
        combo->addItem(longName);
        form.show();
        QTest::qWait(0);
    }

    QWidget form;
    // Owned by form through its parent, and built after form because it is declared later.
    FormCombo* combo = new FormCombo(&form);
};

TEST_F(FormComboTest, aLongEntryNeverWidensTheBoxBeyondItsForm)
{
    combo->setCurrentIndex(1);
    EXPECT_LE(combo->minimumSizeHint().width(), form.width());
    EXPECT_LE(combo->sizeHint().width(), form.width());
    EXPECT_LE(combo->geometry().right(), form.contentsRect().right());
    EXPECT_GT(combo->width(), form.width() / 2) << "it takes its column's width";
}

TEST_F(FormComboTest, theClosedBoxCutsALongEntryAndItsTooltipHoldsTheWholeText)
{
    struct Case {
        int index;
        bool elided;
        QString toolTip;
    };
    // Only the long entry (1) is cut and gets a tooltip. The short entry and the empty choice (-1)
    // get neither.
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
    // At 800 pixels the list has room for longName whole. At 320 pixels it does not, but it must
    // stay inside the window.
    for (const Case& c : {Case{800, true}, Case{320, false}}) {
        QWidget window;
        window.resize(c.windowWidth, 200);
        form.setParent(&window);
        window.show();
        combo->showPopup();
        QCoreApplication::processEvents();
        const QAbstractItemView* list = combo->view();
        const QRect listRect = list->window()->geometry();
        const QRect windowRect(window.mapToGlobal(QPoint(0, 0)), window.size());
        EXPECT_EQ(list->viewport()->width() >= combo->fontMetrics().horizontalAdvance(longName), c.whole)
            << c.windowWidth;
        EXPECT_TRUE(windowRect.contains(listRect.topLeft()) && windowRect.contains(listRect.topRight()))
            << "the list stays within its window of " << c.windowWidth;
        combo->hidePopup();
        // Detaching the fixture's form keeps window's destructor from deleting it.
        form.setParent(nullptr);
    }
}

TEST(FormComboPopup, theOpenListStaysWithinItsWindow)
{
    // The program's theme opens the list below its box as a scrolling list.
    AppTheme::apply(*qApp);
    QWidget window;
    window.setGeometry(40, 40, 400, 300);
    auto* layout = new QVBoxLayout(&window);
    layout->addStretch(1);
    auto* combo = new FormCombo(&window);
    for (int index = 0; index < 40; ++index)
        combo->addItem(u"كلية %1"_s.arg(index));
    layout->addWidget(combo);
    // This leaves 120 pixels below the box, enough for the list to open downward.
    layout->addSpacing(120);
    window.show();
    QCoreApplication::processEvents();

    combo->showPopup();
    QCoreApplication::processEvents();
    const QWidget* list = combo->view()->window();
    EXPECT_LE(list->geometry().bottom(), window.mapToGlobal(window.rect().bottomLeft()).y())
        << "the list ends within the window";
    // The list keeps at least three visible rows.
    EXPECT_GE(combo->maxVisibleItems(), 3);
    combo->hidePopup();
}

TEST_F(FormComboTest, withNothingChosenTheListOpensAtItsOpeningEntryAndChoosesNothing)
{
    for (int year = 2025; year <= 2049; ++year)
        combo->addItem(QString::number(year));
    combo->setCurrentIndex(-1);
    // After the two fixture entries, "2040" is at index 17.
    combo->setOpeningIndex(combo->findText(u"2040"_s));

    combo->showPopup();
    QTest::qWait(0);
    EXPECT_EQ(combo->view()->currentIndex().data().toString(), u"2040"_s);
    EXPECT_TRUE(combo->view()->visualRect(combo->view()->currentIndex()).intersects(combo->view()->viewport()->rect()))
        << "the entry is scrolled into view";
    // Opening at 2040 did not choose it.
    EXPECT_EQ(combo->currentIndex(), -1);
    combo->hidePopup();

    combo->setCurrentIndex(combo->findText(u"2030"_s));
    combo->showPopup();
    QTest::qWait(0);
    EXPECT_EQ(combo->view()->currentIndex().data().toString(), u"2030"_s) << "a choice made opens at itself";
    combo->hidePopup();
}

} // namespace
