/*
 * Drives the profile page through the real auth cubit that AuthFixture supplies. Each test seeds
 * an account, signs it in or leaves nobody signed in, builds the page over the cubit, and reads
 * the labels and buttons it finds by object name. The page follows the cubit's state, so the usual
 * order is: set the initial admin password, add the profile, sign in, then open the page. The
 * waiting test opens the page first, to watch it switch from its progress ring to the profile view
 * when the sign-in arrives. The password test goes through ChangePasswordDialog and proves the
 * change by signing out and in again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "app/widgets/form/form_field.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/user_avatar.h"
#include "features/accounts/auth_fixture.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "features/accounts/presentation/views/profile_page.h"
#include "support/shown_text.h"

using namespace Qt::StringLiterals;

namespace {

// One password serves both the admin set-up and every seeded account, so each login in these tests
// uses it.
const QString password = u"Secret#2024"_s;

class ProfilePageTest : public AuthFixture {
protected:
    // The page is destroyed first and pending deferred deletions are run next. Because the base
    // fixture's destructor runs after this one, widgets queued for deletion are freed while the
    // cubit they observe still exists.
    ~ProfilePageTest() override
    {
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ProfilePage& openPage()
    {
        // Assigning replaces and destroys any earlier page, so each loop case gets a fresh page
        // built over the cubit's current state.
        m_page = std::make_unique<ProfilePage>(*m_services.cubit);
        m_page->resize(1024, 600);
        m_page->show();
        return *m_page;
    }
    [[nodiscard]] QString shown(const QString& name) const
    {
        // The label must exist, because findChild's result is dereferenced without a check.
        return withoutIsolates(m_page->findChild<QLabel*>(name)->text());
    }

    std::unique_ptr<ProfilePage> m_page;
};

TEST_F(ProfilePageTest, showsTheSignedInUserWithTheRoleLabelOfTheMenu)
{
    struct Case {
        QString email;
        QString role;
        std::optional<QString> college;
        QString fullName;
        QString shownEmail;
        QString roleLabel;
        QString initial;
    };
    // Each case pairs an account with what the page should show. One name is padded and one is
    // lower-case, so both the trimming and the initial are checked; the lower-case first letter is
    // expected as an upper-case initial.
    const Case cases[] = {
        {u"rep@depot.edu"_s, u"college_rep"_s, QString::fromLatin1(collegeId), u" ليلى حسن "_s, u"rep@depot.edu"_s,
         u"مسؤول الكلية"_s, u"ل"_s},
        {u"officer@depot.edu"_s, u"exam_officer"_s, std::nullopt, u"omar saleh"_s, u"officer@depot.edu"_s,
         u"مسئول امتحانات"_s, u"O"_s},
    };
    // Set once before the loop, so both seeded accounts sign in with the same password.
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(password));
    for (const Case& c : cases) {
        addProfile(c.email, password, c.role, c.college, c.fullName);
        m_services.cubit->login(c.email, password);
        openPage();
        // Name and role each appear twice, in the header and in the detail card, so both copies
        // are compared in one list.
        const QStringList texts{shown(u"profileAvatar"_s), shown(u"profileName"_s),     shown(u"profileRoleBadge"_s),
                                shown(u"profileEmail"_s),  shown(u"profileFullName"_s), shown(u"profileRole"_s)};
        EXPECT_EQ(texts, QStringList({c.initial, c.fullName.trimmed(), c.roleLabel, c.shownEmail, c.fullName.trimmed(),
                                      c.roleLabel}))
            << c.email.toStdString();
        // Signing out between cases makes the next login and page start from a signed-out cubit.
        m_services.cubit->logout();
    }
}

TEST_F(ProfilePageTest, waitsWhileNobodyIsSignedInAndFollowsTheSignIn)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(password));
    addProfile(u"monitor@depot.edu"_s, password, u"schedule_monitor"_s);
    openPage();
    auto* views = m_page->findChild<QStackedWidget*>();
    // Before any login the page shows its progress ring rather than the profile.
    EXPECT_TRUE(m_page->findChild<ProgressRing*>(u"profileProgress"_s)->isVisible());
    m_services.cubit->login(u"monitor@depot.edu"_s, password);
    // Index 1 of the stacked widget is the loaded profile view. The switch happens on the login
    // alone, without reopening the page.
    EXPECT_EQ(views->currentIndex(), 1);
    EXPECT_EQ(shown(u"profileRole"_s), u"مراقب جدول الامتحان"_s);
}

TEST_F(ProfilePageTest, theSecurityCardOpensTheOwnPasswordChange)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(password));
    addProfile(u"officer@depot.edu"_s, password);
    m_services.cubit->login(u"officer@depot.edu"_s, password);
    openPage();
    QTest::mouseClick(m_page->findChild<QPushButton*>(u"changePasswordButton"_s), Qt::LeftButton);
    auto* dialog = m_page->findChild<ChangePasswordDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->cancelButton()->isHidden());
    EXPECT_FALSE(dialog->isSetUpMode());
    dialog->findChild<FormField*>(u"currentPasswordField"_s)->setText(password);
    dialog->findChild<FormField*>(u"newPasswordField"_s)->setText(u"Fresh#2025"_s);
    dialog->findChild<FormField*>(u"confirmationField"_s)->setText(u"Fresh#2025"_s);
    dialog->findChild<QPushButton*>(u"submitButton"_s)->click();
    EXPECT_TRUE(dialog->outcome());
    EXPECT_TRUE(std::holds_alternative<Authenticated>(m_services.cubit->state())) << "the user stays signed in";
    m_services.cubit->logout();
    // Signing in with the new password proves it was stored, not only accepted by the dialog.
    m_services.cubit->login(u"officer@depot.edu"_s, u"Fresh#2025"_s);
    EXPECT_TRUE(std::holds_alternative<Authenticated>(m_services.cubit->state()));
}

} // namespace
