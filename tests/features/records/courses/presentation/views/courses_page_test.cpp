/*
 * Drives the courses page through its widgets as a user would: choosing filters by keyboard,
 * typing into the search, clicking named buttons and the per-row action buttons, and answering the
 * dialogs the page opens. The fixture seeds two colleges and four courses, registers a recording
 * launcher and a branding service, then builds the page and shows it at 1280 by 800. The tests
 * read back the table model, the status area, the combo entries and the snack bar, and compare
 * database row counts. Import tests write a CSV into the fixture folder and hand its path to the
 * recording picker before clicking import. Separate tests check CourseTable and CourseFormDialog
 * on their own, and a folder-sync variant makes the disk report an error after a write is
 * committed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/dialogs/confirmation_dialog.h"
#include "app/dialogs/notice_dialog.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_area.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_view.h"
#include "core/export/branding_service.h"
#include "features/records/colleges/colleges_module.h"
#include "features/records/courses/course_test_fixture.h"
#include "features/records/courses/domain/course_csv_exporter.h"
#include "features/records/courses/presentation/views/course_form_dialog.h"
#include "features/records/courses/presentation/views/course_table.h"
#include "features/records/courses/presentation/views/courses_page.h"
#include "support/checked_models.h"
#include "support/deferred_deletions.h"
#include "support/dialog_title.h"
#include "support/failing_folder_sync.h"
#include "support/file_contents.h"
#include "support/recording_file_picker.h"
#include "support/recording_launcher.h"
#include "support/recording_navigator.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// Index of the column holding each row's action buttons; clickAction places its clicks inside this
// column's cell, where action 0 edits and action 1 deletes in the tests below.
constexpr int actionsColumn = 5;

// Shared by every page test: the seed data, the page under test, and helpers that reach the page's
// widgets by object name and type.
class CoursesPageTest : public ::testing::Test {
protected:
    CoursesPageTest()
    {
        // Two colleges, c1 and c2. The college filter lists them after its leading "all" entry, in
        // an order that differs from the order they are added here.
        fixture.addCollege(u"c1"_s, u"الهندسة"_s);
        fixture.addCollege(u"c2"_s, u"الطب"_s);
        // Three courses go in c1 and one in c2, so the database holds four and choosing c1 shows
        // three. The c1 courses span two programs and two levels, which the narrowing and search
        // tests rely on.
        fixture.addCourse(u"c1"_s, u"MS 101"_s, u"رياضيات"_s, u"الأول"_s, u"فارم دى"_s);
        fixture.addCourse(u"c1"_s, u"CS 7"_s, u"برمجة ms"_s, u"الثاني"_s, u"فارم دى"_s);
        fixture.addCourse(u"c1"_s, u"PH 1"_s, u"فيزياء"_s, u"الأول"_s, u"هندسة"_s);
        fixture.addCourse(u"c2"_s, u"MD 1"_s, u"تشريح"_s, u"الأول"_s, u"طب"_s);
        // Both services are registered before the page is constructed. The test keeps its own
        // pointer to the recording launcher so it can inspect what was opened.
        locator().registerInstance<ExternalLauncher>(launcher);
        locator().registerInstance<BrandingService>(
            std::make_shared<BrandingService>(fixture.services.get<PreferencesStore>()));
        // A fixed size gives the table a known viewport for the layout checks that compare column
        // width with viewport width.
        page = std::make_unique<CoursesPage>(navigator, fixture.cubit(), picker);
        checkModels(page.get());
        page->resize(1280, 800);
        page->show();
    }
    ~CoursesPageTest() override
    {
        // The teardown order matters. The page goes first, then the deletions it queued run while
        // the locator still holds the services. Emptying the locator last leaves it clear for the
        // next test.
        page.reset();
        flushDeletions();
        locator().reset();
    }

    // Looks up a child of the page by object name and type. A missing child is recorded as a
    // non-fatal failure that names it, and null is still returned.
    template <class T = QWidget> [[nodiscard]] T* find(const QString& name) const
    {
        T* found = page->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    [[nodiscard]] QComboBox* combo(const QString& name) const { return find<QComboBox>(name); }
    [[nodiscard]] QLineEdit* search() const { return find<QLineEdit>(u"searchField"_s); }
    [[nodiscard]] ListArea* area() const { return find<ListArea>(u"listArea"_s); }
    [[nodiscard]] RowTableView* table() const { return find<RowTableView>(u"rowTable"_s); }

    // Picks the entry with that text as a user does, by keyboard.
    void choose(const QString& comboName, const QString& text) const
    {
        // Home moves to the first entry and each Down moves one further, so reaching an index
        // takes that many Downs. Choosing الهندسة, third in the college filter at index 2, takes
        // Home then two Downs. The final assertion fails the test if the keys stopped short.
        QComboBox* box = combo(comboName);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int step = 0; step < index; ++step)
            QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), index);
    }
    void click(const QString& buttonName) const
    {
        // Any QAbstractButton is accepted, so push buttons and tool buttons are both reached by
        // name.
        QTest::mouseClick(find<QAbstractButton>(buttonName), Qt::LeftButton);
    }

    [[nodiscard]] QStringList shownColumn(int column) const
    {
        // Reads through the table's model rather than the database, so the list holds only the
        // rows the filters and search leave, in shown order.
        QStringList texts;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            texts << table()->model()->index(row, column).data().toString();
        return texts;
    }
    [[nodiscard]] QStringList entries(const QString& comboName) const
    {
        // All item texts in index order, including the leading "all" entry.
        QStringList texts;
        for (int index = 0; index < combo(comboName)->count(); ++index)
            texts << combo(comboName)->itemText(index);
        return texts;
    }
    [[nodiscard]] QString snackText() const
    {
        // An empty string stands for "no snack bar shown", so tests compare against the expected
        // text without a null check.
        const SnackBar* bar = SnackBar::shownIn(page.get());
        return bar ? bar->text() : QString();
    }
    // Dereferences the shown bar without a check, so it is called only after a step expected to
    // show one.
    [[nodiscard]] SnackBar::Kind snackKind() const { return SnackBar::shownIn(page.get())->kind(); }

    void clickAction(int shownRow, int action) const
    {
        // Builds the option for the actions cell of the shown row from its visual rect and the
        // view's layout direction. It asks RowTableDelegate::actionRects for the rects of two
        // buttons in that cell, then clicks the centre of the chosen one on the viewport, where
        // visualRect coordinates lie.
        QStyleOptionViewItem option;
        option.rect = table()->visualRect(table()->model()->index(shownRow, actionsColumn));
        option.direction = table()->layoutDirection();
        const QList<QRect> buttons = RowTableDelegate::actionRects(2, option);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, buttons[action].center());
    }
    // Null when no form dialog is a child; after flushDeletions this tells that a closed dialog
    // has been deleted.
    [[nodiscard]] CourseFormDialog* formDialog() const { return page->findChild<CourseFormDialog*>(); }
    void fillField(const QString& fieldName, const QString& text) const
    {
        // Each named field is a wrapper holding its line edit. The old text is cleared and the new
        // text is typed in, so the dialog's edit handlers see the change as they would from a
        // user.
        QLineEdit* edit = formDialog()->findChild<QWidget*>(fieldName)->findChild<QLineEdit*>();
        edit->clear();
        typeText(edit, text);
    }
    [[nodiscard]] QString fieldText(const QString& fieldName) const
    {
        return formDialog()->findChild<QWidget*>(fieldName)->findChild<QLineEdit*>()->text();
    }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        // Writes into the fixture's folder under the given name. WriteOnly truncates, so each
        // import with the same name replaces the previous bytes.
        const QString path = fixture.folder.file(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    void importFile(const QByteArray& bytes) const
    {
        // The picker will answer the import's file request with this path; clicking import then
        // runs the whole import flow on that file.
        picker->answer = writeFile(u"import.csv"_s, bytes);
        click(u"importButton"_s);
    }

    // Declared first, so it is destroyed after the page and the recorders.
    CourseTestFixture fixture;
    RecordingNavigator navigator;
    // Shared pointers let the locator or the page and the test hold the same recorder. Setting the
    // picker's answer steers the next file request.
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<RecordingFilePicker> picker = std::make_shared<RecordingFilePicker>();
    // Held by pointer so the destructor can drop it before the locator is reset, and so a test can
    // replace it with a freshly built page.
    std::unique_ptr<CoursesPage> page;
};

// The page over a database whose folder sync after a journal's deletion can be made to fail.
class CoursesPageFolderSyncTest : public FolderSyncFirst, public CoursesPageTest {};

// Before any college is chosen, the program and level filters are disabled and show prompts, and
// the list area shows a notice instead of the table. Refresh leaves that notice in place. Import
// stops at a snack bar without asking the picker for a file.
TEST_F(CoursesPageTest, beforeACollegeIsChosenTheListAsksForOneAndTheFiltersWait)
{
    EXPECT_EQ(find<QLabel>(u"pageTitle"_s)->text(), u"إدارة المقررات الدراسية"_s);
    EXPECT_EQ(entries(u"collegeFilter"_s), (QStringList{u"كل الكليات"_s, u"الطب"_s, u"الهندسة"_s}));
    EXPECT_FALSE(combo(u"programFilter"_s)->isEnabled());
    EXPECT_EQ(combo(u"programFilter"_s)->placeholderText(), u"اختر كلية أولاً"_s);
    EXPECT_FALSE(combo(u"levelFilter"_s)->isEnabled());
    EXPECT_EQ(combo(u"levelFilter"_s)->placeholderText(), u"اختر برنامج أولاً"_s);
    EXPECT_EQ(area()->view(), ListArea::View::Notice);
    EXPECT_EQ(area()->statusContent().title, u"اختر كلية لعرض المقررات"_s);

    click(u"refreshButton"_s);
    EXPECT_EQ(area()->view(), ListArea::View::Notice);
    click(u"importButton"_s);
    EXPECT_EQ(snackText(), u"الرجاء اختيار الكلية من الفلتر أولاً قبل رفع المقررات"_s);
    EXPECT_TRUE(picker->requests.isEmpty());
}

// Each narrowing step is checked in turn. The college shows three rows and enables only the
// program filter. A program keeps two rows and enables levels, and a level keeps one. Going back
// to all programs disables levels again and restores three rows. Going back to all colleges also
// clears the typed search.
TEST_F(CoursesPageTest, aCollegeShowsItsCoursesAndProgramsAndLevelsNarrowThem)
{
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    EXPECT_EQ(area()->view(), ListArea::View::Table);
    EXPECT_EQ(shownColumn(CourseTable::codeColumn), (QStringList{u"MS 101"_s, u"CS 7"_s, u"PH 1"_s}));
    EXPECT_EQ(shownColumn(0), QStringList(3, u"الهندسة"_s));
    EXPECT_EQ(find<QLabel>(u"courseCount"_s)->text(), u"عدد المقررات: 3"_s);
    EXPECT_TRUE(combo(u"programFilter"_s)->isEnabled());
    EXPECT_EQ(entries(u"programFilter"_s), (QStringList{u"كل البرامج"_s, u"فارم دى"_s, u"هندسة"_s}));
    EXPECT_FALSE(combo(u"levelFilter"_s)->isEnabled());

    choose(u"programFilter"_s, u"فارم دى"_s);
    EXPECT_EQ(shownColumn(CourseTable::codeColumn), (QStringList{u"MS 101"_s, u"CS 7"_s}));
    EXPECT_TRUE(combo(u"levelFilter"_s)->isEnabled());
    EXPECT_EQ(entries(u"levelFilter"_s), (QStringList{u"كل المستويات"_s, u"الأول"_s, u"الثاني"_s}));

    choose(u"levelFilter"_s, u"الأول"_s);
    EXPECT_EQ(shownColumn(CourseTable::codeColumn), QStringList{u"MS 101"_s});

    choose(u"programFilter"_s, u"كل البرامج"_s);
    EXPECT_FALSE(combo(u"levelFilter"_s)->isEnabled());
    EXPECT_EQ(table()->model()->rowCount(), 3);

    typeText(search(), u"x"_s);
    choose(u"collegeFilter"_s, u"كل الكليات"_s);
    EXPECT_TRUE(search()->text().isEmpty());
    EXPECT_EQ(area()->statusContent().title, u"اختر كلية لعرض المقررات"_s);
    EXPECT_FALSE(combo(u"programFilter"_s)->isEnabled());
}

// A stored name of five million characters is listed by its start, so the page lays out no more
// of it than a cell can show.
TEST_F(CoursesPageTest, aHugeStoredNameIsShownByItsStart)
{
    // Five million copies of one letter make a single word with no break point, the hardest case
    // for sizing the name column.
    const QString huge = QString(5'000'000, u'ع');
    fixture.addCourse(u"c1"_s, u"HG 1"_s, huge, u"الأول"_s, u"فارم دى"_s);

    choose(u"collegeFilter"_s, u"الهندسة"_s);

    const QStringList names = shownColumn(CourseTable::nameColumn);
    ASSERT_EQ(names.size(), 4);
    EXPECT_TRUE(names.contains(huge.left(1000) + u"…"_s));
    EXPECT_TRUE(names.contains(u"رياضيات"_s));
    // Processing events lets the table finish its layout before its column width and scroll bar
    // are read.
    QCoreApplication::processEvents();
    EXPECT_LE(table()->columnWidth(CourseTable::nameColumn), table()->viewport()->width() / 2)
        << "one unbroken word does not push the other columns out of view";
    EXPECT_EQ(table()->horizontalScrollBar()->maximum(), 0);
    typeText(search(), u"HG"_s);
    EXPECT_EQ(shownColumn(CourseTable::codeColumn), QStringList{u"HG 1"_s});
}

// Each query replaces the previous one. The cases show matching on the lower-cased code or name,
// with spaces inside a query kept, while a query of spaces alone filters nothing.
TEST_F(CoursesPageTest, theSearchMatchesNameOrCodeInLowerCaseKeepingSpaces)
{
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    struct Case {
        QString query;
        QStringList codes;
    };
    // "ms 1" reaches only MS 101, through its lower-cased code. Three spaces still show all three
    // rows. An Arabic prefix of one name finds that single course.
    const Case cases[] = {
        {u"ms 1"_s, {u"MS 101"_s}},
        {u"ms"_s, {u"MS 101"_s, u"CS 7"_s}}, // the code of one, the name of the other
        {u" ms"_s, {u"CS 7"_s}},             // only the name holds a space before ms
        {u"   "_s, {u"MS 101"_s, u"CS 7"_s, u"PH 1"_s}},
        {u"فيز"_s, {u"PH 1"_s}},
    };
    for (const Case& c : cases) {
        // Clearing first makes each case a fresh query rather than text appended to the previous
        // one.
        search()->clear();
        typeText(search(), c.query);
        EXPECT_EQ(shownColumn(CourseTable::codeColumn), c.codes) << c.query.toStdString();
    }
    search()->clear();
    // A query that matches nothing shows the empty view, quotes the query in its title and sets
    // the count to zero.
    typeText(search(), u"zz"_s);
    EXPECT_EQ(area()->view(), ListArea::View::Empty);
    EXPECT_EQ(area()->statusContent().title, u"لا توجد نتائج للبحث عن \"zz\""_s);
    EXPECT_EQ(find<QLabel>(u"courseCount"_s)->text(), u"عدد المقررات: 0"_s);

    // The clear action is visible only while there is text. Clicking the widget Qt created for it,
    // the last of its associated objects, empties the field, hides the action and brings all three
    // rows back.
    auto* clear = search()->findChild<QAction*>(u"clearSearchAction"_s);
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->isVisible());
    QTest::mouseClick(qobject_cast<QWidget*>(clear->associatedObjects().last()), Qt::LeftButton);
    EXPECT_TRUE(search()->text().isEmpty());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(table()->model()->rowCount(), 3);
}

TEST_F(CoursesPageTest, aCollegeWithoutCoursesSaysSoAndABlankSearchNamesItsSpaces)
{
    // The added college has no courses. The page is built again after adding it so its college
    // filter offers the new college; the assignment destroys the old page.
    fixture.addCollege(u"c3"_s, u"العلوم"_s);
    page = std::make_unique<CoursesPage>(navigator, fixture.cubit(), picker);
    page->show();
    choose(u"collegeFilter"_s, u"العلوم"_s);
    EXPECT_EQ(area()->view(), ListArea::View::Empty);
    EXPECT_EQ(area()->statusContent().title, u"لا توجد مقررات لهذا الاختيار"_s);
    // Two spaces match nothing in an empty college, and the title quotes them as typed rather than
    // trimmed.
    typeText(search(), u"  "_s);
    EXPECT_EQ(area()->statusContent().title, u"لا توجد نتائج للبحث عن \"  \""_s);
}

TEST_F(CoursesPageTest, aFailedLoadShowsItsTextWithARetryThatReloads)
{
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    // Renaming the table away makes the next load fail without touching the page. Renaming it back
    // lets the status area's retry button load the same three rows.
    fixture.db().customStatement(u"ALTER TABLE courses RENAME TO courses_away"_s);
    click(u"refreshButton"_s);
    EXPECT_EQ(area()->view(), ListArea::View::Failed);
    EXPECT_EQ(area()->statusContent().line, u"فشل في تحميل المقررات الدراسية"_s);
    EXPECT_EQ(SnackBar::shownIn(page.get()), nullptr) << "load failures show no message";

    fixture.db().customStatement(u"ALTER TABLE courses_away RENAME TO courses"_s);
    click(u"statusButton"_s);
    EXPECT_EQ(area()->view(), ListArea::View::Table);
    EXPECT_EQ(table()->model()->rowCount(), 3);
}

TEST_F(CoursesPageTest, refreshReloadsWhatOthersChanged)
{
    // The course, with a new program, is added straight to the database; the refresh makes both
    // the course and its program appear.
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    fixture.addCourse(u"c1"_s, u"NEW 1"_s, u"جديد"_s, u"الأول"_s, u"برنامج جديد"_s);
    click(u"refreshButton"_s);
    EXPECT_TRUE(entries(u"programFilter"_s).contains(u"برنامج جديد"_s));
    EXPECT_EQ(table()->model()->rowCount(), 4);
}

TEST_F(CoursesPageTest, addingPrefillsTheFiltersChecksTheFieldsAndAppendsTheCourse)
{
    // With a college and a program chosen, the add dialog opens with both already filled in.
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    choose(u"programFilter"_s, u"فارم دى"_s);
    click(u"addButton"_s);
    ASSERT_NE(formDialog(), nullptr);
    EXPECT_EQ(shownTitle(formDialog()), u"إضافة مقرر جديد"_s);
    EXPECT_EQ(fieldText(u"programField"_s), u"فارم دى"_s);
    EXPECT_EQ(formDialog()->findChild<QComboBox*>(u"courseCollege"_s)->currentText(), u"الهندسة"_s);

    // An empty submit keeps the dialog open and stores nothing: the count stays at the four seeded
    // courses.
    QTest::mouseClick(formDialog()->submitButton(), Qt::LeftButton);
    EXPECT_TRUE(formDialog()->isVisible()) << "empty fields block the save";
    EXPECT_EQ(fixture.count(u"courses"_s), 4);

    fillField(u"levelField"_s, u"الثالث"_s);
    // The code is typed with spaces around it; the row appended last to the table shows it
    // trimmed.
    fillField(u"codeField"_s, u" AI 9 "_s);
    fillField(u"nameField"_s, u"ذكاء"_s);
    QTest::mouseClick(formDialog()->submitButton(), Qt::LeftButton);
    // Deletions are flushed so the closed dialog is really gone before formDialog is asked.
    flushDeletions();
    EXPECT_EQ(formDialog(), nullptr);
    EXPECT_EQ(snackText(), u"تمت إضافة المقرر \"ذكاء\" بنجاح"_s);
    EXPECT_EQ(snackKind(), SnackBar::Kind::Success);
    EXPECT_EQ(shownColumn(CourseTable::codeColumn).last(), u"AI 9"_s);
}

TEST_F(CoursesPageTest, aFailedAddKeepsTheDialogWithItsValuesAndShowsTheFailure)
{
    // The page still offers the chosen college after its rows are removed from the database. The
    // add the dialog submits then fails, and the dialog keeps every typed value.
    choose(u"collegeFilter"_s, u"الطب"_s);
    fixture.db().customStatement(u"DELETE FROM courses WHERE college_id = 'c2'"_s);
    fixture.db().customStatement(u"DELETE FROM colleges WHERE id = 'c2'"_s);
    click(u"addButton"_s);
    fillField(u"programField"_s, u"طب"_s);
    fillField(u"levelField"_s, u"الأول"_s);
    fillField(u"codeField"_s, u"X 1"_s);
    fillField(u"nameField"_s, u"س"_s);
    QTest::mouseClick(formDialog()->submitButton(), Qt::LeftButton);
    ASSERT_NE(formDialog(), nullptr);
    EXPECT_TRUE(formDialog()->isVisible());
    EXPECT_EQ(fieldText(u"codeField"_s), u"X 1"_s);
    EXPECT_EQ(snackText(), u"فشل في إضافة المقرر. تحقق من عدم تكرار الكود في نفس البرنامج"_s);
    EXPECT_EQ(snackKind(), SnackBar::Kind::Error);
}

TEST_F(CoursesPageTest, editingChangesTheRowAndKeepsItsCollege)
{
    // Action 0 on the first shown row, MS 101, opens the edit dialog filled with that course, and
    // its college box is disabled.
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    clickAction(0, 0);
    ASSERT_NE(formDialog(), nullptr);
    EXPECT_EQ(shownTitle(formDialog()), u"تعديل بيانات المقرر"_s);
    EXPECT_FALSE(formDialog()->findChild<QComboBox*>(u"courseCollege"_s)->isEnabled());
    EXPECT_EQ(fieldText(u"codeField"_s), u"MS 101"_s);
    fillField(u"nameField"_s, u"رياضيات 1"_s);
    QTest::mouseClick(formDialog()->submitButton(), Qt::LeftButton);
    EXPECT_EQ(snackText(), u"تم تعديل المقرر \"رياضيات 1\" بنجاح"_s);
    EXPECT_EQ(shownColumn(CourseTable::nameColumn).first(), u"رياضيات 1"_s);
}

// Column 0 shows the college's name, looked up by id. An id missing from the given colleges and an
// absent id both show a dash.
TEST(CourseTableTest, aCourseOfAnUnlistedCollegeShowsADash)
{
    CourseTable table;
    table.setColleges({{u"c1"_s, RequiredText(u"الهندسة"_s), {}}});
    table.model()->setRows({{u"1"_s, u"A"_s, u"n"_s, u"l"_s, u"c1"_s, u"p"_s},
                            {u"2"_s, u"B"_s, u"n"_s, u"l"_s, u"gone"_s, u"p"_s},
                            {u"3"_s, u"C"_s, u"n"_s, u"l"_s, std::nullopt, u"p"_s}});
    QStringList colleges;
    for (int row = 0; row < 3; ++row)
        colleges << table.model()->index(row, 0).data().toString();
    EXPECT_EQ(colleges, (QStringList{u"الهندسة"_s, u"—"_s, u"—"_s}));
}

// The course names a college the dialog was not given, so the college box has no selection and is
// disabled. Submit then leaves the dialog open and the cubit in its initial state.
TEST(CourseFormDialogTest, aCourseWhoseCollegeIsNotListedCannotBeSaved)
{
    CourseTestFixture fixture;
    QWidget window;
    const auto cubit = fixture.cubit();
    CourseFormDialog dialog(cubit,
                            {.colleges = {{u"c1"_s, RequiredText(u"الهندسة"_s), {}}},
                             .course = Course{u"1"_s, u"B"_s, u"n"_s, u"l"_s, u"gone"_s, u"p"_s}},
                            &window);
    dialog.show();
    auto* college = dialog.findChild<QComboBox*>(u"courseCollege"_s);
    EXPECT_EQ(college->currentIndex(), -1);
    EXPECT_FALSE(college->isEnabled());
    QTest::mouseClick(dialog.submitButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(std::holds_alternative<CourseInitial>(cubit->state())) << "nothing was saved";
}

// The first confirmation is cancelled and nothing is deleted. Deletions are flushed before the
// second click so findChild returns the new confirmation, not the cancelled one. Confirming
// removes MS 101 from both the table and the database.
TEST_F(CoursesPageTest, deletingAsksFirstThenRemovesTheRowWithoutReloading)
{
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    clickAction(0, 1);
    auto* confirmation = page->findChild<ConfirmationDialog*>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(shownTitle(confirmation), u"تأكيد الحذف"_s);
    confirmation->findChild<QPushButton*>(u"cancelButton"_s)->click();
    EXPECT_EQ(fixture.count(u"courses"_s), 4);

    flushDeletions();
    clickAction(0, 1);
    page->findChild<ConfirmationDialog*>()->findChild<QPushButton*>(u"confirmButton"_s)->click();
    EXPECT_EQ(snackText(), u"تم حذف المقرر بنجاح"_s);
    EXPECT_EQ(snackKind(), SnackBar::Kind::Info);
    EXPECT_EQ(shownColumn(CourseTable::codeColumn), (QStringList{u"CS 7"_s, u"PH 1"_s}));
    EXPECT_EQ(fixture.count(u"courses"_s), 3);
}

TEST_F(CoursesPageTest, theShownCoursesAreCopiedExportedAndPrinted)
{
    // Searching "ms" leaves two rows, and copy, export and print each work on those two rather
    // than on all three.
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    typeText(search(), u"ms"_s);

    click(u"copyButton"_s);
    // The clipboard holds a tab-separated header, then each shown row numbered from 1.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"#\tالكلية\tالبرنامج\tالمستوى\tكود المقرر\tاسم المقرر\n"
                                                    u"1\tالهندسة\tفارم دى\tالأول\tMS 101\tرياضيات\n"
                                                    u"2\tالهندسة\tفارم دى\tالثاني\tCS 7\tبرمجة ms\n"_s);
    EXPECT_EQ(snackText(), u"تم نسخ جدول المقررات إلى الحافظة"_s);

    // Export saves under the exporter's file name for today's date and hands the file's URL to the
    // launcher, which records it.
    click(u"exportButton"_s);
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_TRUE(launcher->opened[0].toLocalFile().endsWith(CourseCsvExporter::exportFileName(QDate::currentDate()) +
                                                           u".csv"_s));
    EXPECT_EQ(fileBytes(launcher->opened[0].toLocalFile()).count('\n'), 2);
    EXPECT_EQ(snackText(), u"تم تصدير الجدول بنجاح"_s);

    // Print writes an HTML file and hands it to the launcher the same way; the file holds one data
    // row per shown course.
    click(u"printButton"_s);
    ASSERT_EQ(launcher->opened.size(), 2);
    EXPECT_TRUE(launcher->opened[1].toLocalFile().endsWith(u"/courses.html"_s));
    const QString html = fileText(launcher->opened[1].toLocalFile());
    EXPECT_EQ(html.count(u"<tr><td>"_s), 2);
}

// A printed list or an exported file that no program opens is saved all the same, and the page
// says where.
TEST_F(CoursesPageTest, aFileNoProgramOpensSaysWhereItWasSaved)
{
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    // The launcher reports that nothing opened the file. Each button still leaves an existing
    // file, and the info snack gives its native path between U+2066 and U+2069, the Unicode
    // left-to-right isolate and pop directional isolate, so the path keeps its order inside
    // right-to-left text.
    launcher->openResult = false;
    for (const QString& button : {u"printButton"_s, u"exportButton"_s}) {
        SCOPED_TRACE(button.toStdString());
        click(button);
        const QString saved = launcher->opened.last().toLocalFile();
        EXPECT_TRUE(QFile::exists(saved));
        EXPECT_EQ(snackKind(), SnackBar::Kind::Info);
        EXPECT_EQ(snackText(),
                  u"لم يفتح أي برنامج الملف، وقد حُفظ في: \u2066"_s + QDir::toNativeSeparators(saved) + u"\u2069"_s);
    }
}

TEST_F(CoursesPageTest, theTemplateIsSavedAndReported)
{
    // No college is chosen, yet the template is still saved and opened.
    click(u"templateButton"_s);
    ASSERT_EQ(launcher->opened.size(), 1);
    EXPECT_TRUE(launcher->opened[0].toLocalFile().endsWith(u"/course_import_template.csv"_s));
    EXPECT_EQ(snackText(), u"تم تنزيل قالب الإدراج بنجاح"_s);
}

TEST_F(CoursesPageTest, badImportFilesAreRefusedWithTheirMessageAndStoreNothing)
{
    // Each bad file ends in an error snack. An empty file and a header alone read as having no
    // data. Rows of four fields give no valid course. A lone 0xE9 byte followed by a comma is not
    // valid UTF-8.
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    const QByteArray header = u"كود المقرر,اسم المقرر,المستوى,البرنامج,الكلية\n"_s.toUtf8();
    struct Case {
        const char* what;
        QByteArray bytes;
        QString snack;
    };
    const Case cases[] = {
        {"empty", QByteArray(), u"الملف فارغ أو لا يحتوي على بيانات"_s},
        {"header only", header, u"الملف فارغ أو لا يحتوي على بيانات"_s},
        {"short rows", header + "A,n,l,p\n", u"لم يتم العثور على مقررات صالحة للإدراج"_s},
        {"not UTF-8", QByteArray("A,caf\xE9,l,p,x\nB,n,l,p,y"),
         u"ترميز الملف ليس UTF-8. افتح الملف في برنامج الجداول واحفظه بنوع \"CSV UTF-8\"، ثم استورده مرة أخرى"_s},
    };
    for (const Case& c : cases) {
        importFile(c.bytes);
        EXPECT_EQ(snackText(), c.snack) << c.what;
        EXPECT_EQ(snackKind(), SnackBar::Kind::Error) << c.what;
    }
    // The picker was asked for csv files, with the page's title, starting in Downloads.
    EXPECT_EQ(picker->requests.last(), QStringList{u"csv"_s});
    EXPECT_EQ(picker->titles.last(), u"اختر ملف المقررات"_s);
    EXPECT_EQ(picker->startFolders.last(), FilePicker::StartFolder::Downloads) << "where a fetched list lies";

    // Rows that name a college other than the chosen one open a mismatch notice instead of a
    // confirmation.
    importFile(header + u"A,n,l,p,الهندسة\nB,n,l,p,الطب\n"_s.toUtf8());
    auto* mismatch = page->findChild<NoticeDialog*>();
    ASSERT_NE(mismatch, nullptr);
    EXPECT_EQ(shownTitle(mismatch), u"خطأ في المطابقة!"_s);
    mismatch->findChild<QPushButton*>(u"noticeCloseButton"_s)->click();
    flushDeletions();

    // A field of ten mebibytes opens the too-long notice.
    importFile(header + u"A,n,l,p,الهندسة\nB,n,l,p,"_s.toUtf8() + QByteArray(10 * 1024 * 1024, 'x'));
    auto* tooLong = page->findChild<NoticeDialog*>();
    ASSERT_NE(tooLong, nullptr);
    EXPECT_EQ(shownTitle(tooLong), u"حقل أطول من المسموح!"_s);
    tooLong->findChild<QPushButton*>(u"noticeCloseButton"_s)->click();
    flushDeletions();

    // Code A in program p appears twice, so the duplicates notice lists that pair on one line;
    // withoutIsolates strips direction marks before the text is compared.
    importFile(header + u"A,n,l,p,الهندسة\nA,m,l,p,الهندسة\n"_s.toUtf8());
    auto* duplicates = page->findChild<NoticeDialog*>();
    ASSERT_NE(duplicates, nullptr);
    EXPECT_EQ(shownTitle(duplicates), u"الملف يحتوي على تكرارات!"_s);
    const auto lines = duplicates->findChildren<QLabel*>(u"noticeListLine"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(withoutIsolates(lines[0]->text()), u"• كود: A، برنامج: p"_s);
    duplicates->findChild<QPushButton*>(u"noticeCloseButton"_s)->click();
    flushDeletions();

    // With no answer, the pick counts as cancelled and no dialog opens. After all these files the
    // database still holds only the four seeded courses.
    picker->answer.reset();
    click(u"importButton"_s);
    EXPECT_EQ(page->findChild<QDialog*>(), nullptr);
    EXPECT_EQ(fixture.count(u"courses"_s), 4);
}

TEST_F(CoursesPageTest, aConfirmedImportStoresTheRowsInOneBatch)
{
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    // The first line, here just "h", is taken as a header. The rows end in CR LF and the second
    // college is padded with spaces, yet both rows are accepted.
    const QByteArray file = u"h\nN 1,جديد,الأول,فارم دى,الهندسة\r\nN 2,آخر,الثاني,فارم دى, الهندسة \r\n"_s.toUtf8();

    importFile(file);
    auto* confirmation = page->findChild<ConfirmationDialog*>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(shownTitle(confirmation), u"تأكيد الاستيراد"_s);
    // Cancelling the confirmation stores nothing.
    confirmation->findChild<QPushButton*>(u"cancelButton"_s)->click();
    flushDeletions();
    EXPECT_EQ(fixture.count(u"courses"_s), 4);

    importFile(file);
    page->findChild<ConfirmationDialog*>()->findChild<QPushButton*>(u"confirmButton"_s)->click();
    flushDeletions();
    EXPECT_EQ(snackText(), u"تم استيراد 2 مقرر بنجاح!"_s);
    EXPECT_EQ(fixture.count(u"courses"_s), 6);
    // The two imported rows follow the three that were shown before.
    EXPECT_EQ(shownColumn(CourseTable::codeColumn).mid(3), (QStringList{u"N 1"_s, u"N 2"_s}));

    // Row N 4 has an empty level. The whole batch is refused, so N 3 is not stored either and the
    // count stays at six.
    importFile(u"h\nN 3,جديد,الأول,فارم دى,الهندسة\nN 4,آخر,,فارم دى,الهندسة\n"_s.toUtf8());
    page->findChild<ConfirmationDialog*>()->findChild<QPushButton*>(u"confirmButton"_s)->click();
    EXPECT_EQ(snackText(), u"فشل في إدراج المقررات. الرجاء محاولة الرفع لاحقاً أو التأكد من سلامة البيانات"_s);
    EXPECT_EQ(fixture.count(u"courses"_s), 6);
}

// 4000 rows for c1 make 4004 courses in the database, while the c1 list shows 3 + 4000 = 4003.
// Searching "k399" matches lower-cased codes containing it: K399 and K3990 through K3999, eleven
// rows in all.
TEST_F(CoursesPageTest, thousandsOfCoursesImportAndFilterInPlace)
{
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    QByteArray file = "h\n";
    for (int row = 0; row < 4000; ++row)
        file += u"K%1,مقرر %1,الأول,فارم دى,الهندسة\n"_s.arg(row).toUtf8();
    importFile(file);
    page->findChild<ConfirmationDialog*>()->findChild<QPushButton*>(u"confirmButton"_s)->click();
    EXPECT_EQ(fixture.count(u"courses"_s), 4004);
    EXPECT_EQ(table()->model()->rowCount(), 4003);
    typeText(search(), u"k399"_s);
    EXPECT_EQ(shownColumn(CourseTable::codeColumn),
              (QStringList{u"K399"_s, u"K3990"_s, u"K3991"_s, u"K3992"_s, u"K3993"_s, u"K3994"_s, u"K3995"_s,
                           u"K3996"_s, u"K3997"_s, u"K3998"_s, u"K3999"_s}));
}

} // namespace

// At both window sizes the dialog fits inside the window, and its content area does not scroll
// sideways despite the long college name. The save button lies outside that scroll area yet wholly
// inside the dialog.
TEST(CourseFormDialogTest, aLongCollegeNameNeitherWidensTheDialogNorHidesSave)
{
    CourseTestFixture fixture;
    const QString longName =
        u"كلية الدراسات العليا في علوم الحاسبات والمعلومات والذكاء الاصطناعي وتطبيقاتها الصناعية"_s;
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
        QWidget window;
        window.resize(size);
        window.show();
        const College college{u"c1"_s, RequiredText(longName), {}};
        CourseFormDialog dialog(fixture.cubit(), {.colleges = {college}, .selectedCollege = college}, &window);
        dialog.show();
        // Waiting zero milliseconds processes pending events, so the sizes read below are the
        // laid-out ones.
        QTest::qWait(0);
        const auto* area = dialog.findChild<QScrollArea*>(u"dialogContentArea"_s);
        EXPECT_LE(dialog.width(), window.width());
        EXPECT_LE(dialog.height(), window.height());
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << size.width();
        EXPECT_LE(area->widget()->width(), area->viewport()->width()) << size.width();
        const QPushButton* save = dialog.submitButton();
        EXPECT_EQ(save->text(), u"حفظ"_s);
        EXPECT_FALSE(area->isAncestorOf(save));
        EXPECT_TRUE(dialog.rect().contains(QRect(save->mapTo(&dialog, QPoint(0, 0)), save->size()))) << size.width();
    }
}

// The import is committed when the disk reports the folder sync's failure: the page says it is
// saved and lists what is stored, so nothing invites the user to import it again.
TEST_F(CoursesPageFolderSyncTest, anImportStoredDespiteTheDisksErrorIsToldAsSavedAndShown)
{
    // The next folder sync is set to fail just before the import, so the disk error falls on the
    // import's write.
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    const QByteArray file = u"h\nN 1,جديد,الأول,فارم دى,الهندسة\nN 2,آخر,الثاني,فارم دى,الهندسة\n"_s.toUtf8();
    folderSync.failNext();

    importFile(file);
    page->findChild<ConfirmationDialog*>()->findChild<QPushButton*>(u"confirmButton"_s)->click();
    flushDeletions();

    EXPECT_TRUE(folderSync.failed());
    EXPECT_EQ(fixture.count(u"courses"_s), 6);
    EXPECT_TRUE(snackText().startsWith(u"تم الحفظ، لكن القرص"_s)) << snackText().toStdString();
    EXPECT_EQ(snackKind(), SnackBar::Kind::Info);
    // The three courses shown before plus the two imported ones.
    EXPECT_EQ(shownColumn(CourseTable::codeColumn).size(), 5);
    EXPECT_TRUE(shownColumn(CourseTable::codeColumn).contains(u"N 2"_s));
}

// An add stored though the disk reported an error after it closes the dialog as a success does
// (a course may be added twice on purpose, so a dialog left open would store it again) and lists
// the stored course.
TEST_F(CoursesPageFolderSyncTest, anAddStoredDespiteTheDisksErrorClosesTheDialogAndListsTheCourse)
{
    choose(u"collegeFilter"_s, u"الهندسة"_s);
    choose(u"programFilter"_s, u"فارم دى"_s);
    click(u"addButton"_s);
    fillField(u"levelField"_s, u"الثالث"_s);
    fillField(u"codeField"_s, u"AI 9"_s);
    fillField(u"nameField"_s, u"ذكاء"_s);
    // Set only after the fields are filled, so the disk error falls on the save.
    folderSync.failNext();

    QTest::mouseClick(formDialog()->submitButton(), Qt::LeftButton);
    flushDeletions();

    EXPECT_TRUE(folderSync.failed());
    EXPECT_EQ(formDialog(), nullptr) << "no save button is left to press again";
    EXPECT_TRUE(snackText().startsWith(u"تم الحفظ، لكن القرص"_s)) << snackText().toStdString();
    EXPECT_EQ(snackKind(), SnackBar::Kind::Info);
    EXPECT_EQ(fixture.count(u"courses"_s), 5);
    EXPECT_EQ(shownColumn(CourseTable::codeColumn).count(u"AI 9"_s), 1);
}
