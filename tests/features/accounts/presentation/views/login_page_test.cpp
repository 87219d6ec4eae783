/*
 * Drives the sign-in page inside the application window: the quick mode that leads a newcomer to
 * set the administrator's first password, the ordinary form with its field checks and refusals,
 * and navigation away and back. It also covers the institution name, the layout on the smallest
 * window, where focus lands, and the card's shadow. Most tests open the window, type through the
 * real line edits, click buttons, then call flushDeletions so page changes settle before
 * asserting. loginPage() looks the page up through the router on every call, so it reaches the
 * page shown now.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/shell/app_shell.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/snack_bar.h"
#include "core/account_settings.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/accounts/presentation/views/login_page.h"
#include "support/side_menu_access.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// Meets the new-password rules: 11 characters, with digits and '#' as the symbol.
const QString adminPassword = u"Strong#2024"_s;

class LoginPageTest : public AppFixture {
protected:
    // Use only while the router shows a login page: the pointer is dereferenced after the check.
    LoginPage& loginPage() const
    {
        auto* page = qobject_cast<LoginPage*>(router().currentPage());
        EXPECT_NE(page, nullptr);
        return *page;
    }

    // Null when no dialog is open.
    ChangePasswordDialog* passwordDialog() const { return m_view->findChild<ChangePasswordDialog*>(); }

    void fill(FormField* field, const QString& text)
    {
        // Clearing first makes the typed text replace any earlier value.
        field->lineEdit()->clear();
        typeText(field->lineEdit(), text);
    }

    // The final flush lets a successful sign-in route away before the caller looks.
    void signInThroughTheForm(const QString& email, const QString& password)
    {
        fill(loginPage().findChild<FormField*>(u"emailField"_s), email);
        fill(loginPage().findChild<FormField*>(u"passwordField"_s), password);
        loginPage().findChild<QPushButton*>(u"signInButton"_s)->click();
        flushDeletions();
    }
};

TEST_F(LoginPageTest, aNewcomerSetsTheFirstPasswordThenSignsInAndOut)
{
    openWindow();
    // Quick mode shows while the administrator has no password.
    ASSERT_TRUE(loginPage().isQuickMode());
    // The quick button opens the set-up dialog instead of signing in.
    loginPage().findChild<QPushButton*>(u"quickLoginButton"_s)->click();
    ChangePasswordDialog* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isSetUpMode());
    EXPECT_EQ(dialog->findChild<FormField*>(u"currentPasswordField"_s), nullptr);
    fill(dialog->findChild<FormField*>(u"newPasswordField"_s), adminPassword);
    fill(dialog->findChild<FormField*>(u"confirmationField"_s), adminPassword);
    dialog->findChild<QPushButton*>(u"submitButton"_s)->click();
    flushDeletions();

    EXPECT_EQ(passwordDialog(), nullptr);
    ASSERT_NE(SnackBar::shownIn(m_view.get()), nullptr);
    EXPECT_EQ(SnackBar::shownIn(m_view.get())->text(), QStringLiteral("تم تعيين/تغيير كلمة المرور بنجاح."));
    // Once the password exists the page leaves quick mode, hides the way back to it and the
    // no-account note, and puts the administrator login in the e-mail field.
    EXPECT_FALSE(loginPage().isQuickMode());
    EXPECT_FALSE(loginPage().findChild<QPushButton*>(u"backToQuickButton"_s)->isVisibleTo(&loginPage()));
    EXPECT_FALSE(loginPage().findChild<QLabel*>(u"noAdminAccountNote"_s)->isVisibleTo(&loginPage()));
    EXPECT_EQ(loginPage().findChild<FormField*>(u"emailField"_s)->text(), AccountSettings::adminLogin());
    EXPECT_EQ(router().currentLocation(), u"/login"_s) << "nobody is signed in by setting the password";

    fill(loginPage().findChild<FormField*>(u"passwordField"_s), adminPassword);
    loginPage().findChild<QPushButton*>(u"signInButton"_s)->click();
    flushDeletions();
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
    // The signed-in administrator sees 13 menu entries.
    EXPECT_EQ(menuEntryPaths(router().shell()).size(), 13);

    m_view->authCubit().logout();
    flushDeletions();
    EXPECT_EQ(router().currentLocation(), u"/login"_s);
    EXPECT_FALSE(loginPage().isQuickMode()) << "the quick mode never shows again";
}

TEST_F(LoginPageTest, aPasswordTypedForARefusedSignInIsGoneOnceTheFirstPasswordIsSet)
{
    openWindow();
    loginPage().findChild<QPushButton*>(u"otherUserButton"_s)->click();
    // The refused attempt leaves its password typed in the form; after the first password is set
    // through quick mode that field must be empty, with the administrator login in the e-mail
    // field.
    signInThroughTheForm(u"chief@depot"_s, u"Wrong#2024"_s);
    ASSERT_TRUE(std::holds_alternative<AuthError>(m_view->authCubit().state()));
    loginPage().findChild<QPushButton*>(u"backToQuickButton"_s)->click();

    loginPage().findChild<QPushButton*>(u"quickLoginButton"_s)->click();
    fill(passwordDialog()->findChild<FormField*>(u"newPasswordField"_s), adminPassword);
    fill(passwordDialog()->findChild<FormField*>(u"confirmationField"_s), adminPassword);
    passwordDialog()->findChild<QPushButton*>(u"submitButton"_s)->click();
    flushDeletions();

    EXPECT_EQ(loginPage().findChild<FormField*>(u"emailField"_s)->text(), AccountSettings::adminLogin());
    EXPECT_TRUE(loginPage().findChild<FormField*>(u"passwordField"_s)->text().isEmpty());
}

TEST_F(LoginPageTest, theFacesSwitchWhileTheAdministratorHasNoPassword)
{
    openWindow();
    loginPage().findChild<QPushButton*>(u"otherUserButton"_s)->click();
    EXPECT_FALSE(loginPage().isQuickMode());
    loginPage().findChild<QPushButton*>(u"backToQuickButton"_s)->click();
    EXPECT_TRUE(loginPage().isQuickMode());

    loginPage().findChild<QPushButton*>(u"quickLoginButton"_s)->click();
    // Cancelling the set-up dialog must not change the page's mode.
    passwordDialog()->cancelButton()->click();
    flushDeletions();
    EXPECT_TRUE(loginPage().isQuickMode()) << "cancelling leaves the quick mode";
}

// A build whose administrator login is not the one the database was first seeded with.
TEST_F(LoginPageTest, aDatabaseWithoutTheAdministratorsAccountSaysSoAndSignsInItsOwnAccounts)
{
    // The officer profile gives the page an existing account to sign in.
    addProfile(u"officer@depot"_s, officerPassword);
    // The configuration names an administrator login that no profile in this database has.
    ASSERT_TRUE(AppConfig::loadFromText(u"APP_ENV=development\nADMIN_LOGIN=head@depot\n"_s));
    openWindow();

    EXPECT_FALSE(loginPage().isQuickMode()) << "no first password to set for an account that is not there";
    const auto* note = loginPage().findChild<QLabel*>(u"noAdminAccountNote"_s);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(&loginPage()));
    EXPECT_TRUE(note->text().contains(u"head@depot"_s)) << note->text().toStdString();
    EXPECT_FALSE(loginPage().findChild<QPushButton*>(u"backToQuickButton"_s)->isVisibleTo(&loginPage()));

    signInThroughTheForm(u"officer@depot"_s, officerPassword);
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);
}

TEST_F(LoginPageTest, theSetUpDialogGoesWithThePageThatOpenedIt)
{
    openWindow();
    loginPage().findChild<QPushButton*>(u"quickLoginButton"_s)->click();
    const QPointer<ChangePasswordDialog> dialog = passwordDialog();
    ASSERT_FALSE(dialog.isNull());
    // Navigating away replaces the page; the dialog it opened must be destroyed with it.
    router().go(u"/nowhere"_s);
    flushDeletions();
    EXPECT_TRUE(dialog.isNull()) << "its success would reach a page that is gone";
}

TEST_F(LoginPageTest, theFormChecksItsFieldsBeforeSigningIn)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
    openWindow();
    struct Case {
        QString email;
        QString password;
        std::optional<QString> emailError;
        std::optional<QString> passwordError;
    };
    // Both fields required; an e-mail without '@' and a 5-character password below the minimum of
    // 6; then an e-mail starting with '@' is still refused while a 6-character password passes.
    const Case cases[] = {
        {u""_s, u""_s, QStringLiteral("البريد الإلكتروني مطلوب"), QStringLiteral("كلمة المرور مطلوبة")},
        {u"no-at-sign"_s, u"12345"_s, QStringLiteral("البريد الإلكتروني غير صحيح"),
         QStringLiteral("كلمة المرور يجب أن تكون 6 أحرف على الأقل")},
        {u"@depot"_s, u"123456"_s, QStringLiteral("البريد الإلكتروني غير صحيح"), std::nullopt},
    };
    for (const Case& c : cases) {
        signInThroughTheForm(c.email, c.password);
        EXPECT_EQ(loginPage().findChild<FormField*>(u"emailField"_s)->error(), c.emailError) << c.email.toStdString();
        EXPECT_EQ(loginPage().findChild<FormField*>(u"passwordField"_s)->error(), c.passwordError)
            << c.password.toStdString();
        EXPECT_TRUE(std::holds_alternative<Unauthenticated>(m_view->authCubit().state())) << "nothing is sent";
    }
}

TEST_F(LoginPageTest, refusedSignInsShowInARedSnackBarAndKeepTheTypedValues)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
    openWindow();
    struct Case {
        QString email;
        QString message;
    };
    // A wrong password for a known account, an unknown account, and an e-mail the sign-in refuses;
    // each gives an Error snack bar kept for 4000 ms, with the e-mail left in its field.
    const Case cases[] = {
        {u"chief@depot"_s, QStringLiteral("كلمة المرور غير صحيحة")},
        {u"nobody@depot"_s, QStringLiteral("المستخدم غير موجود")},
        // Passes the form's looser check, then the sign-in's stricter e-mail rule refuses it.
        {QStringLiteral("مدير@depot"), QStringLiteral("البريد الإلكتروني غير صحيح.")},
    };
    for (const Case& c : cases) {
        signInThroughTheForm(c.email, u"Wrong#2024"_s);
        SnackBar* bar = SnackBar::shownIn(m_view.get());
        ASSERT_NE(bar, nullptr) << c.email.toStdString();
        EXPECT_EQ(bar->text(), c.message);
        EXPECT_EQ(bar->kind(), SnackBar::Kind::Error);
        EXPECT_EQ(bar->findChild<QTimer*>(u"dismissTimer"_s)->intervalAsDuration(), std::chrono::milliseconds(4000));
        EXPECT_EQ(loginPage().findChild<FormField*>(u"emailField"_s)->text(), c.email);
        // Dismissing before the next case makes shownIn find the new bar, not the last one.
        bar->dismiss();
    }
}

TEST_F(LoginPageTest, aNewSignInPageDoesNotRepeatAnEarlierRefusal)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
    openWindow();
    signInThroughTheForm(u"chief@depot"_s, u"Wrong#2024"_s);
    ASSERT_NE(SnackBar::shownIn(m_view.get()), nullptr);
    SnackBar::shownIn(m_view.get())->dismiss();

    // Going elsewhere and then to a signed-in page leads back to a new login page, which must show
    // no snack bar at the window or on the page.
    router().go(u"/nowhere"_s);
    flushDeletions();
    router().go(u"/overview"_s);
    flushDeletions();
    ASSERT_EQ(router().currentLocation(), u"/login"_s);
    EXPECT_EQ(SnackBar::shownIn(m_view.get()), nullptr);
    EXPECT_EQ(loginPage().findChild<SnackBar*>(), nullptr);
}

TEST_F(LoginPageTest, anEmailWithSpacesIsTrimmedAndTheGuideLinkOpensTheGuide)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
    openWindow();
    // The spaces around the e-mail are removed before sign-in, so this succeeds.
    signInThroughTheForm(u"  chief@depot  "_s, adminPassword);
    EXPECT_EQ(router().currentLocation(), u"/overview"_s);

    m_view->authCubit().logout();
    flushDeletions();
    loginPage().findChild<QPushButton*>(u"userGuideLink"_s)->click();
    // The fixture's launcher records the URLs it is asked to open.
    ASSERT_EQ(m_launcher->opened.size(), 1);
    EXPECT_EQ(m_launcher->opened.front(), QUrl(u"https://guide.test/tovlira"_s));
}

TEST_F(LoginPageTest, theInstitutionNameShowsOnlyWhenSet)
{
    // A name of spaces alone counts as unset and creates no label.
    LoginPage without(*m_services.cubit, u"  "_s);
    EXPECT_EQ(without.findChild<QLabel*>(u"institutionName"_s), nullptr);
    LoginPage with(*m_services.cubit, QStringLiteral("جامعة المستقبل"));
    ASSERT_NE(with.findChild<QLabel*>(u"institutionName"_s), nullptr);
    EXPECT_EQ(with.findChild<QLabel*>(u"institutionName"_s)->text(), QStringLiteral("جامعة المستقبل"));
}

TEST_F(LoginPageTest, theGuideLinkStaysWholeOnTheSmallestWindowWithEveryLineShown)
{
    // The theme is applied so sizes match the real look; with a long institution name, both error
    // lines shown and a 1024 by 600 page, the guide link must stay wholly visible.
    AppTheme::apply(*qApp);
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
    LoginPage page(*m_services.cubit, QStringLiteral("جامعة المستقبل للعلوم والتقنية"));
    page.resize(1024, 600);
    page.show();
    page.findChild<QPushButton*>(u"signInButton"_s)->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page.findChild<FormField*>(u"emailField"_s)->error().has_value());
    ASSERT_TRUE(page.findChild<FormField*>(u"passwordField"_s)->error().has_value());
    const QPushButton* guide = page.findChild<QPushButton*>(u"userGuideLink"_s);
    // The bounding rectangle of the visible region equals the whole rect only when no part of the
    // link is clipped.
    EXPECT_EQ(guide->visibleRegion().boundingRect(), guide->rect());
}

// The form is disabled while a sign-in or a sign-out runs, and Qt hands the focus on meanwhile;
// the user goes on typing in the form, not on the guide's link below the card.
TEST_F(LoginPageTest, theFocusIsInTheFormAfterARefusedSignInAndAfterSigningOut)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
    openWindow();
    // Keys go to whichever widget holds the focus, as a user's keys would.
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    const auto lineOf = [this](const QString& field) { return loginPage().findChild<FormField*>(field)->lineEdit(); };
    ASSERT_EQ(QApplication::focusWidget(), lineOf(u"emailField"_s));
    typeText(QApplication::focusWidget(), u"chief@depot"_s);
    press(Qt::Key_Tab);
    typeText(QApplication::focusWidget(), u"Wrong#2024"_s);
    // Return in the password field submits the form.
    press(Qt::Key_Return);
    ASSERT_TRUE(std::holds_alternative<AuthError>(m_view->authCubit().state()));
    EXPECT_EQ(QApplication::focusWidget(), lineOf(u"passwordField"_s)) << "the refused password is mended";

    lineOf(u"passwordField"_s)->clear();
    typeText(QApplication::focusWidget(), adminPassword);
    press(Qt::Key_Return);
    flushDeletions();
    ASSERT_EQ(router().currentLocation(), u"/overview"_s);
    // The top bar's sign-out button opens a confirmation dialog.
    router().shell()->findChild<QToolButton*>(u"topBarLogout"_s)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    flushDeletions();
    auto* confirmation = m_view->findChild<ConfirmationDialog*>();
    ASSERT_NE(confirmation, nullptr);
    // The confirmation is activated by hand so focus moves into it and Tab reaches its confirm
    // button.
    QApplication::setActiveWindow(confirmation);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), u"confirmButton"_s);
    press(Qt::Key_Return);
    flushDeletions();
    // As the window manager gives the window back its activation.
    QApplication::setActiveWindow(m_view.get());
    ASSERT_EQ(router().currentLocation(), u"/login"_s);
    // After signing out the focus is in the e-mail field.
    EXPECT_EQ(QApplication::focusWidget(), lineOf(u"emailField"_s));
}

// A widget drawn through a graphics effect loses its right-to-left placement: the card's shadow
// must not take the buttons with it.
TEST_F(LoginPageTest, theCardCastsItsShadowWithoutDrawingItsButtonsThroughIt)
{
    LoginPage page(*m_services.cubit, QString());
    page.resize(1024, 600);
    page.show();
    // Two event passes, so that the first frame has been drawn and the shadow has been put on.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QList<QWidget*> widgets = page.findChildren<QWidget*>();
    ASSERT_TRUE(std::ranges::any_of(widgets, [](const QWidget* widget) { return widget->graphicsEffect(); }))
        << "the shadow is on after the first frame";
    // Walks from each push button up through all its ancestors; none of them may carry a graphics
    // effect.
    for (const QPushButton* button : page.findChildren<QPushButton*>()) {
        for (const QWidget* above = button; above; above = above->parentWidget())
            EXPECT_EQ(above->graphicsEffect(), nullptr) << qPrintable(button->text());
    }
}

} // namespace
