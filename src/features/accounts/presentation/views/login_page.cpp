#include "features/accounts/presentation/views/login_page.h"

#include <utility>

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/navigation/user_guide.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/after_first_paint.h"
#include "app/widgets/fit_to_current_page.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/stored_text_label.h"
#include "app/widgets/tab_stops.h"
#include "core/account_settings.h"
#include "features/accounts/domain/password_rules.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/views/change_password_dialog.h"

using namespace Qt::StringLiterals;

namespace {

QPushButton* textButton(const QString& text, AppIcon icon, QWidget* parent)
{
    auto* button = new QPushButton(appIcon(icon, AppTheme::primary), text, parent);
    button->setProperty("buttonKind", u"text"_s);
    return button;
}

QPushButton* wideButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setProperty("buttonKind", QStringLiteral("strong"));
    button->setMinimumHeight(48);
    return button;
}

// The form's own check, looser than the sign-in's: something, "@", something.
std::optional<QString> emailError(const QString& email)
{
    static const QRegularExpression shape(QStringLiteral("^[^@]+@[^@]+"));
    if (email.isEmpty())
        return QStringLiteral("البريد الإلكتروني مطلوب");
    if (!shape.match(email).hasMatch())
        return QStringLiteral("البريد الإلكتروني غير صحيح");
    return std::nullopt;
}

// The scroll area's own size hint asks its font for a line's height, which would set up a font
// engine for a size the page shows no text in; the page gives the area all the room the guide link
// leaves, whatever it hints.
class CardScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    [[nodiscard]] QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }
};

std::optional<QString> signInPasswordError(const QString& password)
{
    const std::optional<Failure> failure = signInPasswordFailure(password);
    return failure ? std::optional(failure->message()) : std::nullopt;
}

} // namespace

