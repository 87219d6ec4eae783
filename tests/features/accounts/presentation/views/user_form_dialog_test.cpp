/*
 * Exercises UserFormDialog on its own, with two fixed colleges and a save callback that records
 * every Values it receives into saved. Tests fill fields by typing into each FormField's line
 * edit, and pick drop-down entries by index while emitting activated by hand, so whatever the
 * dialog connects to that signal runs as on a user's choice. The cases cover validation messages
 * with nothing handed over, trimming, and the rule that only a college representative carries a
 * college. They also cover the college drop-down and its note following the role, the edit mode,
 * and layout and keyboard scrolling at small window sizes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/widgets/busy_button.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/form/form_row.h"
#include "app/widgets/info_box.h"
#include "features/accounts/presentation/views/user_form_dialog.h"
#include "support/dialog_title.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// Index 0 and 1 in the college drop-down map to ids c1 and c2; tests choose by index and expect
// the id back.
const std::vector<CollegeManagement> colleges{{.id = u"c1"_s, .name = u"كلية الهندسة"_s},
                                              {.id = u"c2"_s, .name = u"كلية الطب"_s}};

// The defaults pass every check, so each case overrides one member with a designated initializer
// to make that member's check the one that fails.
struct Entry {
    QString email = u"sara@college.edu"_s;
    QString password = u"Strong#Pass1"_s;
    QString fullName = u"سارة علي"_s;
    int role = 2; // index in the role drop-down; -1 for none
    // -1 leaves the college drop-down untouched; a non-negative value is an index into colleges.
    int college = -1;
};

class UserFormDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<UserFormDialog> open(std::optional<UserManagement> user = std::nullopt)
    {
        // The dialog is parented to window and also owned by the returned unique_ptr, so it is
        // destroyed when the pointer leaves scope at the end of each case.
        auto dialog = std::make_unique<UserFormDialog>(
            colleges, std::move(user), [this](const UserFormDialog::Values& values) { saved.push_back(values); },
            &window);
        dialog->show();
        return dialog;
    }

    static FormField* field(const UserFormDialog& dialog, const QString& name)
    {
        return dialog.findChild<FormField*>(name);
    }
    static QComboBox* combo(const UserFormDialog& dialog, const QString& name)
    {
        return dialog.findChild<QComboBox*>(name);
    }
    // A drop-down carries no error of its own, so the message is read from the FormRow that is its
    // parent widget.
    static std::optional<QString> rowError(const UserFormDialog& dialog, const QString& comboName)
    {
        return qobject_cast<FormRow*>(combo(dialog, comboName)->parentWidget())->error();
    }
    static void type(const UserFormDialog& dialog, const QString& name, const QString& text)
    {
        QLineEdit* edit = field(dialog, name)->lineEdit();
        // Clearing first replaces any earlier text, since the typed keystrokes would otherwise add
        // to it.
        edit->clear();
        typeText(edit, text);
    }
    static void choose(const UserFormDialog& dialog, const QString& comboName, int index)
    {
        QComboBox* box = combo(dialog, comboName);
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so it
        // is emitted here to run the dialog's handler.
        emit box->activated(index);
    }
    static void enter(const UserFormDialog& dialog, const Entry& entry)
    {
        type(dialog, u"emailField"_s, entry.email);
        type(dialog, u"passwordField"_s, entry.password);
        type(dialog, u"fullNameField"_s, entry.fullName);
        // A negative role or college skips that choice, leaving the drop-down with no selection.
        if (entry.role >= 0)
            choose(dialog, u"roleField"_s, entry.role);
        if (entry.college >= 0)
            choose(dialog, u"collegeField"_s, entry.college);
    }
    // Clicks with the mouse rather than calling click(), so the submit goes through the same event
    // path as a user's.
    static void submit(const UserFormDialog& dialog) { QTest::mouseClick(dialog.submitButton(), Qt::LeftButton); }

    QWidget window;
    std::vector<UserFormDialog::Values> saved;
};

TEST_F(UserFormDialogTest, eachFieldSaysWhatIsWrongAndNothingIsHandedOver)
{
    struct Case {
        Entry entry;
        QString fieldName; // a text field's or a drop-down's
        QString message;
    };
    // Each case breaks one rule. For example, seven characters fail the length rule, eight without
    // a digit fail the digit rule, and eight with a digit but no symbol fail the symbol rule. Role
    // index 1, the representative, chosen without a college reports on the college drop-down.
    const Case cases[] = {
        {{.email = u"  "_s}, u"emailField"_s, u"البريد الإلكتروني مطلوب"_s},
        {{.email = u"sara@college edu"_s}, u"emailField"_s, u"يرجى إدخال بريد إلكتروني صحيح"_s},
        {{.password = {}}, u"passwordField"_s, u"كلمة المرور مطلوبة"_s},
        {{.password = u"Abc#123"_s}, u"passwordField"_s, u"كلمة المرور يجب أن تكون 8 أحرف على الأقل"_s},
        {{.password = u"Abcdefg#"_s}, u"passwordField"_s, u"كلمة المرور يجب أن تحتوي على رقم واحد على الأقل"_s},
        {{.password = u"Abcdefg1"_s}, u"passwordField"_s, u"كلمة المرور يجب أن تحتوي على رمز واحد على الأقل"_s},
        {{.fullName = u" "_s}, u"fullNameField"_s, u"الاسم الكامل مطلوب"_s},
        {{.fullName = u"س"_s}, u"fullNameField"_s, u"الاسم يجب أن يكون أكثر من حرفين"_s},
        {{.fullName = QString(101, u'س')}, u"fullNameField"_s, u"الاسم يجب أن يكون أقل من 100 حرف"_s},
        {{.fullName = u"سارة-علي"_s}, u"fullNameField"_s, u"الاسم يجب أن يحتوي على أحرف وأرقام فقط"_s},
        {{.role = -1}, u"roleField"_s, u"يرجى اختيار دور المستخدم"_s},
        {{.role = 1}, u"collegeField"_s, u"يرجى اختيار الكلية لمندوب الكلية"_s},
    };
    for (const Case& c : cases) {
        auto dialog = open();
        enter(*dialog, c.entry);
        submit(*dialog);
        const FormField* textField = field(*dialog, c.fieldName);
        // When no FormField has the name, it names a drop-down and the error comes from its row.
        const std::optional<QString> shown = textField ? textField->error() : rowError(*dialog, c.fieldName);
        EXPECT_EQ(shown, c.message) << c.message.toStdString();
        // saved is never cleared in this loop, so a single hand-over in one case also fails every
        // later case.
        EXPECT_TRUE(saved.empty()) << c.message.toStdString();
        // A rejected submit leaves the dialog idle rather than busy waiting on a save.
        EXPECT_FALSE(dialog->isBusy());
    }
}

TEST_F(UserFormDialogTest, handsOverTrimmedValuesAndACollegeOnlyForARepresentative)
{
    struct Case {
        Entry entry;
        UserFormDialog::Values expected;
    };
    // In the first case, the padded email and name come back trimmed and college index 1 becomes
    // id c2. In the second, role 3 takes no college, so collegeId is empty, and the leading space
    // in the password is kept.
    const Case cases[] = {
        {{.email = u" rep@college.edu "_s, .fullName = u" ليلى 2 "_s, .role = 1, .college = 1},
         {u"rep@college.edu"_s, u"ليلى 2"_s, u"Strong#Pass1"_s, UserRole::CollegeRep, u"c2"_s}},
        // The password is handed over as typed.
        {{.password = u" Ab#12345"_s, .fullName = u"Sara Ali"_s, .role = 3},
         {u"sara@college.edu"_s, u"Sara Ali"_s, u" Ab#12345"_s, UserRole::ScheduleMonitor, std::nullopt}},
    };
    for (const Case& c : cases) {
        // Cleared per case so that saved[0] is this case's hand-over.
        saved.clear();
        auto dialog = open();
        enter(*dialog, c.entry);
        submit(*dialog);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0], c.expected) << c.expected.email.toStdString();
    }

    // A college chosen before the role changed stays behind.
    saved.clear();
    auto dialog = open();
    enter(*dialog, {.role = 1, .college = 0});
    // Role index 2 is the exam officer, which takes no college.
    choose(*dialog, u"roleField"_s, 2);
    submit(*dialog);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].role, UserRole(UserRole::ExamOfficer));
    EXPECT_EQ(saved[0].collegeId, std::nullopt);
}

TEST_F(UserFormDialogTest, theCollegeChoiceFollowsTheRole)
{
    auto dialog = open();
    QComboBox* college = combo(*dialog, u"collegeField"_s);
    auto* note = dialog->findChild<InfoBox*>(u"noCollegeNote"_s);
    // isVisibleTo judges visibility relative to the dialog. With no role chosen, the college
    // drop-down is hidden and the note stands in its place.
    EXPECT_FALSE(college->isVisibleTo(dialog.get()));
    EXPECT_TRUE(note->isVisibleTo(dialog.get()));

    choose(*dialog, u"roleField"_s, 1);
    choose(*dialog, u"collegeField"_s, 0);
    EXPECT_TRUE(college->isVisibleTo(dialog.get()));
    EXPECT_FALSE(note->isVisibleTo(dialog.get()));
    // Going to the administrator and back to the representative shows that the earlier college was
    // cleared on the way, not merely hidden.
    choose(*dialog, u"roleField"_s, 0);
    choose(*dialog, u"roleField"_s, 1);
    EXPECT_EQ(college->currentIndex(), -1) << "choosing the administrator clears the college";

    // Emptying the college list leaves a representative with nothing to choose, so the submit
    // below must be refused.
    dialog->setColleges({});
    EXPECT_EQ(college->count(), 0);
    enter(*dialog, {.role = 1});
    submit(*dialog);
    EXPECT_TRUE(saved.empty()) << "without colleges a representative cannot be saved";
}

// The box in the college's place says what is true of the role chosen, not of the administrator
// whatever the role.
TEST_F(UserFormDialogTest, theNoteInTheCollegesPlaceSpeaksOfTheChosenRole)
{
    auto dialog = open();
    auto* note = dialog->findChild<InfoBox*>(u"noCollegeNote"_s);
    EXPECT_EQ(note->text(), u"تُحدَّد الكلية لمندوب الكلية فقط"_s) << "no role chosen yet";
    struct Case {
        int role;
        QString starts;
    };
    const Case cases[] = {
        {0, u"مدير النظام لا يحتاج"_s}, {2, u"مسئول الامتحانات لا يحتاج"_s}, {3, u"مراقب جدول الامتحان لا يحتاج"_s}};
    for (const Case& c : cases) {
        // The representative is chosen first so the note is hidden. Choosing the role under test
        // must then bring the note back with text about that role.
        choose(*dialog, u"roleField"_s, 1);
        choose(*dialog, u"roleField"_s, c.role);
        EXPECT_TRUE(note->isVisibleTo(dialog.get())) << c.role;
        EXPECT_TRUE(note->text().startsWith(c.starts)) << c.role << ": " << qPrintable(note->text());
    }
}

TEST_F(UserFormDialogTest, editingKeepsTheEMailAndAsksNoPassword)
{
    // An existing representative with college c2, which is index 1 and so shows the second
    // college's name.
    UserManagement user{.id = u"u1"_s,
                        .email = u"rep@college.edu"_s,
                        .fullName = u"ليلى"_s,
                        .role = UserRole::CollegeRep,
                        .collegeId = u"c2"_s};
    auto dialog = open(user);
    EXPECT_EQ(shownTitle(dialog.get()), u"تعديل المستخدم"_s);
    EXPECT_EQ(dialog->submitButton()->label(), u"تحديث"_s);
    // In edit mode no password field is built at all, so findChild returns null.
    EXPECT_EQ(field(*dialog, u"passwordField"_s), nullptr);
    EXPECT_TRUE(field(*dialog, u"emailField"_s)->lineEdit()->isReadOnly());
    EXPECT_EQ(combo(*dialog, u"collegeField"_s)->currentText(), u"كلية الطب"_s);

    type(*dialog, u"fullNameField"_s, u"ليلى حسن"_s);
    submit(*dialog);
    ASSERT_EQ(saved.size(), 1u);
    // The hand-over keeps the read-only email, carries no password, and keeps the unchanged role
    // and college.
    EXPECT_EQ(saved[0], (UserFormDialog::Values{u"rep@college.edu"_s, u"ليلى حسن"_s, std::nullopt, UserRole::CollegeRep,
                                                u"c2"_s}));
}

} // namespace

TEST_F(UserFormDialogTest, aLongCollegeNameKeepsTheDialogWithinItsWindowAndItsButtonInView)
{
    // A hundred letters, the longest name a college takes.
    const QString longName =
        u"كلية الدراسات العليا في علوم الحاسبات والمعلومات والذكاء الاصطناعي وتطبيقاتها الصناعية والطبية كذلكِ"_s;
    // Guards that the name really has the 100 characters the test relies on.
    ASSERT_EQ(longName.size(), 100);
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
        QWidget host;
        host.resize(size);
        host.show();
        // Built on the stack with a no-op callback, since only the layout is checked.
        UserFormDialog dialog(
            {{.id = u"c1"_s, .name = longName}}, std::nullopt, [](const UserFormDialog::Values&) {}, &host);
        dialog.show();
        choose(dialog, u"roleField"_s, 1);
        choose(dialog, u"collegeField"_s, 0);
        // qWait(0) processes pending events, so the layout reacts to the college choice before any
        // geometry is read.
        QTest::qWait(0);

        const auto* area = dialog.findChild<QScrollArea*>(u"dialogContentArea"_s);
        EXPECT_LE(dialog.geometry().width(), host.width());
        EXPECT_LE(dialog.geometry().height(), host.height());
        // The long name must be cut in the combo rather than widen the content. Content no wider
        // than the viewport means there is no sideways scrolling.
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << size.width();
        EXPECT_LE(area->widget()->width(), area->viewport()->width()) << size.width();
        EXPECT_LE(combo(dialog, u"collegeField"_s)->width(), area->viewport()->width());
        EXPECT_EQ(combo(dialog, u"collegeField"_s)->toolTip(), longName) << "the cut name is whole in its tooltip";
        const QPushButton* add = dialog.submitButton();
        // The submit button lies outside the scroll area, so scrolling never hides it, and it must
        // sit wholly inside the dialog's rect.
        EXPECT_FALSE(area->isAncestorOf(add));
        EXPECT_TRUE(dialog.rect().contains(QRect(add->mapTo(&dialog, QPoint(0, 0)), add->size()))) << size.width();
    }
}

// At a netbook's size the form is taller than its scrolled part. Tab and Shift+Tab bring each
// control into view with what reads after it: the role with the note in the college's place and
// the notes that close the form, and so the college once a representative is chosen by keys.
TEST_F(UserFormDialogTest, atTheNetbooksSizeTheKeysBringEachControlIntoViewWithItsNote)
{
    QWidget host;
    host.resize(1024, 600);
    host.show();
    UserFormDialog dialog(
        colleges, std::nullopt, [](const UserFormDialog::Values&) {}, &host);
    dialog.show();
    // Focus moves only within the active window, so the dialog is activated and events are
    // processed before tab navigation starts.
    QApplication::setActiveWindow(&dialog);
    QCoreApplication::processEvents();
    const auto* area = dialog.findChild<QScrollArea*>(u"dialogContentArea"_s);
    // Precondition: the content is taller than its viewport, otherwise every control would be in
    // view without any scrolling.
    ASSERT_GT(area->widget()->height(), area->viewport()->height()) << "the form scrolls at this size";
    // A widget counts as in view only when its whole rect, mapped into the viewport, lies inside
    // it; a partly shown widget fails.
    const auto inView = [area](const QWidget* widget) {
        return area->viewport()->rect().contains(QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size()));
    };
    const QList<InfoBox*> notes = area->widget()->findChildren<InfoBox*>();
    // Both notes in the content are counted, and the last one found is taken as the note that
    // closes the form.
    ASSERT_EQ(notes.size(), 2);
    const InfoBox* lastNote = notes.last();
    QComboBox* role = combo(dialog, u"roleField"_s);

    QStringList reached;
    // The first pass tabs forward and the second tabs backward; each follows focus until it leaves
    // the scroll area.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (QWidget* focused = QApplication::focusWidget(); area->isAncestorOf(focused);
             focused = QApplication::focusWidget()) {
            reached << focused->objectName();
            EXPECT_TRUE(inView(focused)) << qPrintable(focused->objectName()) << " " << key;
            // When the role has focus, the note after it and the closing note must also have been
            // scrolled into view.
            if (focused == role) {
                EXPECT_TRUE(inView(dialog.findChild<QWidget*>(u"noCollegeNote"_s))) << key;
                EXPECT_TRUE(inView(lastNote)) << key;
            }
            QTest::keyClick(focused, key);
        }
        ASSERT_TRUE(reached.contains(u"roleField"_s));
        // Shift+Tab from the buttons goes back into the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    }

    role->setFocus(Qt::TabFocusReason);
    const QString representative = UserRole(UserRole::CollegeRep).adminLabel();
    // Presses Down until the representative's label is current. The item count bounds the loop, so
    // a missing label cannot make it run forever.
    for (int step = 0; step < role->count() && role->currentText() != representative; ++step)
        QTest::keyClick(role, Qt::Key_Down);
    ASSERT_EQ(role->currentText(), representative);
    // Tab from the role now reaches the college drop-down, which appears only once a
    // representative is chosen.
    QTest::keyClick(role, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), combo(dialog, u"collegeField"_s));
    EXPECT_TRUE(inView(combo(dialog, u"collegeField"_s)));
    EXPECT_TRUE(inView(lastNote));
}
