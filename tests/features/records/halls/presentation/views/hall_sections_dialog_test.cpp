/*
 * Tests HallSectionsDialog inside a shown window for hall h1 of 40 seats. The dialog takes the
 * hall, a HallSectionsCubit from the database and a callback that counts successful saves. Rows
 * are found through their "sectionRow<n>" containers and typed into key by key. Tests check the
 * snack in the dialog for refusals and in the window after a close, the focus moves made by
 * keyboard, the alignment of each row's parts, and the accessible names.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include "app/widgets/form/form_field.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/status_view.h"
#include "features/accounts/accounts_module.h"
#include "features/admin/admin_module.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"
#include "features/records/halls/presentation/views/hall_sections_dialog.h"
#include "features/records/records_test_database.h"
#include "support/accessible_name_walk.h"
#include "support/failing_folder_sync.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

class HallSectionsDialogTest : public ::testing::Test {
protected:
    // The window is shown at 1024 by 600 as the dialog's parent, so the dialog and the snacks
    // shown after it closes have a visible host.
    HallSectionsDialogTest()
    {
        database.addHall(u"h1"_s, u"Hall A"_s, 40);
        hall.id = u"h1"_s;
        hall.name = u"Hall A"_s;
        hall.totalSeats = 40;
        window.resize(1024, 600);
        window.show();
    }
    void open()
    {
        // Each successful save calls the callback once, and savedCalls counts those calls.
        dialog = new HallSectionsDialog(
            hall, database.get<HallSectionsCubit>(), [this] { ++savedCalls; }, &window);
        dialog->show();
    }
    [[nodiscard]] QPushButton* button(const QString& name) const { return dialog->findChild<QPushButton*>(name); }
    [[nodiscard]] QLineEdit* field(int row, const QString& name) const
    {
        // Finds the row's container by its index, then the named field within it.
        return dialog->findChild<QWidget*>(u"sectionRow%1"_s.arg(row))->findChild<FormField*>(name)->lineEdit();
    }
    void typeRow(int row, const QString& name, const QString& first, const QString& last) const
    {
        typeText(field(row, u"sectionName"_s), name);
        typeText(field(row, u"sectionFirstSeat"_s), first);
        typeText(field(row, u"sectionLastSeat"_s), last);
    }
    // Yields an empty string when no snack bar is shown in the anchor.
    [[nodiscard]] QString snackIn(const QWidget* anchor) const
    {
        const SnackBar* bar = SnackBar::shownIn(anchor);
        return bar ? bar->text() : QString();
    }

    RecordsTestDatabase database{&registerAccountsCoreServices, &registerAdminModule};
    HallManagement hall;
    QWidget window;
    HallSectionsDialog* dialog = nullptr;
    int savedCalls = 0;
};

// Over a database whose folder sync after a journal's deletion can be made to fail.
class HallSectionsDialogFolderSyncTest : public FolderSyncFirst, public HallSectionsDialogTest {};

TEST_F(HallSectionsDialogTest, rowsAreNumberedAndARefusedSaveKeepsTheDialogOpen)
{
    database.addSection(u"s1"_s, u"h1"_s, 1, 10);
    open();
    EXPECT_EQ(field(0, u"sectionName"_s)->text(), u"S-s1"_s);
    EXPECT_EQ(field(0, u"sectionLastSeat"_s)->text(), u"10"_s);
    QTest::mouseClick(button(u"addSectionButton"_s), Qt::LeftButton);
    QTest::mouseClick(button(u"addSectionButton"_s), Qt::LeftButton);
    typeRow(1, u"B"_s, u"5"_s, u"20"_s);
    // Row 3 ends at seat 41, past the hall's 40 seats, so the message names section 3.
    typeRow(2, u"C"_s, u"30"_s, u"41"_s);

    QTest::mouseClick(button(u"saveSectionsButton"_s), Qt::LeftButton);
    EXPECT_EQ(snackIn(dialog), u"رقم نهاية المقاعد (41) يتجاوز سعة القاعة (40) في القسم 3"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(savedCalls, 0);

    QTest::mouseClick(dialog->findChild<QWidget*>(u"sectionRow2"_s)->findChild<QToolButton*>(u"removeSectionButton"_s),
                      Qt::LeftButton);
    // The removed row is deleted later, so the posted deletions are run before checking it is
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog->findChild<QWidget*>(u"sectionRow2"_s));
    QTest::mouseClick(button(u"saveSectionsButton"_s), Qt::LeftButton);
    // Row 2 (B, 5 to 20) now overlaps the stored s1 (1 to 10).
    EXPECT_EQ(snackIn(dialog), u"يوجد تداخل في نطاقات المقاعد بين الأقسام"_s);

    field(1, u"sectionFirstSeat"_s)->clear();
    // Starting B at 11 ends the overlap. The save succeeds, the dialog closes, and the success
    // shows in the window.
    typeText(field(1, u"sectionFirstSeat"_s), u"11"_s);
    QTest::mouseClick(button(u"saveSectionsButton"_s), Qt::LeftButton);
    EXPECT_EQ(savedCalls, 1);
    EXPECT_EQ(snackIn(&window), u"تم حفظ الأقسام بنجاح"_s);
    EXPECT_EQ(database.count(u"hall_sections"_s), 2);
}

TEST_F(HallSectionsDialogTest, aFailedLoadShowsItsTextAndOffersNoSaveOrAdd)
{
    database.addSection(u"s1"_s, u"h1"_s, 1, 10);
    // Closing the connection makes the dialog's load fail.
    database.db().close();
    open();
    EXPECT_TRUE(dialog->findChild<QLabel*>(u"sectionsLoadError"_s)->text().startsWith(u"خطأ في جلب الأقسام: "_s));
    EXPECT_FALSE(button(u"saveSectionsButton"_s)->isEnabled());
    EXPECT_FALSE(button(u"addSectionButton"_s)->isEnabled());
    EXPECT_TRUE(button(u"cancelSectionsButton"_s)->isEnabled());
}

// By keys alone: each new row takes the focus in its name, so what is typed next lands there; a
// removed row's focus goes to the row before it, and the last one's to the button that adds a
// first row again.
TEST_F(HallSectionsDialogTest, aNewRowTakesTheFocusAndARemovedOneHandsItOn)
{
    open();
    // The dialog is made active so the key clicks below reach its focused widget.
    QApplication::setActiveWindow(dialog);
    // Runs the posted deletions, so removed rows are gone before focus is checked.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    auto* addFirst = dialog->findChild<QWidget*>(u"sectionsEmptyView"_s)->findChild<QPushButton*>();
    ASSERT_NE(addFirst, nullptr);
    addFirst->setFocus(Qt::TabFocusReason);

    QTest::keyClick(addFirst, Qt::Key_Space);
    settle();
    QTest::keyClicks(QApplication::focusWidget(), u"A"_s);
    EXPECT_EQ(field(0, u"sectionName"_s)->text(), u"A"_s);

    button(u"addSectionButton"_s)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button(u"addSectionButton"_s), Qt::Key_Space);
    settle();
    QTest::keyClicks(QApplication::focusWidget(), u"B"_s);
    EXPECT_EQ(field(1, u"sectionName"_s)->text(), u"B"_s);
    EXPECT_EQ(field(0, u"sectionName"_s)->text(), u"A"_s);

    auto removeOf = [this](int row) {
        return dialog->findChild<QWidget*>(u"sectionRow%1"_s.arg(row))
            ->findChild<QToolButton*>(u"removeSectionButton"_s);
    };
    removeOf(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(removeOf(1), Qt::Key_Space);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), field(0, u"sectionName"_s));
    // Three tabs pass the name, first seat and last seat fields.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), removeOf(0)) << "Tab reads the row's fields, then its delete button";
    QTest::keyClick(removeOf(0), Qt::Key_Space);
    settle();
    // Removing the last row hands the focus back to the empty view's add button.
    EXPECT_EQ(QApplication::focusWidget(), addFirst);
}

} // namespace

TEST_F(HallSectionsDialogTest, aRowsNumberAndDeleteButtonStandLevelWithItsBoxes)
{
    database.addSection(u"s1"_s, u"h1"_s, 1, 10);
    open();
    // Events are processed so the row is laid out before positions are read.
    QCoreApplication::processEvents();
    const QWidget* row = dialog->findChild<QWidget*>(u"sectionRow0"_s);
    const auto middleOf = [row](const QWidget* widget) { return widget->mapTo(row, widget->rect().center()).y(); };
    const int box = middleOf(field(0, u"sectionName"_s));
    const QList<QLabel*> labels = row->findChildren<QLabel*>();
    // Finds the row's number badge by its text, 1 for the first row.
    const auto number = std::find_if(labels.begin(), labels.end(), [](const QLabel* l) { return l->text() == u"1"; });
    ASSERT_NE(number, labels.end());
    EXPECT_NEAR(middleOf(*number), box, 1) << "the number badge";
    EXPECT_NEAR(middleOf(row->findChild<QToolButton*>(u"removeSectionButton"_s)), box, 1) << "the delete button";
}

// Every row has a name, two seat fields and a delete button: a screen reader tells them apart by
// their rows, and the heading's close button from the footer's cancel.
TEST_F(HallSectionsDialogTest, eachRowsFieldsAndButtonsAreNamedAfterTheirRow)
{
    QAccessible::setActive(true);
    // The guard turns accessibility off again even when an assertion ends the test early.
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    database.addSection(u"s1"_s, u"h1"_s, 1, 10);
    open();
    QTest::mouseClick(button(u"addSectionButton"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    // NameWalk goes through the dialog's accessible tree and returns one line for each naming
    // fault it finds.
    const QStringList faults = NameWalk(QAccessible::queryAccessibleInterface(dialog)).faults();
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
    const auto nameOf = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(nameOf(field(1, u"sectionFirstSeat"_s)), u"من مقعد في القسم 2"_s);
    EXPECT_EQ(nameOf(dialog->findChild<QWidget*>(u"sectionRow1"_s)->findChild<QToolButton*>(u"removeSectionButton"_s)),
              u"حذف القسم 2"_s);
}

// Sections stored though the disk reported an error after them close the dialog as a save does,
// with the disk's sentence in place of the success.
TEST_F(HallSectionsDialogFolderSyncTest, sectionsStoredDespiteTheDisksErrorCloseTheDialogAndSaySo)
{
    open();
    QTest::mouseClick(dialog->findChild<StatusView*>(u"sectionsEmptyView"_s)->findChild<QPushButton*>(),
                      Qt::LeftButton);
    typeRow(0, u"A"_s, u"1"_s, u"40"_s);
    // Only the sync after this save fails, after the section has been stored.
    folderSync.failNext();

    QTest::mouseClick(button(u"saveSectionsButton"_s), Qt::LeftButton);

    EXPECT_TRUE(folderSync.failed());
    EXPECT_FALSE(dialog->isVisible());
    // The callback still runs once, so the halls list is read back as after a plain success.
    EXPECT_EQ(savedCalls, 1) << "the halls are read back";
    EXPECT_TRUE(snackIn(&window).startsWith(u"تم الحفظ، لكن القرص"_s)) << snackIn(&window).toStdString();
    EXPECT_EQ(SnackBar::shownIn(&window)->kind(), SnackBar::Kind::Info);
    EXPECT_EQ(database.count(u"hall_sections"_s, u"name = 'A' AND end_seat = 40"_s), 1);
}
