/*
 * Drives the exam-types list page through its real widgets against a test database, checking the
 * list order, the date column, search, refresh, and the add, rename and delete dialogs with their
 * snack messages. The fixture empties exam_types and inserts two rows with raw SQL, so every test
 * starts from the same known pair. open() must run before any driver or dialog helper, because it
 * creates both the page and the ListPageDriver that wraps it. Dialogs are looked up as children of
 * the page, so a null lookup is how the tests see that a dialog has closed.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/widgets/busy_button.h"
#include "app/widgets/delete_confirmation_dialog.h"
#include "app/widgets/form/form_field.h"
#include "features/records/exam_types/exam_types_module.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "features/records/exam_types/presentation/views/exam_type_name_dialog.h"
#include "features/records/exam_types/presentation/views/exam_types_page.h"
#include "features/records/records_test_database.h"
#include "support/dialog_title.h"
#include "support/list_page_driver.h"
#include "support/recording_navigator.h"

using namespace Qt::StringLiterals;

namespace {

// Column that holds each row's action buttons; TypeAction values are the index of a button inside
// that cell, as passed to clickAction.
constexpr int typeActionsColumn = 2;
enum TypeAction { EditType, DeleteType };

class ExamTypesPageTest : public ::testing::Test {
protected:
    ExamTypesPageTest()
    {
        // Removes any existing rows so the expected lists contain only the types inserted here.
        database.db().customStatement(u"DELETE FROM exam_types"_s);
        addType(u"t1"_s, u"نهائي"_s);
        addType(u"t2"_s, u"Midterm"_s);
    }
    void addType(const QString& id, const QString& name) const
    {
        // Rows are written straight to the table and bypass the cubit, so the page shows them only
        // on its first load or after a refresh.
        database.db().customStatement(u"INSERT INTO exam_types (id, name) VALUES (?, ?)"_s, {id, name});
    }
    void open()
    {
        // The page is created on demand, so a test can seed rows before the page first loads.
        page = std::make_unique<ExamTypesPage>(navigator, database.get<ExamTypeCubit>());
        page->resize(1024, 600);
        page->show();
        driver = std::make_unique<ListPageDriver>(page.get());
    }
    // findChild returns null when no such dialog exists, which the tests treat as the dialog
    // having closed.
    [[nodiscard]] ExamTypeNameDialog* nameDialog() const { return page->findChild<ExamTypeNameDialog*>(); }
    void submitName(const QString& name) const
    {
        QLineEdit* edit = nameDialog()->findChild<FormField*>(u"examTypeNameField"_s)->lineEdit();
        // Selecting first makes the typed text replace a prefilled name, such as "Quiz" in the
        // edit dialog, instead of being appended to it.
        edit->selectAll();
        typeText(edit, name);
        QTest::mouseClick(nameDialog()->submitButton(), Qt::LeftButton);
        // Lets queued work finish so the list and snack reflect the submit before the next
        // assertion.
        ListPageDriver::settle();
    }

    // Members are destroyed in reverse order, so the driver goes before the page and the page
    // before the database whose cubit it uses.
    RecordsTestDatabase database{&registerExamTypesModule};
    RecordingNavigator navigator;
    std::unique_ptr<ExamTypesPage> page;
    std::unique_ptr<ListPageDriver> driver;
};

TEST_F(ExamTypesPageTest, listsSearchesAndRefreshesTheTypes)
{
    open();
    // Rows are sorted by name, and the Latin name comes before the Arabic one.
    EXPECT_EQ(driver->column(), (QStringList{u"Midterm"_s, u"نهائي"_s}));
    const QDate today = QDate::currentDate();
    // The second column shows today's creation date as day/month/year with no zero padding.
    EXPECT_EQ(driver->cell(0, 1), u"%1/%2/%3"_s.arg(today.day()).arg(today.month()).arg(today.year()));

    // Search ignores letter case: "MID" still matches "Midterm".
    driver->search(u"MID"_s);
    EXPECT_EQ(driver->column(), QStringList{u"Midterm"_s});
    // A lone space is not treated as an empty query; it matches nothing and switches the list to
    // the empty view with the no-results title.
    driver->search(u" "_s);
    EXPECT_EQ(driver->view(), ListArea::View::Empty);
    EXPECT_EQ(driver->statusTitle(), u"لا توجد نتائج مطابقة لبحثك"_s);
    // Clears the search so the refreshed list below is complete.
    driver->search(QString());

    addType(u"t3"_s, u"Oral"_s);
    // t3 was inserted behind the page's back and only appears once the refresh button reloads the
    // list.
    QTest::mouseClick(page->findChild<QToolButton*>(u"refreshButton"_s), Qt::LeftButton);
    EXPECT_EQ(driver->column(), (QStringList{u"Midterm"_s, u"Oral"_s, u"نهائي"_s}));
}

TEST_F(ExamTypesPageTest, addRenameAndDeleteGoThroughTheirDialogs)
{
    open();
    QTest::mouseClick(page->findChild<QPushButton*>(u"addExamTypeButton"_s), Qt::LeftButton);
    ASSERT_TRUE(nameDialog());
    EXPECT_EQ(shownTitle(nameDialog()), u"إضافة نوع امتحان جديد"_s);
    // A whitespace-only name is refused and the dialog stays open.
    submitName(u"   "_s);
    ASSERT_TRUE(nameDialog() && nameDialog()->isVisible()) << "a blank name keeps the dialog open";
    // Surrounding spaces are trimmed, so the stored and listed name is "Quiz".
    submitName(u" Quiz "_s);
    EXPECT_FALSE(nameDialog());
    EXPECT_EQ(driver->column(), (QStringList{u"Midterm"_s, u"Quiz"_s, u"نهائي"_s}));

    driver->clickAction(u"Quiz"_s, typeActionsColumn, EditType);
    ASSERT_TRUE(nameDialog());
    EXPECT_EQ(shownTitle(nameDialog()), u"تعديل نوع الامتحان"_s);
    EXPECT_EQ(nameDialog()->findChild<FormField*>(u"examTypeNameField"_s)->text(), u"Quiz"_s);
    // Renaming to another type's name is refused with a conflict snack, and the list keeps "Quiz".
    submitName(u"Midterm"_s);
    EXPECT_EQ(driver->snack(), u"اسم نوع الامتحان موجود بالفعل لنوع آخر"_s);
    driver->clickAction(u"Quiz"_s, typeActionsColumn, EditType);
    submitName(u"Oral"_s);
    EXPECT_EQ(driver->column(), (QStringList{u"Midterm"_s, u"Oral"_s, u"نهائي"_s}));

    // An exam that refers to t1 puts that type in use, so deleting it below fails with an error
    // snack and the row stays listed.
    database.addExam(u"e1"_s, {}, 0, 0, 1, u"t1"_s);
    driver->clickAction(u"نهائي"_s, typeActionsColumn, DeleteType);
    auto* confirmation = page->findChild<DeleteConfirmationDialog*>();
    ASSERT_TRUE(confirmation && confirmation->findChild<QPushButton*>(u"deleteButton"_s));
    EXPECT_EQ(confirmation->findChild<QLabel*>(u"deleteQuestion"_s)->text(),
              u"هل أنت متأكد من حذف نوع الامتحان \"نهائي\"؟"_s);
    QTest::mouseClick(confirmation->findChild<QPushButton*>(u"deleteButton"_s), Qt::LeftButton);
    driver->settle();
    EXPECT_EQ(driver->snack(), u"فشل في حذف نوع الامتحان"_s);
    EXPECT_EQ(driver->snackKind(), SnackBar::Kind::Error);
    EXPECT_EQ(driver->column(), (QStringList{u"Midterm"_s, u"Oral"_s, u"نهائي"_s}));

    // "Oral" has no exams, so its deletion goes through and the row disappears.
    driver->clickAction(u"Oral"_s, typeActionsColumn, DeleteType);
    QTest::mouseClick(page->findChild<DeleteConfirmationDialog*>()->findChild<QPushButton*>(u"deleteButton"_s),
                      Qt::LeftButton);
    driver->settle();
    EXPECT_EQ(driver->column(), (QStringList{u"Midterm"_s, u"نهائي"_s}));
}

} // namespace
