/*
 * Builds the password dialog on FormDialogFrame. The public constructor asks the AuthCubit once
 * whether the first admin password can be set, and that mode decides the title, the explanation
 * and whether a current-password field exists. Submitting validates every field and calls the
 * AuthCubit synchronously. It then either shows the refusal box, or accepts, runs the success
 * callback and shows a snack bar on the opener. A forced dialog blocks reject and close until
 * m_saved is set. Two free functions build the ordinary dialog and the forced one used for a
 * default admin password.
 */
#include "features/accounts/presentation/views/change_password_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "app/dialogs/open_modal.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/info_box.h"
#include "app/widgets/role_label.h"
#include "app/widgets/snack_bar.h"
#include "features/accounts/domain/password_rules.h"
#include "features/accounts/presentation/state/auth_cubit.h"

using namespace Qt::StringLiterals;

namespace {

const QString saveText = QStringLiteral("حفظ وتثبيت");

// The frame keeps room for each field's error line, so the dialog does not jump as errors come and go.
FormField::Options passwordField(const QString& label, AppIcon icon)
{
    return {.label = label, .icon = icon, .obscurable = true, .openEyeWhileHidden = false};
}

// Emptiness is checked first, so a blank confirmation gets the prompt rather than the mismatch
// text. For example, new "Abc123!x" with confirmation "" gives the prompt, and with "Abc123!y" it
// gives the mismatch.
std::optional<QString> confirmationError(const QString& confirmation, const QString& newPassword)
{
    if (confirmation.isEmpty())
        return QStringLiteral("يرجى تأكيد كلمة المرور");
    if (confirmation != newPassword)
        return QStringLiteral("كلمتا المرور غير متطابقتين");
    return std::nullopt;
}

} // namespace

ChangePasswordDialog::ChangePasswordDialog(AuthCubit& authCubit, bool force, std::function<void()> onSuccess,
                                           QWidget* parent)
    // The set-up mode is only for the built-in administrator's first password, before anyone else
    // has signed in; everyone else changes their own password. A failed question keeps the change mode.
    : ChangePasswordDialog(authCubit, force, std::move(onSuccess), authCubit.canSetInitialAdminPassword(), parent)
{
}

// m_adminPasswordSet must be set in the initializer, because isSetUpMode reads it throughout the
// body below.
ChangePasswordDialog::ChangePasswordDialog(AuthCubit& authCubit, bool force, std::function<void()> onSuccess,
                                           bool setUpMode, QWidget* parent)
    : FormDialogFrame(
          {.title = setUpMode ? QStringLiteral("تعيين كلمة مرور للمسؤول") : QStringLiteral("تغيير كلمة المرور"),
           .submitText = saveText,
           .width = 400 + 48},
          parent),
      m_authCubit(authCubit), m_force(force), m_onSuccess(std::move(onSuccess)), m_adminPasswordSet(!setUpMode)
{
    setObjectName(u"changePasswordDialog"_s);
    setTitleIcon(appIconPixmap(AppIcon::LockReset, AppTheme::primary));
    // Hiding the close hint and cancel button is not enough on its own: escape still reaches
    // reject, which the overrides below block.
    if (force) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        cancelButton()->hide();
    }
    QLabel* explanation = roleLabel(
        isSetUpMode()
            ? QStringLiteral("لتأمين النظام وتفعيل ميزة تعدد المستخدمين، يرجى تعيين كلمة مرور قوية لمدير النظام "
                             "(8 أحرف على الأقل، تتضمن رقماً ورمزاً).")
            : QStringLiteral("يجب إدخال كلمة المرور الحالية للتأكد من هويتك، ثم إدخال كلمة مرور جديدة تحتوي على 8 "
                             "أحرف على الأقل، تتضمن رقماً ورمزاً واحداً."),
        u"explanation"_s, this);
    addWidget(explanation);
    // In set-up mode m_current stays nullptr; validate and save both branch on that.
    if (!isSetUpMode()) {
        m_current = addField(passwordField(QStringLiteral("كلمة المرور الحالية"), AppIcon::Password));
        m_current->setObjectName(u"currentPasswordField"_s);
    }
    m_new = addField(passwordField(QStringLiteral("كلمة المرور الجديدة"), AppIcon::Lock));
    m_new->setObjectName(u"newPasswordField"_s);
    m_confirmation = addField(passwordField(QStringLiteral("تأكيد كلمة المرور الجديدة"), AppIcon::Lock));
    m_confirmation->setObjectName(u"confirmationField"_s);
    // The box stays hidden until a save fails.
    m_refusal = addInfoBox({.icon = u"error_outline"_s,
                            .lines = {QStringLiteral("حدث خطأ أثناء تغيير كلمة المرور. يرجى التحقق من صحة البيانات.")},
                            .kind = u"danger"_s});
    m_refusal->setObjectName(u"passwordRefusal"_s);
    m_refusal->hide();
    connect(this, &FormDialogFrame::submitRequested, this, &ChangePasswordDialog::submit);
}

