/*
 * Drives the college management page the way a user does: clicking buttons, typing into the name
 * field and pressing Enter, then settling queued events before reading the list, the snack bar and
 * any open dialog. The fixture builds the page over a CollegeManagementCubit taken from the
 * fixture's services and a RecordingNavigator. ListPageDriver reads the list area's view, rows,
 * cells and snack. Data is seeded through the CollegeAdminFixture helpers, and outcomes are
 * checked against both the table and the repository. The last suite puts FolderSyncFirst under the
 * page fixture so that a folder sync can be made to fail after a write has been stored.
 */
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/navigation/route_paths.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/delete_confirmation_dialog.h"
#include "app/widgets/form/field_support_line.h"
#include "app/widgets/info_box.h"
#include "app/widgets/table/list_area.h"
#include "app/widgets/table/row_table_model_base.h"
#include "core/exceptions.h"
#include "features/records/colleges/college_admin_fixture.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/colleges/presentation/views/college_form_dialog.h"
#include "features/records/colleges/presentation/views/college_management_page.h"
#include "support/dialog_title.h"
#include "support/failing_folder_sync.h"
#include "support/form_field_access.h"
#include "support/list_page_driver.h"
#include "support/recording_navigator.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// Indexes of the edit and delete buttons within a row's actions cell. They are passed to
// ListPageDriver::clickAction and used to index the CellAction list read from the model.
constexpr int editPosition = 0;
constexpr int deletePosition = 1;

class CollegeManagementPageTest : public ::testing::Test, protected CollegeAdminFixture {
protected:
    // The page is destroyed explicitly and events are settled while the cubit and fixture still
    // exist, so the page's teardown and any closed dialogs are processed before the rest of the
    // fixture goes.
    ~CollegeManagementPageTest() override
    {
        page.reset();
        ListPageDriver::settle();
    }

    // Each call builds a new page and a driver bound to it, so tests that reset the page must call
    // this again before using driver. The fixed size and show() give the table a real layout to
    // click into.
    void openPage()
    {
        page = std::make_unique<CollegeManagementPage>(navigator, cubit);
        page->resize(1280, 800);
        page->show();
        driver = std::make_unique<ListPageDriver>(page.get());
    }
    // Lets the live list deliver and closed dialogs go.
    void settleAll() const
    {
        settle();
        ListPageDriver::settle();
    }

    // Both dialog lookups return nullptr once the dialog is gone, which is how the tests check
    // that a dialog closed.
    [[nodiscard]] CollegeFormDialog* formDialog() const { return page->findChild<CollegeFormDialog*>(); }
    [[nodiscard]] DeleteConfirmationDialog* deleteDialog() const
    {
        return page->findChild<DeleteConfirmationDialog*>();
    }
    [[nodiscard]] QLineEdit* nameEdit() const
    {
        // Assumes the form dialog is open; neither the dialog lookup nor the field lookup is
        // null-checked.
        return formDialog()->findChild<FormField*>(u"collegeNameField"_s)->lineEdit();
    }
    void typeName(const QString& name) const
    {
        // Clearing first makes the typed text replace the previous name rather than extend it.
        // typeText types key by key, so the field's length limit applies, as the 101-character
        // case shows.
        nameEdit()->clear();
        typeText(nameEdit(), name);
    }
    void openAddDialog() const
    {
        QTest::mouseClick(page->findChild<QPushButton*>(u"addCollegeButton"_s), Qt::LeftButton);
        // An ASSERT in a void helper only returns from this helper; the calling test carries on.
        ASSERT_NE(formDialog(), nullptr);
    }
    // Adds through the dialog as a user does: the button, the name, Enter.
    void addThroughDialog(const QString& name)
    {
        openAddDialog();
        typeName(name);
        QTest::keyClick(nameEdit(), Qt::Key_Return);
        settleAll();
    }
    void clickAction(const QString& name, int position) const
    {
        driver->clickAction(name, CollegeManagementPage::actionsColumn, position);
    }

    // Taken from the shared services, so the same holder outlives each page instance. The
    // back-arrow and folder-sync tests rely on this to watch it after a page is gone.
    std::shared_ptr<CollegeManagementCubit> cubit = services.get<CollegeManagementCubit>();
    RecordingNavigator navigator;
    std::unique_ptr<CollegeManagementPage> page;
    std::unique_ptr<ListPageDriver> driver;
};

