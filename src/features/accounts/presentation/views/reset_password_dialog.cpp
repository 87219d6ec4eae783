/*
 * Confirms and then sends a password reset for one account through the shared UsersCubit. The
 * dialog stacks two views: index 0 is the question, with the account box, the operation notes and
 * a hidden error box; index 1 is the sent view. The button bar sits outside the stack. confirm
 * clears the error, marks the send button busy and asks the cubit to reset by the account's
 * e-mail. followState then reacts to each state change of the cubit. A message or a
 * saved-with-disk-error state switches to the sent view and sets m_sent. A refusal shows its
 * message and frees the buttons. Any other state leaves the dialog as it is.
 */
#include "features/accounts/presentation/views/reset_password_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/info_box.h"
#include "app/widgets/leading_label.h"
#include "app/widgets/role_label.h"
#include "features/accounts/presentation/state/users_cubit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int titleIconSize = 24;
constexpr int avatarSize = 48;
constexpr int sentIconSize = 48;

// The account's avatar, name, e-mail and role, red for an administrator.
QWidget* accountBox(const UserManagement& user, QWidget* parent)
{
    // Admin accounts get the red admin icon and the danger kind; every other role gets the person
    // icon in the primary colour.
    const bool admin = user.role == UserRole::Admin;
    auto* box = new QFrame(parent);
    box->setObjectName(u"resetAccountBox"_s);
    box->setProperty("surfaceRole", u"note"_s);
    auto* avatar = new QLabel(box);
    avatar->setFixedSize(avatarSize, avatarSize);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setProperty("surfaceRole", u"avatarCircle"_s);
    // The roleKind property lets the style sheet tint the avatar circle for administrators.
    avatar->setProperty("roleKind", admin ? u"admin"_s : u"other"_s);
    avatar->setPixmap(admin ? materialPixmap(u"admin_panel_settings", AppTheme::danger)
                            : materialPixmap(u"person", AppTheme::primary));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(roleLabel(user.fullName, u"accountName"_s, box));
    QLabel* email = roleLabel(user.email, u"accountEmail"_s, box);
    alignToLeadingEdge(email);
    texts->addWidget(email);
    // The role text is styled with the danger role for an administrator and the primary role
    // otherwise.
    texts->addWidget(roleLabel(user.roleLabel(), admin ? u"danger"_s : u"primary"_s, box));
    auto* row = new QHBoxLayout(box);
    row->addWidget(avatar, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    return box;
}

} // namespace

ResetPasswordDialog::ResetPasswordDialog(std::shared_ptr<UsersCubit> cubit, UserManagement user, QWidget* parent)
    : ResponsiveDialog(u"إعادة تعيين كلمة المرور"_s, parent), m_cubit(std::move(cubit)), m_user(std::move(user)),
      m_views(new QStackedWidget(this))
{
    setObjectName(u"resetPasswordDialog"_s);
    // width is 448 from the header: 400 for the content plus 48 for its margins.
    setDialogWidth(width);
    setTitleIcon(materialPixmap(u"lock_reset", AppTheme::warning, titleIconSize));
    // The question is added first and the sent view second; followState relies on this when it
    // switches to index 1.
    m_views->addWidget(buildQuestion());
    m_views->addWidget(buildSentView());
    // The stack in a plain column, so the content's margins hold around whichever view shows.
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_views);
    setContent(content);
    // The buttons live in the dialog's button bar, not in the stack, so the same bar serves both
    // views.
    setButtonBar(buildButtonBar());
    // The connection is made last, because followState touches m_error, m_views and the buttons,
    // which all exist by this point.
    connect(m_cubit.get(), &StateHolder::stateChanged, this, &ResetPasswordDialog::followState);
}

QWidget* ResetPasswordDialog::buildQuestion()
{
    auto* view = new QWidget(this);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(accountBox(m_user, view));
    column->addWidget(roleLabel(u"هل تريد إرسال رابط إعادة تعيين كلمة المرور لهذا المستخدم؟"_s, u"fieldLabel"_s, view));
    column->addWidget(
        new InfoBox({.title = u"معلومات العملية"_s,
                     .lines = {u"• سيتم إرسال رابط إعادة التعيين إلى: "_s + m_user.email,
                               u"• الرابط صالح لمدة 24 ساعة فقط"_s, u"• يمكن للمستخدم استخدام الرابط مرة واحدة فقط"_s,
                               u"• سيتم إبطال كلمة المرور الحالية عند استخدام الرابط"_s}},
                    view));
    // The error box starts hidden and is shown only when a refusal arrives.
    m_error = new InfoBox({.icon = u"error_outline"_s, .kind = u"danger"_s}, view);
    m_error->setObjectName(u"resetError"_s);
    m_error->hide();
    column->addWidget(m_error);

    return view;
}