bool ChangePasswordDialog::validate()
{
    const QString newPassword = m_new->text();
    m_new->setError(newPasswordError(newPassword));
    m_confirmation->setError(confirmationError(m_confirmation->text(), newPassword));
    // Every field's error is set before the results are combined, so all problems show at once
    // rather than only the first.
    bool valid = !m_new->error() && !m_confirmation->error();
    if (m_current) {
        m_current->setError(m_current->text().isEmpty()
                                ? std::optional<QString>(QStringLiteral("يرجى إدخال كلمة المرور الحالية"))
                                : std::nullopt);
        valid = valid && !m_current->error();
    }
    return valid;
}

PasswordChange ChangePasswordDialog::save()
{
    // Set-up mode sends only the new password, since there is no current one to check.
    if (isSetUpMode())
        return m_authCubit.setInitialAdminPassword(m_new->text());
    return m_authCubit.changePassword(m_current->text(), m_new->text());
}

void ChangePasswordDialog::submit()
{
    // The busy check stops a second submit from starting while a save is running.
    if (isBusy() || !validate())
        return;
    setBusy(true);
    const PasswordChange change = save();
    setBusy(false);
    // A later success hides a refusal left from an earlier attempt.
    m_refusal->setVisible(!change);
    if (!change)
        return;
    // m_saved is set first, so that reject and closeEvent of a forced dialog no longer hold it
    // open.
    m_saved = true;
    // The opener is read before accept, and the snack bar goes on it rather than on the dialog
    // that is closing.
    QWidget* opener = parentWidget();
    accept();
    // The callback runs after accept; LoginPage's callback refreshes its form for the new admin
    // password.
    if (m_onSuccess)
        m_onSuccess();
    // A change stored with a disk error closes the dialog too: the old password no longer opens it.
    if (opener && change.diskNotice)
        SnackBar::show(opener, *change.diskNotice, SnackBar::Kind::Info);
    else if (opener)
        SnackBar::show(opener, QStringLiteral("تم تعيين/تغيير كلمة المرور بنجاح."), SnackBar::Kind::Success,
                       std::chrono::milliseconds(3000));
}

// A forced dialog ignores the escape key and every other way of closing it before a save.
void ChangePasswordDialog::reject()
{
    // Returning without the base call leaves the dialog open.
    if (m_force && !m_saved)
        return;
    FormDialogFrame::reject();
}

void ChangePasswordDialog::closeEvent(QCloseEvent* event)
{
    if (m_force && !m_saved) {
        // Ignoring the event keeps the window open against the title bar and system close.
        event->ignore();
        return;
    }
    FormDialogFrame::closeEvent(event);
}

ChangePasswordDialog* buildChangePasswordDialog(QWidget* parent, AuthCubit& authCubit, std::function<void()> onSuccess)
{
    // The ordinary dialog is not forced, so cancel, escape and close all work.
    return new ChangePasswordDialog(authCubit, false, std::move(onSuccess), parent);
}

ChangePasswordDialog* warnIfDefaultAdminPassword(QWidget* page, AuthCubit& authCubit)
{
    // A null page, or an account not signed in with the default admin password, yields nullptr and
    // opens nothing.
    if (!page || !authCubit.signedInWithDefaultAdminPassword())
        return nullptr;
    // The forced dialog is parented to the page's top-level window so that it covers the whole
    // window; it has no success callback.
    return openModal(new ChangePasswordDialog(authCubit, true, {}, page->window()), std::function<void(bool)>());
}