TEST_F(CollegeManagementPageTest, showsEveryCollegeWithItsCountsDateAndDeleteColour)
{
    const QString medicine = addCollege(u"Medicine"_s);
    addCollege(u"الهندسة"_s);
    addProfile(u"u1"_s, medicine);
    addProfile(u"u2"_s, medicine);
    addExam(u"e1"_s, medicine);
    // A loaded list from an earlier visit does not skip the loading view.
    cubit->loadColleges();

    openPage();
    // The page starts in the Loading view even though the cubit already holds a list. Only after
    // settling does the table appear.
    EXPECT_EQ(driver->view(), ListArea::View::Loading);
    settleAll();

    ASSERT_EQ(driver->view(), ListArea::View::Table);
    EXPECT_EQ(page->findChild<QLabel*>(u"pageTitle"_s)->text(), u"إدارة الكليات"_s);
    const int row = driver->shownRowOf(u"Medicine"_s);
    ASSERT_GE(row, 0);
    // Columns 1 to 3 are the profile count (two profiles give "2"), the exam count (one exam gives
    // "1") and the creation date formatted d/M/yyyy, which is today because the colleges were just
    // added.
    EXPECT_EQ(driver->cell(row, 1), u"2"_s);
    EXPECT_EQ(driver->cell(row, 2), u"1"_s);
    EXPECT_EQ(driver->cell(row, 3), QDate::currentDate().toString(u"d/M/yyyy"_s));
    // Reads the CellAction list stored under ActionsRole in the actions column of the named row.
    // Its deletePosition entry is the delete button.
    const auto deleteColourOf = [this](const QString& name) {
        const QModelIndex index =
            driver->table()->model()->index(driver->shownRowOf(name), CollegeManagementPage::actionsColumn);
        return index.data(RowTableModelBase::ActionsRole).value<QList<CellAction>>().at(deletePosition).colorRole;
    };
    // Medicine has profiles and an exam, so its delete action is muted. The unused college gets
    // the danger colour.
    EXPECT_EQ(deleteColourOf(u"Medicine"_s), u"muted"_s);
    EXPECT_EQ(deleteColourOf(u"الهندسة"_s), u"danger"_s);
}

TEST_F(CollegeManagementPageTest, searchIsLowerCasedAndKeepsItsSpaces)
{
    for (const QString& name : {u"Medicine"_s, u"Veterinary medicine"_s, u"الهندسة"_s})
        addCollege(name);
    openPage();
    settleAll();
    const QStringList all = driver->column();
    ASSERT_EQ(all.size(), 3);

    struct Case {
        QString query;
        QStringList shown;
    };
    // "MEDIC" matches both English names regardless of case. The leading space in " medicine" is
    // kept, so it matches only "Veterinary medicine". The trailing space in " Medicine " matches
    // nothing, and an empty query shows all three names.
    const Case cases[] = {
        {u"MEDIC"_s, {u"Medicine"_s, u"Veterinary medicine"_s}},
        {u"هندسة"_s, {u"الهندسة"_s}},
        {u" medicine"_s, {u"Veterinary medicine"_s}},
        {u" Medicine "_s, {}},
        {u""_s, all},
    };
    for (const Case& c : cases) {
        driver->search(c.query);
        QStringList shown = driver->column();
        // Both lists are sorted so the check does not depend on the table's row order.
        shown.sort();
        QStringList expected = c.shown;
        expected.sort();
        EXPECT_EQ(shown, expected) << c.query.toStdString();
    }

    // A query with no match shows the Empty view with the no-search-results title, which differs
    // from the empty-database title in the next test.
    driver->search(u"nothing like it"_s);
    EXPECT_EQ(driver->view(), ListArea::View::Empty);
    EXPECT_EQ(driver->statusTitle(), u"لا توجد نتائج للبحث"_s);
}

TEST_F(CollegeManagementPageTest, anEmptyDatabaseInvitesTheFirstCollege)
{
    openPage();
    settleAll();
    EXPECT_EQ(driver->view(), ListArea::View::Empty);
    EXPECT_EQ(driver->statusTitle(), u"لا توجد كليات مضافة"_s);
    EXPECT_EQ(driver->area().statusContent().line, u"ابدأ بإضافة كلية جديدة"_s);
}

