/*
 * Drives HallManagementPage as a user would, over a test database. The page is built on a shared
 * HallManagementCubit and a factory that makes a HallSectionsCubit for each sections dialog.
 * ListPageDriver reads the page's table, search, status, snack bar and action buttons. Tests open
 * the page after seeding halls, sections and exams. They then click buttons or row actions, type
 * into the form dialog through its FormFields, and settle the driver before reading the list or
 * the snack.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/widgets/busy_button.h"
#include "app/widgets/delete_confirmation_dialog.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/info_box.h"
#include "app/widgets/status_view.h"
#include "features/accounts/accounts_module.h"
#include "features/admin/admin_module.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"
#include "features/records/halls/presentation/views/hall_form_dialog.h"
#include "features/records/halls/presentation/views/hall_management_page.h"
#include "features/records/halls/presentation/views/hall_sections_dialog.h"
#include "features/records/records_test_database.h"
#include "support/dialog_title.h"
#include "support/failing_folder_sync.h"
#include "support/list_page_driver.h"
#include "support/recording_navigator.h"

using namespace Qt::StringLiterals;

namespace {

// Column of each row's action buttons. The enum values index that row's action list: edit 0,
// sections 1, delete 2.
constexpr int hallActionsColumn = 5;
enum HallAction { EditHall, HallSections, DeleteHall };

class HallManagementPageTest : public ::testing::Test {
protected:
    void open()
    {
        // The factory is called each time the page needs a sections editor, so each dialog gets
        // its own cubit from the database.
        page = std::make_unique<HallManagementPage>(navigator, cubit,
                                                    [this] { return database.get<HallSectionsCubit>(); });
        page->resize(1280, 800);
        page->show();
        driver = std::make_unique<ListPageDriver>(page.get());
    }
    // Yields null when no form dialog is open.
    [[nodiscard]] HallFormDialog* formDialog() const { return page->findChild<HallFormDialog*>(); }
    [[nodiscard]] FormField* formField(const QString& name) const { return formDialog()->findChild<FormField*>(name); }
    // Clears first so earlier text never mixes in. The text is typed key by key, so the field's
    // own limits apply, such as the four-digit capacity.
    void fill(const QString& objectName, const QString& text) const
    {
        QLineEdit* edit = formField(objectName)->lineEdit();
        edit->clear();
        typeText(edit, text);
    }
    void submitForm() const { QTest::mouseClick(formDialog()->submitButton(), Qt::LeftButton); }
    // Each sort button's object name ends in its key's number.
    void clickSort(int key) const
    {
        QTest::mouseClick(page->findChild<QPushButton*>(u"sortButton%1"_s.arg(key)), Qt::LeftButton);
    }

    RecordsTestDatabase database{&registerAccountsCoreServices, &registerAdminModule};
    RecordingNavigator navigator;
    std::shared_ptr<HallManagementCubit> cubit = database.get<HallManagementCubit>();
    std::unique_ptr<HallManagementPage> page;
    std::unique_ptr<ListPageDriver> driver;
};

TEST_F(HallManagementPageTest, opensOnAFreshListEvenWhenOneIsHeld)
{
    // The cubit already holds a list loaded before Hall A existed. Seeing Hall A shows that
    // opening the page loads the list again.
    cubit->loadHalls();
    database.addHall(u"h1"_s, u"Hall A"_s, 40);
    open();
    EXPECT_EQ(driver->column(), QStringList{u"Hall A"_s});
    QTest::mouseClick(page->findChild<QToolButton*>(u"backButton"_s), Qt::LeftButton);
    EXPECT_EQ(navigator.visited, QStringList{u"go /admin"_s});
}

TEST_F(HallManagementPageTest, rowsShowSizeClassUtilizationUseAndSections)
{
    // The last argument of addHall is the hall's priority, shown in the name cell's detail as 2.
    // Busy has 10 seats and 12 exams, which is shown as 120.0% and coloured success. Small has no
    // exams, so it shows 0.0% and is coloured danger.
    database.addHall(u"h1"_s, u"Small"_s, 49, 2);
    database.addHall(u"h2"_s, u"Busy"_s, 10, 1);
    database.addSection(u"s1"_s, u"h2"_s, 1, 5);
    for (int i = 0; i < 12; ++i)
        database.addExam(u"e%1"_s.arg(i), u"h2"_s, 1, 1);
    open();

    const int small = driver->shownRowOf(u"Small"_s);
    const int busy = driver->shownRowOf(u"Busy"_s);
    EXPECT_EQ(driver->cell(small, 1), u"49 مقعد"_s);
    EXPECT_EQ(driver->cell(small, 2), u"صغيرة"_s);
    EXPECT_EQ(driver->cell(small, 2, RowTableModelBase::TextRoleRole), u"warning"_s);
    EXPECT_EQ(driver->cell(small, 3), u"0.0%"_s);
    EXPECT_EQ(driver->cell(small, 3, RowTableModelBase::TextRoleRole), u"danger"_s);
    EXPECT_EQ(driver->cell(small, 4, RowTableModelBase::TextRoleRole), u"muted"_s);
    EXPECT_TRUE(
        driver->cell(small, 0, RowTableModelBase::DetailRole).startsWith(u"أولوية التوزيع: 2\nتاريخ الإنشاء: "_s));
    EXPECT_EQ(driver->cell(busy, 3), u"120.0%"_s);
    EXPECT_EQ(driver->cell(busy, 3, RowTableModelBase::TextRoleRole), u"success"_s);
    EXPECT_EQ(driver->cell(busy, 4), u"12"_s);
    EXPECT_EQ(driver->cell(busy, 4, RowTableModelBase::TextRoleRole), u"success"_s);

    const auto actionsOf = [&](int row) {
        return driver->table()
            ->model()
            ->index(row, hallActionsColumn)
            .data(RowTableModelBase::ActionsRole)
            .value<QList<CellAction>>();
    };
    // The sections action's tooltip and colour depend on whether the hall has sections. The delete
    // action is coloured danger only for the hall without exams.
    EXPECT_EQ(actionsOf(small)[HallSections].toolTip, u"إضافة أقسام"_s);
    EXPECT_EQ(actionsOf(small)[HallSections].colorRole, u"muted"_s);
    EXPECT_EQ(actionsOf(small)[DeleteHall].colorRole, u"danger"_s);
    EXPECT_EQ(actionsOf(busy)[HallSections].toolTip, u"إدارة الأقسام (1)"_s);
    EXPECT_EQ(actionsOf(busy)[HallSections].colorRole, u"teal"_s);
    EXPECT_EQ(actionsOf(busy)[DeleteHall].colorRole, u"muted"_s);
}

TEST_F(HallManagementPageTest, searchIgnoresCaseKeepsSpacesAndSortButtonsOrderTheList)
{
    database.addHall(u"h1"_s, u"Hall A"_s, 30, 2);
    database.addHall(u"h2"_s, u"hall b"_s, 90, 0);
    database.addHall(u"h3"_s, u"Other"_s, 60, 1);
    open();
    EXPECT_EQ(driver->column(), (QStringList{u"Hall A"_s, u"Other"_s, u"hall b"_s}));

    struct Case {
        QString query;
        QStringList shown;
    };
    // Search ignores case, so "a" finds "Hall A" and "hall b" but not "Other". A single space is
    // kept as a query and matches the names holding one. An empty query shows every hall again.
    for (const Case& c : {Case{u"a"_s, {u"Hall A"_s, u"hall b"_s}}, Case{u" "_s, {u"Hall A"_s, u"hall b"_s}},
                          Case{u"zz"_s, {}}, Case{QString(), {u"Hall A"_s, u"Other"_s, u"hall b"_s}}}) {
        driver->search(c.query);
        EXPECT_EQ(driver->column(), c.shown) << c.query.toStdString();
    }
    driver->search(u"zz"_s);
    EXPECT_EQ(driver->statusTitle(), u"لا توجد نتائج للبحث"_s);
    driver->search(QString());

    // Capacities are 30, 90 and 60. The first click orders them from smallest to largest and a
    // second click on the same key reverses them. Only the chosen key's button stays checked.
    clickSort(int(HallListOrder::Key::Capacity));
    EXPECT_EQ(driver->column(), (QStringList{u"Hall A"_s, u"Other"_s, u"hall b"_s}));
    clickSort(int(HallListOrder::Key::Capacity));
    EXPECT_EQ(driver->column(), (QStringList{u"hall b"_s, u"Other"_s, u"Hall A"_s}));
    EXPECT_TRUE(page->findChild<QPushButton*>(u"sortButton1"_s)->isChecked());
    clickSort(int(HallListOrder::Key::Priority));
    EXPECT_EQ(driver->column(), (QStringList{u"hall b"_s, u"Other"_s, u"Hall A"_s}));
    clickSort(int(HallListOrder::Key::Name));
    EXPECT_EQ(driver->column(), (QStringList{u"Hall A"_s, u"Other"_s, u"hall b"_s}));
    EXPECT_FALSE(page->findChild<QPushButton*>(u"sortButton1"_s)->isChecked());
}

TEST_F(HallManagementPageTest, theDialogRefusesWhatItsRulesRefuse)
{
    // The stored name differs from the first case's "Hall A" only in case, so the duplicate check
    // ignores case.
    database.addHall(u"h1"_s, u"hall a"_s, 40);
    open();
    QTest::mouseClick(page->findChild<QPushButton*>(u"addHallButton"_s), Qt::LeftButton);
    ASSERT_TRUE(formDialog());
    EXPECT_EQ(shownTitle(formDialog()), u"إضافة قاعة جديدة"_s);
    EXPECT_EQ(formField(u"hallPriorityField"_s)->text(), u"0"_s);
    struct Case {
        QString name;
        QString capacity;
        QString nameError;
        QString capacityError;
    };
    // Each case breaks both fields at once, so both errors show after one submit. No case stores a
    // hall, so the count at the end stays 1.
    const Case cases[] = {
        {u"Hall A"_s, u"0"_s, u"اسم القاعة موجود بالفعل، يرجى اختيار اسم آخر"_s,
         u"سعة القاعة يجب أن تكون أكبر من صفر"_s},
        {u"H"_s, u"1001"_s, u"اسم القاعة يجب أن يكون أكثر من حرفين"_s, u"سعة القاعة يجب أن تكون أقل من 1000 مقعد"_s},
        {u"Hall_1"_s, QString(), u"اسم القاعة يحتوي على أحرف غير صالحة"_s, u"سعة القاعة مطلوبة"_s},
    };
    for (const Case& c : cases) {
        fill(u"hallNameField"_s, c.name);
        fill(u"hallCapacityField"_s, c.capacity);
        submitForm();
        EXPECT_EQ(formField(u"hallNameField"_s)->error(), c.nameError);
        EXPECT_EQ(formField(u"hallCapacityField"_s)->error(), c.capacityError);
    }
    // Typing six digits leaves four. Typing 60 letters leaves 50.
    fill(u"hallCapacityField"_s, u"123456"_s);
    EXPECT_EQ(formField(u"hallCapacityField"_s)->text(), u"1234"_s) << "four digits at most";
    fill(u"hallNameField"_s, QString(60, u'ق'));
    EXPECT_EQ(formField(u"hallNameField"_s)->text().size(), 50);
    fill(u"hallCapacityField"_s, u"60"_s);
    EXPECT_EQ(formDialog()->findChild<QLabel*>(u"hallSizePreview"_s)->text(), u"فئة القاعة: متوسطة (60 مقعد)"_s);
    EXPECT_EQ(database.count(u"halls"_s), 1);
}

TEST_F(HallManagementPageTest, addingWithTheSectionsWishOpensTheEditorForTheNewHall)
{
    open();
    QTest::mouseClick(page->findChild<QPushButton*>(u"addHallButton"_s), Qt::LeftButton);
    // With the sections box checked, a successful add opens the sections editor for the new hall.
    fill(u"hallNameField"_s, u"قاعة A1"_s);
    fill(u"hallCapacityField"_s, u"100"_s);
    formDialog()->findChild<QCheckBox*>(u"hallSectionsWish"_s)->setChecked(true);
    submitForm();
    // The first settle lets the add's success and the reload finish. The second lets the editor
    // open before it is looked for.
    driver->settle();
    EXPECT_EQ(driver->snack(), u"تم إضافة القاعة بنجاح"_s);
    EXPECT_EQ(driver->column(), QStringList{u"قاعة A1"_s});
    driver->settle();

    auto* editor = page->findChild<HallSectionsDialog*>();
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(shownTitle(editor), u"أقسام القاعة: قاعة A1"_s);
    // The empty view's button adds the first row.
    QTest::mouseClick(editor->findChild<StatusView*>(u"sectionsEmptyView"_s)->findChild<QPushButton*>(),
                      Qt::LeftButton);
    QWidget* row = editor->findChild<QWidget*>(u"sectionRow0"_s);
    ASSERT_TRUE(row);
    typeText(row->findChild<FormField*>(u"sectionName"_s)->lineEdit(), u"A-S1"_s);
    typeText(row->findChild<FormField*>(u"sectionFirstSeat"_s)->lineEdit(), u"1"_s);
    typeText(row->findChild<FormField*>(u"sectionLastSeat"_s)->lineEdit(), u"60"_s);
    QTest::mouseClick(editor->findChild<QPushButton*>(u"saveSectionsButton"_s), Qt::LeftButton);

    EXPECT_EQ(driver->snack(), u"تم حفظ الأقسام بنجاح"_s);
    EXPECT_EQ(database.count(u"hall_sections"_s, u"name = 'A-S1' AND end_seat = 60"_s), 1);
    const auto actions = driver->table()
                             ->model()
                             ->index(0, hallActionsColumn)
                             .data(RowTableModelBase::ActionsRole)
                             .value<QList<CellAction>>();
    // After the sections are saved, the list is read again, so the tooltip counts the new section.
    EXPECT_EQ(actions[HallSections].toolTip, u"إدارة الأقسام (1)"_s);
}

TEST_F(HallManagementPageTest, changingOffersNoSectionsWishAndAShrinkUnderSectionsIsRefused)
{
    // The section reaches seat 80, which sets the lowest capacity a change may leave.
    database.addHall(u"h1"_s, u"Hall A"_s, 100, 3);
    database.addSection(u"s1"_s, u"h1"_s, 1, 80);
    open();
    driver->clickAction(u"Hall A"_s, hallActionsColumn, EditHall);
    ASSERT_TRUE(formDialog());
    EXPECT_EQ(shownTitle(formDialog()), u"تعديل القاعة"_s);
    EXPECT_EQ(formDialog()->submitButton()->label(), CommonTexts::update);
    // An edit offers no sections box. Its info box warns that the change reaches every exam in the
    // hall.
    EXPECT_FALSE(formDialog()->findChild<QCheckBox*>());
    EXPECT_TRUE(formDialog()->findChild<InfoBox*>()->text().contains(u"سيؤثر على جميع الامتحانات"_s));
    EXPECT_EQ(formField(u"hallCapacityField"_s)->text(), u"100"_s);
    EXPECT_EQ(formField(u"hallPriorityField"_s)->text(), u"3"_s);

    // The capacity of 50 is under the section's seat 80, so the update is refused with that
    // number, and the list stays as it was.
    fill(u"hallNameField"_s, u"HALL A"_s);
    fill(u"hallCapacityField"_s, u"50"_s);
    submitForm();
    driver->settle();
    EXPECT_EQ(driver->snack(), u"لا يمكن تقليل عدد المقاعد إلى أقل من 80 لأن أقسام القاعة تصل إلى المقعد 80"_s);
    EXPECT_EQ(driver->view(), ListArea::View::Table) << "the refused change keeps the list";
    EXPECT_EQ(driver->column(), QStringList{u"Hall A"_s});

    driver->clickAction(u"Hall A"_s, hallActionsColumn, EditHall);
    // Changing only the case of the hall's own name is accepted, so the duplicate check leaves the
    // hall being edited out.
    fill(u"hallNameField"_s, u"HALL A"_s);
    submitForm();
    driver->settle();
    EXPECT_EQ(driver->snack(), u"تم تحديث القاعة بنجاح"_s);
    EXPECT_EQ(driver->column(), QStringList{u"HALL A"_s});
}

TEST_F(HallManagementPageTest, deleteIsOfferedOnlyForHallsWithoutAllocations)
{
    database.addHall(u"used"_s, u"Used"_s, 40);
    database.addHall(u"free"_s, u"Free"_s, 40);
    database.addSection(u"s1"_s, u"free"_s, 1, 10);
    database.addExam(u"e1"_s, u"used"_s, 1, 10);
    database.addExam(u"e2"_s, u"used"_s, 11, 20);
    open();

    // With two exams scheduled, the dialog lists them and offers no delete button.
    driver->clickAction(u"Used"_s, hallActionsColumn, DeleteHall);
    auto* refused = page->findChild<DeleteConfirmationDialog*>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(withoutIsolates(refused->findChild<QLabel*>(u"deleteQuestion"_s)->text()),
              u"هل أنت متأكد من حذف قاعة \"Used\"؟"_s);
    EXPECT_TRUE(refused->findChild<InfoBox*>()->text().contains(u"• 2 امتحان مجدول"_s));
    EXPECT_FALSE(refused->findChild<QPushButton*>(u"deleteButton"_s));
    refused->reject();
    driver->settle();

    // The free hall has a section but no exams. Deleting it removes the section too, so the
    // section table is left empty.
    driver->clickAction(u"Free"_s, hallActionsColumn, DeleteHall);
    auto* confirmation = page->findChild<DeleteConfirmationDialog*>();
    ASSERT_TRUE(confirmation && confirmation->findChild<QPushButton*>(u"deleteButton"_s));
    QTest::mouseClick(confirmation->findChild<QPushButton*>(u"deleteButton"_s), Qt::LeftButton);
    driver->settle();
    EXPECT_EQ(driver->snack(), u"تم حذف القاعة بنجاح"_s);
    EXPECT_EQ(driver->column(), QStringList{u"Used"_s});
    EXPECT_EQ(database.count(u"hall_sections"_s), 0);
}

// The page over a database whose folder sync after a journal's deletion can be made to fail.
class HallManagementPageFolderSyncTest : public FolderSyncFirst, public HallManagementPageTest {};

} // namespace

TEST_F(HallManagementPageTest, theSizeLineAndErrorsNeverPushTheAddButtonOutOfView)
{
    open();
    // At each size the dialog shows the size line and a name error at once. It must still fit the
    // page, need no horizontal scroll, and keep the add button outside the scrolling content and
    // inside the dialog.
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
        page->resize(size);
        QTest::mouseClick(page->findChild<QPushButton*>(u"addHallButton"_s), Qt::LeftButton);
        ASSERT_TRUE(formDialog());
        fill(u"hallCapacityField"_s, u"120"_s);
        fill(u"hallNameField"_s, u"H"_s);
        submitForm();
        // A zero-length wait lets the layout settle after the submit before sizes are read.
        QTest::qWait(0);
        HallFormDialog* dialog = formDialog();
        ASSERT_TRUE(dialog->findChild<QLabel*>(u"hallSizePreview"_s)->isVisible());
        const auto* area = dialog->findChild<QScrollArea*>(u"dialogContentArea"_s);
        EXPECT_LE(dialog->width(), size.width());
        EXPECT_LE(dialog->height(), size.height());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << size.width();
        const QPushButton* add = dialog->submitButton();
        EXPECT_FALSE(area->isAncestorOf(add));
        EXPECT_TRUE(dialog->rect().contains(QRect(add->mapTo(dialog, QPoint(0, 0)), add->size()))) << size.width();
        dialog->reject();
        // The rejected dialog is deleted now, so the next formDialog finds the new one and not
        // this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Stored though the disk reported an error after it: shown as stored, the dialog closed as after
// a success; adding it again is refused, not stored twice.
TEST_F(HallManagementPageFolderSyncTest, anAddStoredDespiteTheDiskIsShownAsStoredAndNotMadeTwice)
{
    open();
    // Opens the add form, enters a new hall and submits it, then lets the page settle.
    const auto add = [this] {
        QTest::mouseClick(page->findChild<QPushButton*>(u"addHallButton"_s), Qt::LeftButton);
        fill(u"hallNameField"_s, u"قاعة A1"_s);
        fill(u"hallCapacityField"_s, u"100"_s);
        submitForm();
        driver->settle();
    };
    // Only the next folder sync fails, after the hall has been stored.
    folderSync.failNext();

    add();

    EXPECT_TRUE(folderSync.failed());
    EXPECT_EQ(formDialog(), nullptr);
    EXPECT_TRUE(driver->snack().startsWith(u"تم الحفظ، لكن القرص"_s)) << driver->snack().toStdString();
    EXPECT_EQ(driver->snackKind(), SnackBar::Kind::Info);
    EXPECT_EQ(driver->column(), QStringList{u"قاعة A1"_s});
    EXPECT_EQ(database.count(u"halls"_s), 1);

    add();
    // The second add is refused as a duplicate name, so the form stays open and no second row is
    // stored.
    EXPECT_NE(formDialog(), nullptr) << "the name is taken now";
    EXPECT_EQ(database.count(u"halls"_s), 1);
}
