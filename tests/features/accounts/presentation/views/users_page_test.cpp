/*
 * Drives UsersPage over UsersFixture's database. The fixture holds three seeded accounts (a
 * college representative, an exam officer and a schedule monitor) besides the main administrator,
 * plus the college cubit taken from the locator. Tests read what the table's model holds, choose
 * filters, and click row action buttons at rects computed with RowTableDelegate. They also work
 * the dialogs the page opens: the add and edit form, the password set-up, the reset and the delete
 * confirmation. Outcomes are checked through the snack bar, the list's view state, the stored
 * profiles and signing in. A subclass mixes in a folder sync that can fail once, to show writes
 * kept despite a disk error.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/confirmation_dialog.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/info_box.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_area.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_view.h"
#include "core/app_config.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/accounts/presentation/views/reset_password_dialog.h"
#include "features/accounts/presentation/views/user_form_dialog.h"
#include "features/accounts/presentation/views/user_table_model.h"
#include "features/accounts/presentation/views/users_page.h"
#include "features/accounts/users_fixture.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "support/checked_models.h"
#include "support/deferred_deletions.h"
#include "support/dialog_title.h"
#include "support/failing_folder_sync.h"
#include "support/recording_navigator.h"
#include "support/scoped_time_zone.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// Buttons per row in the actions column. The click rects are computed from this count, so it has
// to match what the delegate draws.
constexpr int actionCount = 3;
// The order is the buttons' order, and each value is used as an index into the rects from
// actionRects.
enum class RowAction { Edit, ResetPassword, Delete };

class UsersPageTest : public UsersFixture {
protected:
    UsersPageTest()
    {
        // Each seeded account is kept so tests can reach it later by its id.
        m_rep = added(newUser(u"rep@depot.edu"_s, UserRole::CollegeRep, QString::fromLatin1(collegeId), u"ليلى حسن"_s));
        m_officer = added(newUser(u"officer@depot.edu"_s, UserRole::ExamOfficer, std::nullopt, u"Omar Saleh"_s));
        m_monitor = added(newUser(u"monitor@depot.edu"_s, UserRole::ScheduleMonitor, std::nullopt, u"منى"_s));
        m_colleges = locator().get<CollegeManagementCubit>();
    }
    ~UsersPageTest() override
    {
        // The page goes first, then deferred deletions are flushed, so closed dialogs are freed
        // while the fixture's services still exist.
        m_page.reset();
        flushDeletions();
    }

    UsersPage& openPage()
    {
        m_page = std::make_unique<UsersPage>(m_navigator, UsersPage::Holders{*m_services.cubit, m_cubit, m_colleges});
        checkModels(m_page.get());
        m_page->resize(1280, 800);
        m_page->show();
        return *m_page;
    }

    template <class T = QWidget> [[nodiscard]] T* find(const QString& name) const
    {
        T* found = m_page->findChild<T*>(name);
        // Uses EXPECT rather than ASSERT, because gtest's ASSERT needs a void function. A missing
        // child is reported by name, and null is still returned.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    template <class Dialog> [[nodiscard]] Dialog* dialog() const
    {
        // Flushing first means a closed dialog that is only awaiting deferred deletion is not
        // found.
        flushDeletions();
        return m_page->findChild<Dialog*>();
    }
    [[nodiscard]] RowTableView* table() const { return find<RowTableView>(u"rowTable"_s); }
    [[nodiscard]] ListArea* area() const { return find<ListArea>(u"listArea"_s); }

    // Reads display text from the view's model row by row, so it counts only what the table holds
    // after filtering.
    [[nodiscard]] QStringList shownColumn(int column) const
    {
        QStringList texts;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            texts << table()->model()->index(row, column).data().toString();
        return texts;
    }
    [[nodiscard]] QStringList shownEmails() const
    {
        // Sorted so comparisons do not depend on the table's row order.
        QStringList emails = shownColumn(UserTableModel::emailColumn);
        emails.sort();
        return emails;
    }
    [[nodiscard]] int shownRowOf(const QString& email) const
    {
        // Gives -1 when the email is not listed; indexOf's qsizetype is narrowed to int.
        return static_cast<int>(shownColumn(UserTableModel::emailColumn).indexOf(email));
    }
    void clickAction(const QString& email, RowAction action) const
    {
        const int row = shownRowOf(email);
        ASSERT_GE(row, 0) << email.toStdString();
        QStyleOptionViewItem option;
        // Rebuilds the style option for the actions cell, including the layout direction, so the
        // rects match those laid out for this page.
        option.rect = table()->visualRect(table()->model()->index(row, UserTableModel::actionsColumn));
        option.direction = table()->layoutDirection();
        const QList<QRect> buttons = RowTableDelegate::actionRects(actionCount, option);
        // visualRect is in viewport coordinates, so the click goes to the viewport at the chosen
        // button's centre.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, buttons[static_cast<int>(action)].center());
    }
    void chooseFilter(const QString& comboName, const QString& text) const
    {
        auto* box = find<QComboBox>(comboName);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Emitted by hand because setCurrentIndex does not emit activated, which the filter reacts
        // to.
        emit box->activated(index);
    }
    [[nodiscard]] QString snackText() const
    {
        // Returns empty text when no snack bar is shown; snackKind has no such check and needs a
        // bar on screen.
        const SnackBar* bar = SnackBar::shownIn(m_page.get());
        return bar ? bar->text() : QString();
    }
    [[nodiscard]] SnackBar::Kind snackKind() const { return SnackBar::shownIn(m_page.get())->kind(); }

    static void type(const QWidget& dialog, const QString& fieldName, const QString& text)
    {
        QLineEdit* edit = dialog.findChild<FormField*>(fieldName)->lineEdit();
        edit->clear();
        typeText(edit, text);
    }
    static void choose(const QWidget& dialog, const QString& comboName, const QString& text)
    {
        auto* box = dialog.findChild<QComboBox*>(comboName);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Opens the add form and enters an account of the role.
    void enterNewAccount(const QString& email, const QString& role, const QString& college = {})
    {
        QTest::mouseClick(find<QPushButton>(u"addUserButton"_s), Qt::LeftButton);
        auto* form = dialog<UserFormDialog>();
        ASSERT_NE(form, nullptr);
        type(*form, u"emailField"_s, email);
        // Every new account gets userPassword, so a test can sign in as it afterwards.
        type(*form, u"passwordField"_s, userPassword);
        type(*form, u"fullNameField"_s, u"خالد يوسف"_s);
        choose(*form, u"roleField"_s, role);
        // The college is chosen only when given, as for a representative.
        if (!college.isEmpty())
            choose(*form, u"collegeField"_s, college);
    }

    RecordingNavigator m_navigator;
    std::shared_ptr<CollegeManagementCubit> m_colleges;
    std::unique_ptr<UsersPage> m_page;
    UserManagement m_rep;
    UserManagement m_officer;
    UserManagement m_monitor;
};

TEST_F(UsersPageTest, listsEveryAccountWithItsRoleCollegeAndCreationDate)
{
    openPage();
    EXPECT_EQ(area()->view(), ListArea::View::Table);
    // Four accounts: the three seeded ones plus the main administrator.
    EXPECT_EQ(shownEmails(),
              QStringList({u"chief@depot"_s, u"monitor@depot.edu"_s, u"officer@depot.edu"_s, u"rep@depot.edu"_s}));
    const int rep = shownRowOf(u"rep@depot.edu"_s);
    // Columns 0, 2, 3 and 4 hold the name, role, college and creation date. The account was made
    // during the test, so its date is today's.
    const QStringList repRow{shownColumn(0)[rep], shownColumn(2)[rep], shownColumn(3)[rep], shownColumn(4)[rep]};
    EXPECT_EQ(repRow, QStringList({u"ليلى حسن"_s, u"مندوب الكلية"_s, u"كلية الهندسة"_s,
                                   UserTableModel::dateText(QDateTime::currentDateTime())}));
    // An account without a college shows the shared placeholder name.
    EXPECT_EQ(shownColumn(3)[shownRowOf(u"officer@depot.edu"_s)], UserManagement::noCollegeName);
    // Dates show as day/month/year without leading zeros.
    EXPECT_EQ(UserTableModel::dateText(QDateTime(QDate(2026, 3, 5), QTime(9, 0))), u"5/3/2026"_s);
    // The first college sits at index 2, after two fixed entries ahead of the colleges.
    EXPECT_EQ(find<QComboBox>(u"collegeFilter"_s)->itemText(2), u"كلية الهندسة"_s);
}

// The list keeps the stored moment as it is and shows its day in the local time zone: late in a
// universal-time day is already the next day three hours east of it.
TEST_F(UsersPageTest, theCreationDateIsTheLocalDayOfTheStoredMoment)
{
    const ScopedTimeZone zone("Asia/Baghdad");
    // Skips rather than fails where the process time zone cannot be changed.
    if (!zone.isApplied())
        GTEST_SKIP() << ScopedTimeZone::notApplied;
    const QDateTime lateEvening(QDate(2026, 3, 4), QTime(22, 30), Qt::UTC);
    // The creation moment is written straight into the table as seconds since the epoch, so the
    // page must load and convert it.
    m_services.database->db().customStatement(u"UPDATE profiles SET created_at = ? WHERE id = ?"_s,
                                              {lateEvening.toSecsSinceEpoch(), m_rep.id});
    openPage();
    // 22:30 UTC plus three hours is 01:30, so the list shows the following day.
    EXPECT_EQ(shownColumn(4)[shownRowOf(u"rep@depot.edu"_s)], u"5/3/2026"_s);
    const auto* loaded = std::get_if<UsersLoaded>(&m_cubit->state());
    ASSERT_NE(loaded, nullptr);
    // The loaded state keeps the original UTC moment; only the shown text is converted.
    EXPECT_EQ(std::ranges::find(loaded->users, m_rep.id, &UserManagement::id)->createdAt, lateEvening);
}

TEST_F(UsersPageTest, searchRoleAndCollegeFiltersNarrowTheList)
{
    openPage();
    struct Case {
        QString query;
        QString role;
        QString college;
        QStringList emails;
    };
    // The search ignores case and matches names as well as emails: the upper-case queries find
    // lower-case text.
    const Case cases[] = {
        {u"OMAR"_s, u"جميع الأدوار"_s, u"جميع الكليات"_s, {u"officer@depot.edu"_s}},
        {u"DEPOT.EDU"_s,
         u"جميع الأدوار"_s,
         u"جميع الكليات"_s,
         {u"monitor@depot.edu"_s, u"officer@depot.edu"_s, u"rep@depot.edu"_s}},
        // The query is not trimmed: its space must be found too.
        {u" saleh"_s, u"جميع الأدوار"_s, u"جميع الكليات"_s, {u"officer@depot.edu"_s}},
        {u" omar"_s, u"جميع الأدوار"_s, u"جميع الكليات"_s, {}},
        {{},
         u"جميع الأدوار"_s,
         u"بدون كلية (أدمن)"_s,
         {u"chief@depot"_s, u"monitor@depot.edu"_s, u"officer@depot.edu"_s}},
        {{}, u"جميع الأدوار"_s, u"كلية الهندسة"_s, {u"rep@depot.edu"_s}},
        {{}, u"مراقب جدول الامتحان"_s, u"جميع الكليات"_s, {u"monitor@depot.edu"_s}},
        {{}, u"مدير النظام"_s, u"كلية الهندسة"_s, {}},
    };
    // Each case sets all three filters, so no choice carries over from the previous case.
    for (const Case& c : cases) {
        find<QLineEdit>(u"searchField"_s)->setText(c.query);
        chooseFilter(u"roleFilter"_s, c.role);
        chooseFilter(u"collegeFilter"_s, c.college);
        EXPECT_EQ(shownEmails(), c.emails) << c.query.toStdString() << c.role.toStdString();
        // An empty result shows the no-results status, which differs from the no-accounts one.
        if (c.emails.isEmpty()) {
            EXPECT_EQ(area()->statusContent().title, u"لا توجد نتائج للبحث أو الفلترة"_s);
        }
    }
}

TEST_F(UsersPageTest, withNoAccountsTheEmptyViewInvitesTheFirst)
{
    // Removes the administrator too, leaving no profile at all.
    for (const QString& id : {m_rep.id, m_officer.id, m_monitor.id, m_adminId})
        m_services.profiles().deleteById(id);
    openPage();
    EXPECT_EQ(area()->view(), ListArea::View::Empty);
    EXPECT_EQ(area()->statusContent().title, u"لا توجد مستخدمين مضافين"_s);
    EXPECT_EQ(area()->statusContent().line, u"ابدأ بإضافة مستخدم جديد"_s);
}

TEST_F(UsersPageTest, addsAnAccountThroughTheFormAndListsIt)
{
    openPage();
    // The email is typed in mixed case; the list and the sign-in below use it lower-cased.
    enterNewAccount(u"Khaled@Depot.edu"_s, u"مندوب الكلية"_s, u"كلية الهندسة"_s);
    QTest::mouseClick(dialog<UserFormDialog>()->submitButton(), Qt::LeftButton);

    // A successful add closes the form.
    EXPECT_EQ(dialog<UserFormDialog>(), nullptr);
    EXPECT_EQ(snackText(), u"تم إضافة المستخدم بنجاح"_s);
    EXPECT_EQ(snackKind(), SnackBar::Kind::Success);
    const int row = shownRowOf(u"khaled@depot.edu"_s);
    ASSERT_GE(row, 0);
    EXPECT_EQ(shownColumn(3)[row], u"كلية الهندسة"_s);
    signInAs(u"khaled@depot.edu"_s, userPassword);
    // Signing in as the new account confirms it was stored with the representative's role.
    EXPECT_EQ(m_services.auth->currentUser()->role, u"college_rep"_s);
}

TEST_F(UsersPageTest, aRefusedAccountKeepsTheFormOpenWithWhatWasTyped)
{
    openPage();
    const qint64 before = profileCount();
    // This email differs from the seeded representative's only in case, so it is refused as
    // already taken.
    enterNewAccount(u"REP@depot.edu"_s, u"مسئول امتحانات"_s);
    QTest::mouseClick(dialog<UserFormDialog>()->submitButton(), Qt::LeftButton);

    auto* form = dialog<UserFormDialog>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isBusy());
    // The email stays as typed, not lower-cased, so the user can correct it.
    EXPECT_EQ(form->findChild<FormField*>(u"emailField"_s)->text(), u"REP@depot.edu"_s);
    EXPECT_EQ(snackText(), u"البريد الإلكتروني مستخدم بالفعل لنظام آخر"_s);
    EXPECT_EQ(snackKind(), SnackBar::Kind::Error);
    EXPECT_EQ(profileCount(), before);
    EXPECT_EQ(area()->view(), ListArea::View::Table) << "the list is loaded again behind the form";
}

TEST_F(UsersPageTest, editsTheNameAndRoleOfAnAccount)
{
    openPage();
    clickAction(u"rep@depot.edu"_s, RowAction::Edit);
    auto* form = dialog<UserFormDialog>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(shownTitle(form), u"تعديل المستخدم"_s);
    type(*form, u"fullNameField"_s, u"ليلى حسن علي"_s);
    // Leaving the representative role drops the college, as the stored profile shows below.
    choose(*form, u"roleField"_s, u"مسئول امتحانات"_s);
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);

    EXPECT_EQ(dialog<UserFormDialog>(), nullptr);
    EXPECT_EQ(snackText(), u"تم تحديث المستخدم بنجاح"_s);
    const int row = shownRowOf(u"rep@depot.edu"_s);
    EXPECT_EQ(shownColumn(0)[row], u"ليلى حسن علي"_s);
    EXPECT_EQ(shownColumn(2)[row], u"مسئول امتحانات"_s);
    EXPECT_EQ(storedProfile(m_rep.id).collegeId, std::nullopt);
}

TEST_F(UsersPageTest, withoutTheMainAdministratorsPasswordAddingAsksToSecureItFirst)
{
    // The signed-in main administrator's password is gone, as on a file from before passwords.
    ASSERT_EQ(m_services.profiles().updatePassword(m_adminId, {}, {}), 1);
    openPage();
    QTest::mouseClick(find<QPushButton>(u"addUserButton"_s), Qt::LeftButton);
    auto* ask = dialog<ConfirmationDialog>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(shownTitle(ask), u"تأمين حساب مدير النظام أولاً"_s);
    EXPECT_EQ(dialog<UserFormDialog>(), nullptr);
    // Cancelling ends the flow, and no password dialog follows.
    ask->findChild<QPushButton*>(u"cancelButton"_s)->click();
    EXPECT_EQ(dialog<ChangePasswordDialog>(), nullptr);

    QTest::mouseClick(find<QPushButton>(u"addUserButton"_s), Qt::LeftButton);
    // Confirming opens the set-up dialog, which is filled with only the new password and its
    // confirmation.
    dialog<ConfirmationDialog>()->findChild<QPushButton*>(u"confirmButton"_s)->click();
    auto* password = dialog<ChangePasswordDialog>();
    ASSERT_NE(password, nullptr);
    EXPECT_FALSE(password->cancelButton()->isHidden());
    EXPECT_TRUE(password->isSetUpMode());
    password->findChild<FormField*>(u"newPasswordField"_s)->setText(u"Chief#Pass2"_s);
    password->findChild<FormField*>(u"confirmationField"_s)->setText(u"Chief#Pass2"_s);
    password->findChild<QPushButton*>(u"submitButton"_s)->click();
    EXPECT_NE(dialog<UserFormDialog>(), nullptr) << "the add form opens once the password is set";
}

TEST_F(UsersPageTest, withoutAnAccountUnderTheAdministratorsLoginAddingOpensTheForm)
{
    // Configures an administrator login that no seeded profile uses.
    ASSERT_TRUE(AppConfig::loadFromText(u"ADMIN_LOGIN=head@depot"_s));
    openPage();
    QTest::mouseClick(find<QPushButton>(u"addUserButton"_s), Qt::LeftButton);
    EXPECT_EQ(dialog<ConfirmationDialog>(), nullptr) << "there is no such administrator to secure";
    EXPECT_NE(dialog<UserFormDialog>(), nullptr);
    // Unloads the config so later tests see the default login again.
    AppConfig::unloadForTests();
}

TEST_F(UsersPageTest, theResetGivesTheConfiguredPasswordAndTurnsTheDialogToItsSentView)
{
    openPage();
    clickAction(u"officer@depot.edu"_s, RowAction::ResetPassword);
    auto* reset = dialog<ResetPasswordDialog>();
    ASSERT_NE(reset, nullptr);
    // Cancel closes the dialog without resetting anything.
    reset->findChild<QPushButton*>(u"cancelButton"_s)->click();
    EXPECT_EQ(dialog<ResetPasswordDialog>(), nullptr);

    clickAction(u"officer@depot.edu"_s, RowAction::ResetPassword);
    reset = dialog<ResetPasswordDialog>();
    // The buttons stand in the bar under the scrolled content, and change with the view.
    const auto* bar = reset->findChild<QWidget*>(u"dialogButtonBar"_s);
    // Collects the names of bar buttons visible within the dialog, so the list shows which view is
    // active.
    const auto shownButtons = [&] {
        QStringList names;
        for (const QPushButton* button : bar->findChildren<QPushButton*>()) {
            if (button->isVisibleTo(reset))
                names << button->objectName();
        }
        return names;
    };
    EXPECT_EQ(shownButtons(), (QStringList{u"cancelButton"_s, u"sendButton"_s}));
    reset->findChild<QPushButton*>(u"sendButton"_s)->click();
    EXPECT_TRUE(reset->outcome());
    EXPECT_EQ(shownTitle(reset), u"تم الإرسال بنجاح"_s);
    EXPECT_EQ(shownButtons(), QStringList{u"closeButton"_s});
    EXPECT_EQ(snackText(), u"تم إرسال رابط إعادة تعيين كلمة المرور"_s);
    // The old password no longer signs in, while the configured reset password does.
    EXPECT_FALSE(m_services.login->call({u"officer@depot.edu"_s, userPassword}));
    signInAs(u"officer@depot.edu"_s, AccountSettings::resetPassword());
}

TEST_F(UsersPageTest, aFailedResetShowsItsReasonAndLetsTheSendBeRepeated)
{
    openPage();
    clickAction(u"monitor@depot.edu"_s, RowAction::ResetPassword);
    auto* reset = dialog<ResetPasswordDialog>();
    ASSERT_NE(reset, nullptr);
    // Deleting the profile after the dialog has opened makes the send fail with a not-found
    // reason.
    m_services.profiles().deleteById(m_monitor.id);
    auto* send = reset->findChild<QPushButton*>(u"sendButton"_s);
    send->click();

    EXPECT_FALSE(reset->outcome());
    auto* error = reset->findChild<InfoBox*>(u"resetError"_s);
    EXPECT_TRUE(error->isVisibleTo(reset));
    EXPECT_EQ(error->text(), u"المستخدم غير موجود لإعادة تعيين كلمة المرور"_s);
    // The send button is enabled again so the reset can be retried.
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(snackKind(), SnackBar::Kind::Error);
}

TEST_F(UsersPageTest, deletingAsksFirstAndTheMainAdministratorIsRefused)
{
    openPage();
    clickAction(u"monitor@depot.edu"_s, RowAction::Delete);
    auto* confirm = dialog<ConfirmationDialog>();
    ASSERT_NE(confirm, nullptr);
    // The message names the account by its full name.
    EXPECT_EQ(confirm->findChild<QLabel*>(u"confirmationMessage"_s)->text(),
              u"هل أنت متأكد من حذف المستخدم \"منى\"؟"_s);
    confirm->findChild<QPushButton*>(u"cancelButton"_s)->click();
    EXPECT_GE(shownRowOf(u"monitor@depot.edu"_s), 0);

    // The main administrator gets the same confirmation; the refusal comes only after confirming.
    clickAction(u"chief@depot"_s, RowAction::Delete);
    dialog<ConfirmationDialog>()->findChild<QPushButton*>(u"confirmButton"_s)->click();
    EXPECT_EQ(dialog<ConfirmationDialog>(), nullptr);
    EXPECT_EQ(snackText(), u"لا يمكن حذف حساب المسؤول الرئيسي للنظام"_s);
    EXPECT_EQ(snackKind(), SnackBar::Kind::Error);
    EXPECT_EQ(area()->view(), ListArea::View::Table) << "a refused delete is no failed load";
    EXPECT_GE(shownRowOf(u"chief@depot"_s), 0);
    EXPECT_GE(shownRowOf(u"monitor@depot.edu"_s), 0);

    // A confirmed delete of an ordinary account removes its row.
    clickAction(u"monitor@depot.edu"_s, RowAction::Delete);
    dialog<ConfirmationDialog>()->findChild<QPushButton*>(u"confirmButton"_s)->click();
    EXPECT_EQ(snackText(), u"تم حذف المستخدم بنجاح"_s);
    EXPECT_EQ(shownRowOf(u"monitor@depot.edu"_s), -1);
}

// The page over a database whose folder sync after a journal's deletion can be made to fail.
class UsersPageFolderSyncTest : public FolderSyncFirst, public UsersPageTest {};

// An account stored though the disk reported an error after it is listed as stored, the form
// closes as after a success, and the same account added again is refused, not stored twice.
TEST_F(UsersPageFolderSyncTest, anAccountStoredDespiteTheDisksErrorIsListedAndNotAddedTwice)
{
    openPage();
    const qint64 before = profileCount();
    enterNewAccount(u"khaled@depot.edu"_s, u"مسئول امتحانات"_s);
    // Armed after the form is filled, so only the submit's write meets the failing sync.
    folderSync.failNext();

    QTest::mouseClick(dialog<UserFormDialog>()->submitButton(), Qt::LeftButton);

    EXPECT_TRUE(folderSync.failed());
    EXPECT_EQ(dialog<UserFormDialog>(), nullptr);
    // The kind is Info, not Error, because the account was kept and only the disk's later report
    // failed.
    EXPECT_TRUE(snackText().startsWith(u"تم الحفظ، لكن القرص"_s)) << snackText().toStdString();
    EXPECT_EQ(snackKind(), SnackBar::Kind::Info);
    EXPECT_GE(shownRowOf(u"khaled@depot.edu"_s), 0);
    EXPECT_EQ(profileCount(), before + 1);

    // The same email again is refused as taken and the count stays one higher, so the first write
    // is stored once.
    enterNewAccount(u"khaled@depot.edu"_s, u"مسئول امتحانات"_s);
    QTest::mouseClick(dialog<UserFormDialog>()->submitButton(), Qt::LeftButton);
    EXPECT_EQ(snackText(), u"البريد الإلكتروني مستخدم بالفعل لنظام آخر"_s);
    EXPECT_EQ(profileCount(), before + 1);
}

// A reset stored though the disk reported an error after it turns the dialog to its sent view as
// a reset does (a send left open would reset again); the page says the disk's sentence.
TEST_F(UsersPageFolderSyncTest, aResetStoredDespiteTheDisksErrorTurnsTheDialogToItsSentView)
{
    openPage();
    clickAction(u"officer@depot.edu"_s, RowAction::ResetPassword);
    auto* reset = dialog<ResetPasswordDialog>();
    ASSERT_NE(reset, nullptr);
    // Armed after the dialog opens, so only the send's write meets the failing sync.
    folderSync.failNext();

    reset->findChild<QPushButton*>(u"sendButton"_s)->click();

    EXPECT_TRUE(folderSync.failed());
    EXPECT_TRUE(reset->outcome());
    EXPECT_EQ(shownTitle(reset), u"تم الإرسال بنجاح"_s);
    // With the send button hidden, nothing in the dialog can start the reset a second time.
    EXPECT_FALSE(reset->findChild<QPushButton*>(u"sendButton"_s)->isVisibleTo(reset));
    EXPECT_TRUE(snackText().startsWith(u"تم الحفظ، لكن القرص"_s)) << snackText().toStdString();
    // Signing in with the reset password shows the reset was stored.
    signInAs(u"officer@depot.edu"_s, AccountSettings::resetPassword());
}

} // namespace