// The sent view is built up front with the account's e-mail, since m_user stays the same for the
// whole life of the dialog.
QWidget* ResetPasswordDialog::buildSentView()
{
    auto* view = new QWidget(this);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* done = new QFrame(view);
    done->setProperty("surfaceRole", u"success"_s);
    auto* doneColumn = new QVBoxLayout(done);
    auto* icon = new QLabel(done);
    icon->setPixmap(materialPixmap(u"mark_email_read", AppTheme::success, sentIconSize));
    icon->setAlignment(Qt::AlignCenter);
    QLabel* title = roleLabel(u"تم إرسال رابط إعادة تعيين كلمة المرور بنجاح"_s, u"successTitle"_s, done);
    QLabel* line = roleLabel(u"تم إرسال الرابط إلى البريد الإلكتروني:\n"_s + m_user.email, u"boxLine"_s, done);
    title->setAlignment(Qt::AlignCenter);
    line->setAlignment(Qt::AlignCenter);
    doneColumn->addWidget(icon);
    doneColumn->addWidget(title);
    doneColumn->addWidget(line);
    column->addWidget(done);
    column->addWidget(new InfoBox(
        {.icon = u"lightbulb"_s,
         .title = u"تعليمات للمستخدم"_s,
         .lines = {u"1. تحقق من صندوق الوارد وصندوق الرسائل المزعجة"_s, u"2. اضغط على الرابط في البريد الإلكتروني"_s,
                   u"3. أدخل كلمة مرور جديدة قوية"_s, u"4. احفظ كلمة المرور الجديدة في مكان آمن"_s},
         .kind = u"amber"_s},
        view));
    return view;
}

// "إلغاء" and "إرسال الرابط" while asking, "إغلاق" once sent; under the content so they stay in view.
QWidget* ResetPasswordDialog::buildButtonBar()
{
    auto* bar = new QWidget(this);
    m_cancel = new QPushButton(CommonTexts::cancel, bar);
    m_cancel->setObjectName(u"cancelButton"_s);
    m_cancel->setProperty("buttonKind", u"text"_s);
    m_send = new BusyButton(u"إرسال الرابط"_s, bar);
    m_send->setObjectName(u"sendButton"_s);
    m_send->setProperty("buttonKind", u"warning"_s);
    m_close = new QPushButton(u"إغلاق"_s, bar);
    m_close->setObjectName(u"closeButton"_s);
    // Close stays hidden until a success swaps it in for Cancel and Send.
    m_close->hide();
    // Cancel rejects and Close accepts. Callers can also read outcome(), which reports m_sent.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_send, &QPushButton::clicked, this, &ResetPasswordDialog::confirm);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_send);
    buttons->addWidget(m_close);
    return bar;
}

void ResetPasswordDialog::confirm()
{
    // Hides an earlier refusal, so a retry does not show stale text while the request runs.
    m_error->hide();
    // Busy is set before the request. If the cubit changes state during the call, followState's
    // setLoading(false) comes after this line and is not overwritten.
    setLoading(true);
    m_cubit->resetPassword(m_user.email);
}

void ResetPasswordDialog::followState()
{
    // A reset stored though the disk reported an error after it is sent: the page tells the rest.
    const UsersState& state = m_cubit->state();
    // Both states count as a sent reset. A disk error that came after sending still means the
    // reset went out.
    if (std::holds_alternative<UsersMessage>(state) || std::holds_alternative<ChangeSavedWithDiskError>(state)) {
        setLoading(false);
        // outcome() reads this flag once the dialog has closed.
        m_sent = true;
        setTitle(u"تم الإرسال بنجاح"_s);
        setTitleIcon(materialPixmap(u"check_circle", AppTheme::success, titleIconSize));
        m_views->setCurrentIndex(1);
        // Cancel and Send are swapped for Close, so the finished dialog can only be closed.
        m_cancel->hide();
        m_send->hide();
        m_close->show();
    } else if (const auto* failed = std::get_if<UsersRefused>(&state)) {
        setLoading(false);
        m_error->setLines({failed->message});
        m_error->show();
    }
}

void ResetPasswordDialog::setLoading(bool loading)
{
    // Cancel is disabled while busy, so the dialog cannot be rejected in the middle of a request.
    m_send->setBusy(loading);
    m_cancel->setEnabled(!loading);
}
