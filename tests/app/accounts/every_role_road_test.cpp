/*
 * Drives the whole window through the roles: the administrator adds accounts on the users page
 * form, then each account signs in, and the test compares the side menu's paths with the role's
 * list and checks that typed /admin paths send it back to /overview with an error snack bar. The
 * helpers fill forms the way a user does, by typing and keys. Each action is followed by
 * flushDeletions, so widgets scheduled for deletion are gone before the next lookup. AppFixture
 * supplies the database, the locator and the window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/app_fixture.h"
#include "app/shell/app_shell.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/snack_bar.h"
#include "core/account_settings.h"
#include "features/accounts/presentation/views/user_form_dialog.h"
#include "features/accounts/presentation/views/users_page.h"
#include "features/maintenance/presentation/views/admin_dashboard_page.h"
#include "support/side_menu_access.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// Every account made by addAccount gets staffPassword, so each sign-in in the role loop uses it.
const QString adminPassword = u"Chief#Pass1"_s;
const QString staffPassword = u"Staff#Pass1"_s;

class EveryRoleRoadTest : public AppFixture {
protected:
    // Valid only after openWindow, since router() reads the view.
    [[nodiscard]] AppShell& shell() const { return *qobject_cast<AppShell*>(router().shell()); }
    // Searches everything under the view, so it is null whenever no UsersPage exists there.
    [[nodiscard]] UsersPage* usersPage() const { return m_view->findChild<UsersPage*>(); }

    // Finds the FormField by object name and types through its line edit, so the edit's signals
    // fire as they would for a user.
    static void type(const QWidget& form, const QString& fieldName, const QString& text)
    {
        QLineEdit* edit = form.findChild<FormField*>(fieldName)->lineEdit();
        typeText(edit, text);
    }
    // Selects by keys rather than by setCurrentIndex: Home goes to index 0, then Down is pressed
    // index times, so an entry at index 2 takes Home and two Downs. ASSERT_GE fails the test when
    // the text is absent, and it returns only from this helper.
    static void choose(const QWidget& form, const QString& comboName, const QString& text)
    {
        auto* box = form.findChild<QComboBox*>(comboName);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int step = 0; step < index; ++step)
            QTest::keyClick(box, Qt::Key_Down);
    }

    // Fills the add-user form with the shared staff password, a fixed name and the role, and adds
    // a college only when one is given. A form still open after submit means it was refused, and
    // the failure message names the email.
    void addAccount(const QString& email, const QString& role, const QString& college = {})
    {
        // flushDeletions runs before the lookup, so a dialog from an earlier call that was
        // scheduled for deletion is no longer found.
        QTest::mouseClick(usersPage()->findChild<QPushButton*>(u"addUserButton"_s), Qt::LeftButton);
        flushDeletions();
        auto* form = usersPage()->findChild<UserFormDialog*>();
        ASSERT_NE(form, nullptr);
        type(*form, u"emailField"_s, email);
        type(*form, u"passwordField"_s, staffPassword);
        type(*form, u"fullNameField"_s, u"موظف المركز"_s);
        choose(*form, u"roleField"_s, role);
        if (!college.isEmpty())
            choose(*form, u"collegeField"_s, college);
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        flushDeletions();
        ASSERT_EQ(usersPage()->findChild<UserFormDialog*>(), nullptr) << email.toStdString();
    }

    // Logs out through the auth cubit rather than a menu, then flushes so the router has moved to
    // /login before the next check.
    void signOut()
    {
        m_view->authCubit().logout();
        flushDeletions();
    }
};

// A new installation: the main administrator sets the first password, signs in, keeps the
// accounts of the three other roles on the users page, and each of them signs in to the menu of
// the role.
TEST_F(EveryRoleRoadTest, theAdministratorAddsTheOtherRolesAndEachSignsInToItsMenu)
{
    // A new installation has no administrator password, so one is set first for the
    // administrator's sign-in below to match.
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
    openWindow();
    signIn(AccountSettings::adminLogin(), adminPassword);
    // The users page is reached through its side menu entry, as a user would reach it, rather than
    // through router().go.
    menuEntry(&shell(), u"/admin/users"_s)->click();
    flushDeletions();
    ASSERT_EQ(router().currentLocation(), u"/admin/users"_s);
    ASSERT_NE(usersPage(), nullptr);

    // Only the college representative's role is given a college; the other two leave that field
    // untouched.
    addAccount(u"rep@depot.edu"_s, u"مندوب الكلية"_s, u"كلية الهندسة"_s);
    addAccount(u"officer@depot.edu"_s, u"مسئول امتحانات"_s);
    addAccount(u"monitor@depot.edu"_s, u"مراقب جدول الامتحان"_s);
    signOut();
    EXPECT_EQ(router().currentLocation(), u"/login"_s);

    struct Case {
        QString email;
        QStringList menu;
    };
    // The expected menus in their shown order: four entries for the college role, six for the exam
    // officer and two for the monitor. The QStringList comparison needs both order and count to
    // match.
    const Case cases[] = {
        {u"rep@depot.edu"_s, {u"/overview"_s, u"/schedule-exam"_s, u"/profile"_s, u"/exam-management"_s}},
        {u"officer@depot.edu"_s,
         {u"/overview"_s, u"/schedule-exam"_s, u"/profile"_s, u"/exam-management"_s, u"/courses"_s, u"/reports"_s}},
        {u"monitor@depot.edu"_s, {u"/overview"_s, u"/profile"_s}},
    };
    for (const Case& c : cases) {
        signIn(c.email, staffPassword);
        EXPECT_EQ(router().currentLocation(), u"/overview"_s) << c.email.toStdString();
        EXPECT_EQ(menuEntryPaths(&shell()), c.menu) << c.email.toStdString();
        // Typed navigation, not a menu click: the guard must still refuse it and leave the account
        // on /overview.
        router().go(u"/admin/users"_s);
        EXPECT_EQ(router().currentLocation(), u"/overview"_s) << "only the administrator keeps the accounts";
        // Each pass signs out, so the next account starts from /login.
        signOut();
    }
}

} // namespace

// The guard of /admin sends another role to the overview before the dashboard is built, and the
// overview tells why, whether it is already shown or built for the refusal.
TEST_F(EveryRoleRoadTest, anExamOfficerSentAwayFromTheDashboardReadsTheRefusal)
{
    // The officer's profile is made through the fixture rather than through the users page.
    addProfile(u"officer@depot"_s, staffPassword);
    openWindow();
    signIn(u"officer@depot"_s, staffPassword);
    for (const QString& from : {u"/overview"_s, u"/profile"_s}) {
        // SCOPED_TRACE tags every failure in this pass with its starting location.
        SCOPED_TRACE(from.toStdString());
        router().go(from);
        flushDeletions();
        ASSERT_EQ(router().currentLocation(), from);

        router().go(u"/admin"_s);
        flushDeletions();

        EXPECT_EQ(router().currentLocation(), u"/overview"_s);
        EXPECT_EQ(m_view->findChild<AdminDashboardPage*>(), nullptr);
        // The snack bar is looked up on whichever page the router now shows. It is dismissed at
        // the end, so the second pass cannot find this one.
        SnackBar* snack = SnackBar::shownIn(router().currentPage());
        ASSERT_NE(snack, nullptr);
        EXPECT_EQ(snack->text(), u"ليس لديك صلاحية للوصول إلى هذه الصفحة"_s);
        EXPECT_EQ(snack->kind(), SnackBar::Kind::Error);
        snack->dismiss();
    }
}