TEST_F(CollegeManagementPageTest, addingThroughTheDialogShowsTheNewCollegeAndRefusesADuplicate)
{
    openPage();
    settleAll();
    openAddDialog();
    EXPECT_EQ(shownTitle(formDialog()), u"إضافة كلية جديدة"_s);
    EXPECT_EQ(formDialog()->submitButton()->label(), u"إضافة"_s);
    // The add dialog has a fixed width of 400 and gives focus to the name field when it opens.
    EXPECT_EQ(formDialog()->width(), 400);
    EXPECT_EQ(formDialog()->focusWidget(), nameEdit()) << "the name can be typed at once";
    EXPECT_TRUE(formDialog()->findChild<InfoBox*>()->text().contains(u"بعد إضافة الكلية"_s));
    formDialog()->reject();
    settleAll();

    // A name containing a hyphen, a digit and a full stop passes validation and is added; the
    // dialog closes with a success snack.
    addThroughDialog(u"كلية الطب - 2.ب"_s);
    EXPECT_EQ(formDialog(), nullptr);
    EXPECT_EQ(driver->snack(), u"تم إضافة الكلية بنجاح"_s);
    EXPECT_EQ(driver->snackKind(), SnackBar::Kind::Success);
    EXPECT_EQ(driver->column(), QStringList{u"كلية الطب - 2.ب"_s});

    // The same name with extra spaces is trimmed and refused as a duplicate. The dialog still
    // closes, an Error snack shows, and the table keeps its single row rather than switching to a
    // failed-load view.
    addThroughDialog(u"  كلية الطب - 2.ب "_s);
    EXPECT_EQ(formDialog(), nullptr);
    EXPECT_EQ(driver->snack(), u"اسم الكلية موجود بالفعل"_s);
    EXPECT_EQ(driver->snackKind(), SnackBar::Kind::Error);
    EXPECT_EQ(driver->view(), ListArea::View::Table) << "a refused add is no failed load";
    EXPECT_EQ(driver->column(), QStringList{u"كلية الطب - 2.ب"_s});
}

TEST_F(CollegeManagementPageTest, theDialogRefusesABadNameAndStaysOpen)
{
    openPage();
    settleAll();
    struct Case {
        QString typed;
        QString error;
    };
    const Case cases[] = {
        {u""_s, u"اسم الكلية مطلوب"_s},
        {u"   "_s, u"اسم الكلية مطلوب"_s},
        {u"ط"_s, u"اسم الكلية يجب أن يكون أكثر من حرفين"_s},
        {u"a@b"_s, u"اسم الكلية يحتوي على أحرف غير صالحة"_s},
        {u"Arts_1"_s, u"اسم الكلية يحتوي على أحرف غير صالحة"_s},
        {u"Arts/Design"_s, u"اسم الكلية يحتوي على أحرف غير صالحة"_s},
    };
    // One dialog stays open through all cases, and each typed value replaces the previous one
    // before submitting.
    openAddDialog();
    for (const Case& c : cases) {
        typeName(c.typed);
        QTest::mouseClick(formDialog()->submitButton(), Qt::LeftButton);
        ASSERT_NE(formDialog(), nullptr) << c.typed.toStdString();
        EXPECT_TRUE(formDialog()->isVisible());
        EXPECT_EQ(formDialog()->findChild<FormField*>(u"collegeNameField"_s)->error(), c.error)
            << c.typed.toStdString();
    }
    // None of the refused names reached the repository.
    EXPECT_TRUE(repository->getColleges()->empty());

    // Typing 101 characters leaves 100 in the field, and the counter reads 100/100.
    typeName(QString(101, u'a'));
    EXPECT_EQ(nameEdit()->text().size(), 100);
    EXPECT_EQ(shownCounter(formDialog()->findChild<FormField*>(u"collegeNameField"_s)), u"100/100"_s);
}

