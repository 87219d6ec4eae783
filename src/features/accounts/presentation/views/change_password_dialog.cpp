#include "features/accounts/presentation/views/change_password_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form_field.h"
#include "app/widgets/snack_bar.h"
#include "features/accounts/domain/password_rules.h"
#include "features/accounts/presentation/state/auth_cubit.h"

using namespace Qt::StringLiterals;

namespace {

const QString saveText = QStringLiteral("حفظ وتثبيت");

FormField* passwordField(const QString& label, AppIcon icon, QWidget* parent)
{
    // Each field keeps room for its error line, so the dialog does not jump as errors come and go.
    return new FormField(
        {.label = label, .icon = icon, .obscurable = true, .openEyeWhileHidden = false, .reserveErrorLine = true},
        parent);
}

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
    : QDialog(parent), m_authCubit(authCubit), m_force(force), m_onSuccess(std::move(onSuccess))
{
    loadMode();
    const QString title =
        isSetUpMode() ? QStringLiteral("تعيين كلمة مرور للمسؤول") : QStringLiteral("تغيير كلمة المرور");
    setWindowTitle(title);
    if (force)
        setWindowFlag(Qt::WindowCloseButtonHint, false);

    auto* icon = new QLabel(this);
    icon->setPixmap(appIconPixmap(AppIcon::LockReset, AppTheme::primary));
    auto* heading = new QLabel(title, this);
    heading->setFont(AppTheme::font(AppTheme::TextStyle::HeadlineSmall));
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(icon);
    headingRow->addWidget(heading, 1);

    auto* explanation = new QLabel(
        isSetUpMode()
            ? QStringLiteral("لتأمين النظام وتفعيل ميزة تعدد المستخدمين، يرجى تعيين كلمة مرور قوية لمدير النظام "
                             "(8 أحرف على الأقل، تتضمن رقماً ورمزاً).")
            : QStringLiteral("يجب إدخال كلمة المرور الحالية للتأكد من هويتك، ثم إدخال كلمة مرور جديدة تحتوي على 8 "
                             "أحرف على الأقل، تتضمن رقماً ورمزاً واحداً."),
        this);
    explanation->setWordWrap(true);
    explanation->setProperty("textRole", QStringLiteral("explanation"));

    auto* content = new QVBoxLayout;
    content->setSpacing(12);
    content->addLayout(headingRow);
    content->addWidget(explanation);
    if (!isSetUpMode()) {
        m_current = passwordField(QStringLiteral("كلمة المرور الحالية"), AppIcon::Password, this);
        content->addWidget(m_current);
    }
    m_new = passwordField(QStringLiteral("كلمة المرور الجديدة"), AppIcon::Lock, this);
    m_confirmation = passwordField(QStringLiteral("تأكيد كلمة المرور الجديدة"), AppIcon::Lock, this);
    content->addWidget(m_new);
    content->addWidget(m_confirmation);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (!force) {
        m_cancel = new QPushButton(QStringLiteral("إلغاء"), this);
        m_cancel->setProperty("buttonKind", u"text"_s);
        connect(m_cancel, &QPushButton::clicked, this, &ChangePasswordDialog::reject);
        buttons->addWidget(m_cancel);
    }
    m_save = new QPushButton(saveText, this);
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &ChangePasswordDialog::submit);
    buttons->addWidget(m_save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    layout->addLayout(content);
    layout->addLayout(buttons);
    setFixedWidth(400 + 48);
}

// The set-up mode is only for the built-in administrator's first password, before anyone else has
// signed in; everyone else changes their own password. A failed question keeps the change mode.
void ChangePasswordDialog::loadMode()
{
    m_adminPasswordSet = !m_authCubit.canSetInitialAdminPassword();
}

bool ChangePasswordDialog::validate()
{
    const QString newPassword = m_new->text();
    m_new->setError(newPasswordError(newPassword));
    m_confirmation->setError(confirmationError(m_confirmation->text(), newPassword));
    bool valid = !m_new->error() && !m_confirmation->error();
    if (m_current) {
        m_current->setError(m_current->text().isEmpty()
                                ? std::optional<QString>(QStringLiteral("يرجى إدخال كلمة المرور الحالية"))
                                : std::nullopt);
        valid = valid && !m_current->error();
    }
    return valid;
}

bool ChangePasswordDialog::save()
{
    if (isSetUpMode())
        return m_authCubit.setInitialAdminPassword(m_new->text());
    return m_authCubit.changePassword(m_current->text(), m_new->text());
}

void ChangePasswordDialog::submit()
{
    if (!m_save->isEnabled() || !validate())
        return;
    setBusy(true);
    const bool saved = save();
    setBusy(false);
    if (!saved) {
        SnackBar::show(this, QStringLiteral("حدث خطأ أثناء تغيير كلمة المرور. يرجى التحقق من صحة البيانات."),
                       SnackBar::Kind::Error);
        return;
    }
    m_saved = true;
    QWidget* opener = parentWidget();
    accept();
    if (m_onSuccess)
        m_onSuccess();
    if (opener)
        SnackBar::show(opener, QStringLiteral("تم تعيين/تغيير كلمة المرور بنجاح."), SnackBar::Kind::Success,
                       std::chrono::milliseconds(3000));
}

// A forced dialog ignores the escape key and every other way of closing it before a save.
void ChangePasswordDialog::reject()
{
    if (m_force && !m_saved)
        return;
    QDialog::reject();
}

void ChangePasswordDialog::closeEvent(QCloseEvent* event)
{
    if (m_force && !m_saved) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ChangePasswordDialog::setBusy(bool busy)
{
    m_save->setEnabled(!busy);
    if (m_cancel)
        m_cancel->setEnabled(!busy);
}

ChangePasswordDialog* buildChangePasswordDialog(QWidget* parent, AuthCubit& authCubit, std::function<void()> onSuccess)
{
    return new ChangePasswordDialog(authCubit, false, std::move(onSuccess), parent);
}

ChangePasswordDialog* warnIfDefaultAdminPassword(QWidget* page, AuthCubit& authCubit)
{
    if (!page || !authCubit.signedInWithDefaultAdminPassword())
        return nullptr;
    return openModal(new ChangePasswordDialog(authCubit, true, {}, page->window()), std::function<void(bool)>());
}