// Built from the page down, each widget in its place, so that none is styled or measured before
// it is where the first frame shows it.
LoginPage::LoginPage(AuthCubit& authCubit, const QString& institutionName, QWidget* parent)
    : QWidget(parent), m_authCubit(authCubit)
{
    setObjectName(QStringLiteral("loginPage"));
    setAttribute(Qt::WA_StyledBackground);
    auto* scroll = new CardScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setObjectName(QStringLiteral("loginScroll"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = new QWidget(scroll->viewport());
    column->setObjectName(QStringLiteral("loginColumn"));
    // Still empty, so that the scroll area measures nothing yet.
    scroll->setWidget(column);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->addStretch();
    columnLayout->addWidget(buildCard(institutionName, column), 0, Qt::AlignHCenter);
    columnLayout->addStretch();
    m_userGuide =
        new QPushButton(appIcon(AppIcon::MenuBook, AppTheme::onPrimary), QStringLiteral("دليل المستخدم"), this);
    m_userGuide->setObjectName(QStringLiteral("userGuideLink"));
    m_userGuide->setCursor(Qt::PointingHandCursor);
    connect(m_userGuide, &QPushButton::clicked, this, [] { openUserGuide(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Below the scrolled card, so that a short window never hides it.
    layout->addWidget(m_userGuide, 0, Qt::AlignHCenter);
    layout->addSpacing(16);

    connect(&authCubit, &StateHolder::stateChanged, this, [this] {
        followBusyState();
        showRefusal();
    });
    checkAdminPassword();
    // A refusal shown before this page existed is not repeated.
    followBusyState();
}

QWidget* LoginPage::buildCard(const QString& institutionName, QWidget* parent)
{
    // The shadow is cast by a plain backdrop under the card, not by the card: what is drawn through
    // a graphics effect loses its right-to-left placement (a button's icon drifts from its label).
    auto* holder = new QWidget(parent);
    auto* backdrop = new QFrame(holder);
    backdrop->setProperty("card", true);
    auto* card = new QFrame(holder);
    card->setProperty("card", true);
    card->setFixedWidth(420);
    // Room around the card for the blur, which a widget's parent would otherwise cut off.
    constexpr int shadowRoom = 28;
    auto* layers = new QGridLayout(holder);
    layers->setContentsMargins(shadowRoom, shadowRoom, shadowRoom, shadowRoom);
    layers->addWidget(backdrop, 0, 0);
    layers->addWidget(card, 0, 0);
    // Blurring the shadow is the dearest part of the page's first frame: it comes right after.
    afterFirstPaint(backdrop, [backdrop] {
        auto* shadow = new QGraphicsDropShadowEffect(backdrop);
        shadow->setBlurRadius(24);
        shadow->setOffset(0, 4);
        shadow->setColor(AppTheme::cardShadow);
        backdrop->setGraphicsEffect(shadow);
    });

    auto* logo = new QLabel(card);
    logo->setPixmap(cardLogo());
    logo->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("Tovlira - PC Edition"), card);
    title->setObjectName(QStringLiteral("loginTitle"));
    title->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(12);
    layout->addWidget(logo);
    layout->addWidget(title);
    if (!institutionName.trimmed().isEmpty()) {
        auto* institution = new StoredTextLabel(card);
        institution->setStoredText(institutionName);
        institution->setObjectName(QStringLiteral("institutionName"));
        institution->setAlignment(Qt::AlignCenter);
        institution->setProperty("textRole", QStringLiteral("explanation"));
        layout->addWidget(institution);
    }
    layout->addSpacing(12);
    m_faces = new QStackedWidget(card);
    layout->addWidget(m_faces);
    return holder;
}

QWidget* LoginPage::buildQuickMode(QWidget* parent)
{
    auto* face = new QWidget(parent);
    m_quickLogin = wideButton(QStringLiteral("الدخول السريع كمدير النظام"), face);
    m_quickLogin->setIcon(appIcon(AppIcon::AdminPanel, AppTheme::onPrimary));
    auto* note = new QLabel(QStringLiteral("نسخة محلية — لا تتطلب كلمة مرور افتراضية"), face);
    note->setAlignment(Qt::AlignCenter);
    note->setProperty("textRole", QStringLiteral("note"));
    auto* divider = new QFrame(face);
    divider->setFixedHeight(1);
    divider->setProperty("surfaceRole", QStringLiteral("divider"));
    m_otherUser = textButton(QStringLiteral("تسجيل الدخول بحساب مستخدم آخر"), AppIcon::Person, face);
    m_quickLogin->setObjectName(QStringLiteral("quickLoginButton"));
    m_otherUser->setObjectName(QStringLiteral("otherUserButton"));
    connect(m_quickLogin, &QPushButton::clicked, this, &LoginPage::quickLogin);
    connect(m_otherUser, &QPushButton::clicked, this, [this] {
        m_showOtherUserForm = true;
        showFace();
    });

    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_quickLogin);
    layout->addWidget(note);
    layout->addWidget(divider);
    layout->addWidget(m_otherUser, 0, Qt::AlignHCenter);
    layout->addStretch();
    return face;
}

QWidget* LoginPage::buildEmailForm(QWidget* parent)
{
    auto* face = new QWidget(parent);
    m_email = new FormField({.label = QStringLiteral("البريد الإلكتروني"),
                             .hint = QStringLiteral("name@example.com"),
                             .icon = AppIcon::Email},
                            face);
    m_email->lineEdit()->setProperty("fieldShape", QStringLiteral("filled"));
    m_password = new FormField({.label = QStringLiteral("كلمة المرور"),
                                .hint = QStringLiteral("أدخل كلمة المرور"),
                                .icon = AppIcon::Lock,
                                .obscurable = true},
                               face);
    m_password->lineEdit()->setProperty("fieldShape", QStringLiteral("filled"));
    m_signIn = wideButton(QStringLiteral("تسجيل الدخول"), face);
    m_backToQuick = textButton(QStringLiteral("العودة للدخول السريع كمدير النظام"), AppIcon::AdminPanel, face);
    m_email->setObjectName(QStringLiteral("emailField"));
    m_password->setObjectName(QStringLiteral("passwordField"));
    m_signIn->setObjectName(QStringLiteral("signInButton"));
    m_backToQuick->setObjectName(QStringLiteral("backToQuickButton"));
    m_noAdminAccount = new StoredTextLabel(face);
    m_noAdminAccount->setWordWrap(true);
    m_noAdminAccount->setStoredText(u"لا يوجد في قاعدة البيانات هذه حساب لمدير النظام %1، سجّل الدخول بأحد حساباتها."_s,
                                    AccountSettings::adminLogin());
    m_noAdminAccount->setObjectName(QStringLiteral("noAdminAccountNote"));
    m_noAdminAccount->setProperty("textRole", QStringLiteral("note"));
    connect(m_email, &FormField::submitted, m_password->lineEdit(), qOverload<>(&QWidget::setFocus));
    connect(m_password, &FormField::submitted, this, &LoginPage::submit);
    connect(m_signIn, &QPushButton::clicked, this, &LoginPage::submit);
    connect(m_backToQuick, &QPushButton::clicked, this, [this] {
        m_showOtherUserForm = false;
        showFace();
    });

    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_noAdminAccount);
    layout->addWidget(m_email);
    layout->addWidget(m_password);
    layout->addSpacing(8);
    layout->addWidget(m_signIn);
    layout->addWidget(m_backToQuick, 0, Qt::AlignHCenter);
    layout->addStretch();
    return face;
}

bool LoginPage::isQuickMode() const
{
    return m_adminAccount == AuthCubit::AdminAccount::WithoutPassword && !m_showOtherUserForm;
}

void LoginPage::checkAdminPassword()
{
    m_adminAccount = m_authCubit.adminAccount();
    showFace();
}

// Each face is built when it is first needed, so that the one the first frame hides costs it
// nothing.
QWidget* LoginPage::builtFace(bool quickMode)
{
    QWidget*& face = quickMode ? m_quickFace : m_emailFace;
    if (!face) {
        face = quickMode ? buildQuickMode(m_faces) : buildEmailForm(m_faces);
        m_faces->addWidget(face);
        // The user guide's link, below the card, comes after the face made later.
        QWidget::setTabOrder(quickMode ? m_otherUser : m_backToQuick, m_userGuide);
        followBusyState();
    }
    return face;
}

void LoginPage::showFace()
{
    m_faces->setCurrentWidget(builtFace(isQuickMode()));
    if (m_backToQuick) {
        m_backToQuick->setVisible(m_adminAccount == AuthCubit::AdminAccount::WithoutPassword);
        m_noAdminAccount->setVisible(m_adminAccount == AuthCubit::AdminAccount::Missing);
    }
    // The card takes the height of the face shown, not of the taller one.
    fitToCurrentPage(m_faces);
}

bool LoginPage::validate()
{
    m_email->setError(emailError(m_email->text()));
    m_password->setError(signInPasswordError(m_password->text()));
    return !m_email->error() && !m_password->error();
}

void LoginPage::submit()
{
    if (!m_signIn->isEnabled() || !validate())
        return;
    m_authCubit.login(m_email->text().trimmed(), m_password->text());
}

// The dialog belongs to the page: its success callback works on this page's form. A password
// typed for an earlier, refused sign-in is not the administrator's new one.
void LoginPage::quickLogin()
{
    auto* dialog = new ChangePasswordDialog(
        m_authCubit, false,
        [this] {
            checkAdminPassword();
            builtFace(false);
            m_email->setText(AccountSettings::adminLogin());
            m_password->setText({});
        },
        this);
    openModal(dialog, std::function<void(bool)>());
}

// Busy while the AuthCubit signs in or out. Disabling the form hands the focus on, out of the
// card (a page built during a sign-out finds no usable field to start in); once the form is usable
// again, the control the user worked in has the focus back (a refused password is retyped where it
// was typed), else the face's first control.
void LoginPage::followBusyState()
{
    const bool busy = std::holds_alternative<AuthLoading>(m_authCubit.state());
    if (busy && !m_busy)
        m_focusBeforeBusy = isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    for (QWidget* control : {static_cast<QWidget*>(m_email), static_cast<QWidget*>(m_password),
                             static_cast<QWidget*>(m_signIn), static_cast<QWidget*>(m_quickLogin)}) {
        if (control)
            control->setEnabled(!busy);
    }
    const bool wasBusy = std::exchange(m_busy, busy);
    // A page the sign-in replaced keeps its hands off the focus.
    if (!wasBusy || busy || !isVisible())
        return;
    if (m_focusBeforeBusy)
        m_focusBeforeBusy->setFocus(Qt::OtherFocusReason);
    else
        focusFirstControlIn(*m_faces->currentWidget());
}

// Each refusal the AuthCubit emits shows its message.
void LoginPage::showRefusal()
{
    if (const auto* error = std::get_if<AuthError>(&m_authCubit.state()))
        SnackBar::show(this, error->message, SnackBar::Kind::Error);
}