TEST_F(CollegeManagementPageTest, editingKeepsTheIdAndAnUnchangedNameStillSucceeds)
{
    const QString id = addCollege(u"Science"_s);
    openPage();
    settleAll();

    clickAction(u"Science"_s, editPosition);
    ASSERT_NE(formDialog(), nullptr);
    EXPECT_EQ(shownTitle(formDialog()), u"تعديل الكلية"_s);
    EXPECT_EQ(formDialog()->submitButton()->label(), u"تحديث"_s);
    EXPECT_EQ(nameEdit()->text(), u"Science"_s);
    EXPECT_TRUE(formDialog()->findChild<InfoBox*>()->text().contains(u"سيؤثر على جميع المستخدمين"_s));
    // Lets the dialog finish laying out its wrapped note before the scroll bar's range is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(formDialog()->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0)
        << "the dialog is as tall as its wrapped note needs";
    // Submitting the unchanged name succeeds with the update snack rather than being refused as a
    // duplicate of itself.
    QTest::mouseClick(formDialog()->submitButton(), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(formDialog(), nullptr);
    EXPECT_EQ(driver->snack(), u"تم تحديث الكلية بنجاح"_s);

    clickAction(u"Science"_s, editPosition);
    typeName(u"Sciences"_s);
    QTest::keyClick(nameEdit(), Qt::Key_Return);
    settleAll();
    EXPECT_EQ(driver->column(), QStringList{u"Sciences"_s});
    // The rename updates the existing record, so the stored college keeps the id it was created
    // with.
    EXPECT_EQ(repository->getColleges()->front().id, id);
}

TEST_F(CollegeManagementPageTest, deleteIsRefusedForACollegeInUseAndAllowedOtherwise)
{
    const QString used = addCollege(u"Used"_s);
    addProfile(u"u1"_s, used);
    addExam(u"e1"_s, used);
    addExam(u"e2"_s, used);
    addCollege(u"Free"_s);
    const QString withCourses = addCollege(u"Courses only"_s);
    addCourse(u"k1"_s, withCourses);
    openPage();
    settleAll();

    clickAction(u"Used"_s, deletePosition);
    ASSERT_NE(deleteDialog(), nullptr);
    EXPECT_EQ(withoutIsolates(deleteDialog()->findChild<QLabel*>(u"deleteQuestion"_s)->text()),
              u"هل أنت متأكد من حذف كلية \"Used\"؟"_s);
    // Used has one profile and two exams. The info box lists both counts, and no delete button is
    // offered.
    EXPECT_EQ(deleteDialog()->findChild<InfoBox*>()->text(),
              u"لا يمكن حذف هذه الكلية لأنها مرتبطة بـ:\n• 1 مستخدم نشط\n• 2 امتحان نشط"_s);
    EXPECT_EQ(deleteDialog()->findChild<QPushButton*>(u"deleteButton"_s), nullptr);
    deleteDialog()->reject();
    settleAll();

    // Free has no links, so there is no info box and the delete button is present.
    clickAction(u"Free"_s, deletePosition);
    ASSERT_NE(deleteDialog(), nullptr);
    EXPECT_EQ(deleteDialog()->findChild<InfoBox*>(), nullptr);
    QTest::mouseClick(deleteDialog()->findChild<QPushButton*>(u"deleteButton"_s), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(driver->snack(), u"تم حذف الكلية بنجاح"_s);
    EXPECT_EQ(driver->shownRowOf(u"Free"_s), -1);

    // Courses are not listed in the dialog, so the delete button is offered for "Courses only".
    // The store then refuses the delete: an Error snack shows, and the table keeps every row it
    // had.
    const QStringList before = driver->column();
    clickAction(u"Courses only"_s, deletePosition);
    QTest::mouseClick(deleteDialog()->findChild<QPushButton*>(u"deleteButton"_s), Qt::LeftButton);
    settleAll();
    EXPECT_EQ(driver->snack(), u"لا يمكن حذف الكلية لوجود مقررات دراسية مرتبطة بها"_s);
    EXPECT_EQ(driver->snackKind(), SnackBar::Kind::Error);
    EXPECT_EQ(driver->view(), ListArea::View::Table) << "the list stays in view";
    EXPECT_EQ(driver->column(), before) << "with every row it had";
}

TEST_F(CollegeManagementPageTest, theBackArrowGoesToTheDashboardAndALeftPageStopsWatching)
{
    openPage();
    settleAll();
    QTest::mouseClick(page->findChild<QToolButton*>(u"backButton"_s), Qt::LeftButton);
    // The navigator records each navigation as "go " followed by the route.
    EXPECT_EQ(navigator.visited, QStringList{u"go "_s + RoutePaths::admin});

    // After the page is destroyed, a college added elsewhere leaves the shared cubit's state
    // unchanged. This shows the page's live list stopped when the page left.
    page.reset();
    settleAll();
    const CollegeManagementState before = cubit->state();
    addCollege(u"Added elsewhere"_s);
    settleAll();
    EXPECT_EQ(cubit->state(), before);
}

TEST(CollegeFormDialogTest, aThrowingSaveSaysSoAndLeavesTheDialogUsable)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    // std::nullopt opens the dialog without an existing college, and the save callback always
    // throws.
    auto* dialog = new CollegeFormDialog(
        std::nullopt, [](const QString&) { throw std::runtime_error("disk full"); }, &window);
    dialog->show();
    typeText(dialog->findChild<FormField*>(u"collegeNameField"_s)->lineEdit(), u"Arts"_s);
    QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);

    // The exception is caught inside the dialog. It stays visible and no longer busy, and it shows
    // an Error snack made of the fixed prefix and userErrorText of the exception.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isBusy());
    const SnackBar* bar = SnackBar::shownIn(dialog);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), u"حدث خطأ: "_s + userErrorText(std::runtime_error("disk full")));
    EXPECT_EQ(bar->kind(), SnackBar::Kind::Error);
}

