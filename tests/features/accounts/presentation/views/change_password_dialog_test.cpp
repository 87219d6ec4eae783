/*
 * Tests the change-password dialog over the application fixture: the order of its field checks,
 * its steady layout in set-up mode, a refused current password, the forced form that cannot be
 * closed, the default-password warning for the main administrator, and a save the disk reports as
 * failed. Dialogs are built over the fixture's cubit with a success callback that counts into
 * m_successes and with m_window as their parent, where success snack bars appear. In these tests
 * set-up mode appears while the administrator has no password and nobody is signed in, and it
 * shows no current-password field.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/app_fixture.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/info_box.h"
#include "app/widgets/snack_bar.h"
#include "core/account_settings.h"
#include "features/accounts/presentation/views/change_password_dialog.h"
#include "support/failing_folder_sync.h"

using namespace Qt::StringLiterals;

namespace {

const QString officerPassword = u"Officer#2024"_s;

class ChangePasswordDialogTest : public AppFixture {
protected:
    ChangePasswordDialogTest() { addProfile(u"officer@depot"_s, officerPassword); }

    // force asks for the form without a cancel button.
    std::unique_ptr<ChangePasswordDialog> changeDialog(bool force = false)
    {
        return std::make_unique<ChangePasswordDialog>(
            *m_services.cubit, force, [this] { ++m_successes; }, &m_window);
    }

    // The current-password field is filled only when it exists, so the same helper serves set-up
    // mode; the submit click makes the dialog run its own checks.
    static void fill(ChangePasswordDialog& dialog, const QString& current, const QString& fresh, const QString& again)
    {
        if (dialog.findChild<FormField*>(u"currentPasswordField"_s))
            dialog.findChild<FormField*>(u"currentPasswordField"_s)->setText(current);
        dialog.findChild<FormField*>(u"newPasswordField"_s)->setText(fresh);
        dialog.findChild<FormField*>(u"confirmationField"_s)->setText(again);
        dialog.findChild<QPushButton*>(u"submitButton"_s)->click();
    }

    // Parent of every dialog and the window where their success snack bars are looked up.
    QWidget m_window;
    // Counts calls of the success callback.
    int m_successes = 0;
};

TEST_F(ChangePasswordDialogTest, checksTheNewPasswordRulesInOrder)
{
    // With the administrator password set and the officer signed in, the dialog changes a password
    // instead of setting one up.
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(u"Admin#2024"_s));
    m_services.cubit->login(u"officer@depot"_s, officerPassword);
    auto dialog = changeDialog();
    ASSERT_FALSE(dialog->isSetUpMode());
    struct Case {
        QString current;
        QString fresh;
        QString again;
        std::optional<QString> currentError;
        std::optional<QString> newError;
        std::optional<QString> confirmationError;
    };
    // Each case breaks a later rule: all fields empty gives three errors, then 7 characters, no
    // digit, '-' as the only symbol, and finally a valid password with a mismatched confirmation;
    // the current password x is checked only for being present.
    const Case cases[] = {
        {u""_s, u""_s, u""_s, QStringLiteral("يرجى إدخال كلمة المرور الحالية"), QStringLiteral("كلمة المرور مطلوبة"),
         QStringLiteral("يرجى تأكيد كلمة المرور")},
        {u"x"_s, u"Ab#1234"_s, u"Ab#1234"_s, std::nullopt, QStringLiteral("كلمة المرور يجب أن تكون 8 أحرف على الأقل"),
         std::nullopt},
        {u"x"_s, u"Abcdefg#"_s, u"Abcdefg#"_s, std::nullopt,
         QStringLiteral("كلمة المرور يجب أن تحتوي على رقم واحد على الأقل"), std::nullopt},
        {u"x"_s, u"Abcdef-1"_s, u"Abcdef-1"_s, std::nullopt,
         QStringLiteral("كلمة المرور يجب أن تحتوي على رمز واحد على الأقل"), std::nullopt},
        {u"x"_s, u"Abcdef@1"_s, u"Abcdef@2"_s, std::nullopt, std::nullopt,
         QStringLiteral("كلمتا المرور غير متطابقتين")},
    };
    // One dialog serves every case, so each submit must replace the previous case's errors rather
    // than add to them.
    for (const Case& c : cases) {
        fill(*dialog, c.current, c.fresh, c.again);
        EXPECT_EQ(dialog->findChild<FormField*>(u"currentPasswordField"_s)->error(), c.currentError)
            << c.fresh.toStdString();
        EXPECT_EQ(dialog->findChild<FormField*>(u"newPasswordField"_s)->error(), c.newError) << c.fresh.toStdString();
        EXPECT_EQ(dialog->findChild<FormField*>(u"confirmationField"_s)->error(), c.confirmationError)
            << c.fresh.toStdString();
        // A form that fails its checks never saves, so outcome stays false.
        EXPECT_FALSE(dialog->outcome());
    }
}

TEST_F(ChangePasswordDialogTest, theSetUpFieldsKeepTheirHeightAsErrorLinesComeAndGo)
{
    auto dialog = changeDialog();
    ASSERT_TRUE(dialog->isSetUpMode());
    // Shown and processed so layouts run and the heights are real.
    dialog->show();
    QCoreApplication::processEvents();
    // The dialog's height and the two set-up fields' heights; room for their error lines must
    // already be reserved.
    const auto heights = [&] {
        return std::vector<int>{dialog->height(), dialog->findChild<FormField*>(u"newPasswordField"_s)->height(),
                                dialog->findChild<FormField*>(u"confirmationField"_s)->height()};
    };
    const std::vector<int> before = heights();
    fill(*dialog, {}, u""_s, u""_s);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog->findChild<FormField*>(u"newPasswordField"_s)->error().has_value());
    EXPECT_EQ(heights(), before) << "with error lines";
    // Now only the confirmation has an error, and the heights must still match.
    fill(*dialog, {}, u"Abcdef@1"_s, u"Abcdef@2"_s);
    QCoreApplication::processEvents();
    ASSERT_FALSE(dialog->findChild<FormField*>(u"newPasswordField"_s)->error().has_value());
    EXPECT_EQ(heights(), before) << "with one error line";
}

TEST_F(ChangePasswordDialogTest, aWrongCurrentPasswordKeepsTheDialogOpenWithARedMessage)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(u"Admin#2024"_s));
    m_services.cubit->login(u"officer@depot"_s, officerPassword);
    auto dialog = changeDialog();
    fill(*dialog, u"Wrong#2024"_s, u"Abcdef@1"_s, u"Abcdef@1"_s);
    EXPECT_FALSE(dialog->outcome());
    EXPECT_EQ(SnackBar::shownIn(dialog.get()), nullptr) << "nothing covers the dialog's buttons";
    // The refusal sits inside the dialog; the typed new password stays so only the current one
    // needs mending.
    const auto* refusal = dialog->findChild<InfoBox*>(u"passwordRefusal"_s);
    ASSERT_NE(refusal, nullptr);
    EXPECT_FALSE(refusal->isHidden());
    EXPECT_EQ(refusal->text(), QStringLiteral("حدث خطأ أثناء تغيير كلمة المرور. يرجى التحقق من صحة البيانات."));
    EXPECT_EQ(dialog->findChild<FormField*>(u"newPasswordField"_s)->text(), u"Abcdef@1"_s);

    // With the right password the refusal hides, the callback runs once, and the parent window
    // gets a Success snack bar that dismisses after 3000 ms.
    fill(*dialog, officerPassword, u"Abcdef@1"_s, u"Abcdef@1"_s);
    EXPECT_TRUE(refusal->isHidden());
    EXPECT_TRUE(dialog->outcome());
    EXPECT_EQ(m_successes, 1);
    ASSERT_NE(SnackBar::shownIn(&m_window), nullptr);
    EXPECT_EQ(SnackBar::shownIn(&m_window)->kind(), SnackBar::Kind::Success);
    EXPECT_EQ(SnackBar::shownIn(&m_window)->findChild<QTimer*>(u"dismissTimer"_s)->intervalAsDuration(),
              std::chrono::milliseconds(3000));
}

TEST_F(ChangePasswordDialogTest, theForcedFormCannotBeClosedBeforeASave)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(u"Admin#2024"_s));
    auto dialog = changeDialog(true);
    dialog->show();
    EXPECT_TRUE(dialog->findChild<QPushButton*>(u"cancelButton"_s)->isHidden()) << "a forced form has no cancel";
    // Neither Escape nor close() may hide a forced dialog that has not saved.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ChangePasswordDialogTest, theDefaultPasswordWarningComesOnlyForTheMainAdministrator)
{
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(AccountSettings::defaultAdminPassword()));
    QWidget page;
    m_services.cubit->login(u"officer@depot"_s, officerPassword);
    // An officer gets no dialog even while the administrator keeps the default password.
    EXPECT_EQ(warnIfDefaultAdminPassword(&page, *m_services.cubit), nullptr);

    m_services.cubit->login(AccountSettings::adminLogin(), AccountSettings::defaultAdminPassword());
    // For the administrator on the default password it returns the forced dialog it opened, which
    // is a change, not set-up.
    ChangePasswordDialog* forced = warnIfDefaultAdminPassword(&page, *m_services.cubit);
    ASSERT_NE(forced, nullptr);
    EXPECT_TRUE(forced->cancelButton()->isHidden()) << "a forced change offers no way out";
    EXPECT_FALSE(forced->isSetUpMode());
    // Choosing the default password again is accepted; the warning comes back next time.
    fill(*forced, AccountSettings::defaultAdminPassword(), AccountSettings::defaultAdminPassword(),
         AccountSettings::defaultAdminPassword());
    // Pending deletions are processed so the closed dialog is gone before the warning is asked for
    // again.
    flushDeletions();
    ChangePasswordDialog* again = warnIfDefaultAdminPassword(&page, *m_services.cubit);
    ASSERT_NE(again, nullptr);
    fill(*again, AccountSettings::defaultAdminPassword(), u"Fresh#2025"_s, u"Fresh#2025"_s);
    flushDeletions();
    // After a real change no dialog is returned.
    EXPECT_EQ(warnIfDefaultAdminPassword(&page, *m_services.cubit), nullptr);
}

// Over a database whose folder sync after a journal's deletion can be made to fail.
class ChangePasswordDialogFolderSyncTest : public FolderSyncFirst, public ChangePasswordDialogTest {};

// A password stored though the disk reported an error after it closes the dialog as a save does,
// with the disk's sentence: the old password no longer opens the account, so nothing invites
// trying it again.
TEST_F(ChangePasswordDialogFolderSyncTest, aPasswordStoredDespiteTheDisksErrorClosesTheDialogAndSaysSo)
{
    struct Case {
        const char* what;
        bool setUp;
    };
    // Two passes share one fixture: the first sets the administrator's first password in set-up
    // mode, the second, after the officer signs in, changes the officer's own password.
    for (const Case& c : {Case{"the first administrator password", true}, Case{"a change", false}}) {
        SCOPED_TRACE(c.what);
        // The first case gave the administrator a password: the second changes the officer's own.
        if (!c.setUp)
            m_services.cubit->login(u"officer@depot"_s, officerPassword);
        auto dialog = changeDialog();
        ASSERT_EQ(dialog->isSetUpMode(), c.setUp);
        // Arms one failure of the folder sync that follows the journal's deletion, so the password
        // is written but the disk reports an error.
        folderSync.failNext();

        // In set-up mode the current-password value is not used, as that field is absent.
        fill(*dialog, officerPassword, u"Abcdef@1"_s, u"Abcdef@1"_s);

        EXPECT_TRUE(folderSync.failed());
        EXPECT_TRUE(dialog->outcome());
        EXPECT_TRUE(dialog->findChild<InfoBox*>(u"passwordRefusal"_s)->isHidden());
        ASSERT_NE(SnackBar::shownIn(&m_window), nullptr);
        // An Info snack bar whose text begins with the saved-but-disk wording takes the place of
        // the plain success text.
        EXPECT_TRUE(SnackBar::shownIn(&m_window)->text().startsWith(u"تم الحفظ، لكن القرص"_s));
        EXPECT_EQ(SnackBar::shownIn(&m_window)->kind(), SnackBar::Kind::Info);
        if (c.setUp)
            EXPECT_TRUE(m_services.auth->isAdminPasswordSet());
        else
            EXPECT_TRUE(m_services.cubit->changePassword(u"Abcdef@1"_s, u"Other#2025"_s)) << "the new one is stored";
    }
    // One success callback per pass.
    EXPECT_EQ(m_successes, 2);
}

} // namespace
