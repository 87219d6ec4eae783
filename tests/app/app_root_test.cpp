/*
 * Starts the program the way start-up does, without AuthFixture. It applies the theme, a
 * development configuration and the real dependency registration over a temporary folder, then
 * adds a recording launcher and exit, a local update manifest and finally the root window. The
 * single test walks a first run: it secures the administrator from the login page's quick mode and
 * signs in with the new password. It then finds the users entry in the menu, signs out, and is
 * kept on /login when an admin path is typed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "app/app_fixture.h"
#include "app/app_view.h"
#include "app/shell/app_shell.h"
#include "app/startup/composition_root.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/form_field.h"
#include "core/account_settings.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/accounts/presentation/views/login_page.h"
#include "support/local_update_manifest.h"
#include "support/side_menu_access.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;

namespace {

// The program as start-up builds it on a fresh database: the real registration, then the root.
class AppRootTest : public ::testing::Test {
protected:
    AppRootTest()
    {
        // The theme is applied to the application before any widget is made.
        AppTheme::apply(*qApp);
        AppConfig::loadFromText(QStringLiteral("APP_ENV=development\n"));
        configureDependencies(locator(), testPreferences(m_folder), testDatabase(m_folder));
        locator().registerInstance<ExternalLauncher>(std::make_shared<RecordingLauncher>());
        locator().registerInstance<ProcessExit>(std::make_shared<RecordingExit>());
        // Made after the doubles are registered, from the same locator.
        m_updateManifest = std::make_unique<LocalUpdateManifest>(locator());
        m_root.reset(AppRoot::create(featurePages()));
        m_root->resize(1280, 800);
        m_root->show();
    }

    // Teardown runs in reverse order. The root and its deferred deletions go first, while the
    // services are still registered; then the locator is emptied and the configuration unloaded,
    // so the next test starts from nothing.
    ~AppRootTest() override
    {
        m_root.reset();
        flushDeletions();
        locator().reset();
        AppConfig::unloadForTests();
    }

    // qobject_cast gives null whenever the current page is not a LoginPage, so the asserts on it
    // also check where the router is.
    [[nodiscard]] LoginPage* loginPage() const { return qobject_cast<LoginPage*>(m_root->router().currentPage()); }

    TempFolder m_folder;
    std::unique_ptr<LocalUpdateManifest> m_updateManifest;
    std::unique_ptr<AppView> m_root;
};

TEST_F(AppRootTest, aNewcomerSecuresTheAdministratorSignsInAndOut)
{
    ASSERT_NE(m_root, nullptr);
    ASSERT_NE(loginPage(), nullptr);
    // A fresh database opens the login page in quick mode.
    ASSERT_TRUE(loginPage()->isQuickMode());

    // Quick sign-in opens the change-password dialog. Both of its fields get the same new
    // password, so the submit is accepted.
    loginPage()->findChild<QPushButton*>(u"quickLoginButton"_s)->click();
    auto* dialog = m_root->findChild<ChangePasswordDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<FormField*>(u"newPasswordField"_s)->setText(u"First#2025"_s);
    dialog->findChild<FormField*>(u"confirmationField"_s)->setText(u"First#2025"_s);
    dialog->findChild<QPushButton*>(u"submitButton"_s)->click();
    flushDeletions();
    // Once the password is set, the page leaves quick mode and fills the email field with the
    // administrator login, leaving only the password to type.
    ASSERT_FALSE(loginPage()->isQuickMode());
    EXPECT_EQ(loginPage()->findChild<FormField*>(u"emailField"_s)->text(), AccountSettings::adminLogin());

    loginPage()->findChild<FormField*>(u"passwordField"_s)->setText(u"First#2025"_s);
    loginPage()->findChild<QPushButton*>(u"signInButton"_s)->click();
    flushDeletions();
    EXPECT_EQ(m_root->router().currentLocation(), u"/overview"_s);
    const auto* shell = qobject_cast<AppShell*>(m_root->router().shell());
    ASSERT_NE(shell, nullptr);
    // The users entry is expected in the administrator's menu.
    EXPECT_TRUE(menuEntryPaths(shell).contains(u"/admin/users"_s));

    m_root->authCubit().logout();
    flushDeletions();
    EXPECT_EQ(m_root->router().currentLocation(), u"/login"_s);
    // Once signed out, a typed admin path is refused and the router stays on /login.
    m_root->router().go(u"/admin/halls"_s);
    EXPECT_EQ(m_root->router().currentLocation(), u"/login"_s);
}

} // namespace