// The page over a database whose folder sync after a journal's deletion can be made to fail.
class CollegeManagementPageFolderSyncTest : public FolderSyncFirst, public CollegeManagementPageTest {};

} // namespace

// The change is stored though the disk reported an error after it: it is shown as stored, the
// dialog closes as after a success, and doing it again stores nothing twice.
TEST_F(CollegeManagementPageFolderSyncTest, aChangeStoredDespiteTheDiskIsShownAsStoredAndNotMadeTwice)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        QStringList shown;
    };
    // Each change is performed through the page as a user would, then settled.
    const auto renameScience = [this] {
        clickAction(u"Science"_s, editPosition);
        typeName(u"Sciences"_s);
        QTest::keyClick(nameEdit(), Qt::Key_Return);
        settleAll();
    };
    const auto deleteScience = [this] {
        clickAction(u"Science"_s, deletePosition);
        QTest::mouseClick(deleteDialog()->findChild<QPushButton*>(u"deleteButton"_s), Qt::LeftButton);
        settleAll();
    };
    const Case cases[] = {
        {"an edit", renameScience, {u"Sciences"_s}},
        {"a delete", deleteScience, {}},
        {"an add", [this] { addThroughDialog(u"Arts"_s); }, {u"Arts"_s, u"Science"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The page before goes first: leaving, it stops the shared holder's live list.
        driver.reset();
        page.reset();
        // Each case starts from a table holding only Science, whatever the previous case left
        // behind.
        db().customStatement(u"DELETE FROM colleges"_s);
        addCollege(u"Science"_s);
        openPage();
        settleAll();
        // Arms the fake so that the next folder sync fails after the change has been written.
        folderSync.failNext();

        c.change();

        // Confirms the armed failure actually happened during the change.
        EXPECT_TRUE(folderSync.failed());
        EXPECT_EQ(formDialog(), nullptr) << "the dialog closes as after a success";
        // The snack is an Info message beginning with the saved-but-disk text, not an error.
        EXPECT_TRUE(driver->snack().startsWith(u"تم الحفظ، لكن القرص"_s)) << driver->snack().toStdString();
        EXPECT_EQ(driver->snackKind(), SnackBar::Kind::Info);
        // The delete case leaves no colleges, so the page shows the Empty view; the other cases
        // show the Table view.
        EXPECT_EQ(driver->view(), c.shown.isEmpty() ? ListArea::View::Empty : ListArea::View::Table);
        QStringList stored;
        // Names read back from the repository must equal the names in the table, so the stored
        // change is both kept and shown.
        const auto colleges = repository->getColleges();
        for (const CollegeManagement& college : *colleges)
            stored << college.name;
        stored.sort();
        EXPECT_EQ(stored, c.shown);
        QStringList shown = driver->column();
        shown.sort();
        EXPECT_EQ(shown, c.shown) << "what is shown is what is stored";
    }

    // The last case left Arts and Science stored. Adding Arts again is refused as a duplicate, and
    // the count stays at 2.
    addThroughDialog(u"Arts"_s);
    EXPECT_EQ(driver->snack(), u"اسم الكلية موجود بالفعل"_s) << "the stored add is not made twice";
    EXPECT_EQ(repository->getColleges()->size(), 2);
}
