/*
 * Builds the shell's top bar as a row of the side-menu opener, a stretch and the signed-in user's
 * area. The title is not in that row: it is laid over the bar's centre by resizeEvent. The
 * constructor wires the opener to sideMenuRequested and the title to the overview route, and runs
 * showUser on every state change of the AuthCubit. showUser hides the user area unless the state
 * holds Authenticated; otherwise it refreshes the name, role and avatar that buildUserArea
 * created, so buildUserArea must run first. Both sign-out controls go through confirmLogout.
 */
#include "app/shell/app_top_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/navigation/app_context.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/shell/shell_actions.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/stored_text_label.h"
#include "app/widgets/user_avatar.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/views/change_password_dialog.h"

namespace {

// Extra word spacing in pixels for the opener's label, applied to the button's own font; the
// reason is noted in menuOpenerBlock.
constexpr qreal openerWordSpacing = 1;

// Builds the fixed-width opener with its icon above a two-line label; its accessible name holds
// the same words without the line break.
QToolButton* menuOpenerBlock(QWidget* parent)
{
    auto* opener = new QToolButton(parent);
    opener->setObjectName(QStringLiteral("sideMenuOpener"));
    opener->setFixedWidth(70);
    opener->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    opener->setIcon(appIcon(AppIcon::Menu, AppTheme::primary));
    opener->setText(QStringLiteral("اضغط لفتح\nالقائمة"));
    opener->setAccessibleName(QStringLiteral("اضغط لفتح القائمة"));
    // At the sheet's 9 pixels the space is under two pixels wide; Windows gives the bold letters
    // beside it narrower advances than their ink, which then closes the gap ("اضغطلفتح").
    QFont font = opener->font();
    font.setWordSpacing(openerWordSpacing);
    opener->setFont(font);
    return opener;
}

// Builds the title button, a 32-pixel logo beside the product's name, which a click can reach but
// Tab cannot.
QToolButton* titleBlock(QWidget* parent)
{
    auto* title = new QToolButton(parent);
    title->setObjectName(QStringLiteral("topBarTitle"));
    title->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    title->setIcon(QIcon(QStringLiteral(":/assets/images/logo.png")));
    title->setIconSize(QSize(32, 32));
    title->setText(QStringLiteral("Tovlira PC Edition"));
    title->setToolTip(QStringLiteral("الانتقال إلى نظرة عامة"));
    title->setAccessibleName(QStringLiteral("Tovlira PC Edition، الانتقال إلى نظرة عامة"));
    // A mouse's way to the overview, which the menu's first entry is for the keyboard: as a Tab stop
    // it would drop a half-filled form with one key and no question.
    title->setFocusPolicy(Qt::NoFocus);
    return title;
}

} // namespace

// The opener and the title are created in the initialiser list with this bar as parent; only the
// opener goes into the row, so the title's position comes from resizeEvent alone.
AppTopBar::AppTopBar(AppContext& context, QWidget* parent)
    : QFrame(parent), m_context(context), m_menuOpener(menuOpenerBlock(this)), m_title(titleBlock(this))
{
    setObjectName(QStringLiteral("appTopBar"));
    m_userArea = buildUserArea();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 8, 4);
    row->addWidget(m_menuOpener);
    row->addStretch();
    row->addWidget(m_userArea);
    connect(m_menuOpener, &QToolButton::clicked, this, &AppTopBar::sideMenuRequested);
    connect(m_title, &QToolButton::clicked, this, [this] { m_context.navigator().go(RoutePaths::overview); });
    // Later sign-ins and sign-outs arrive through this signal; the direct call below shows the
    // state the cubit already holds, which no signal will report.
    connect(&context.authCubit(), &StateHolder::stateChanged, this, &AppTopBar::showUser);
    showUser();
}

// The title stays centred in the bar whatever the width of the user's name.
void AppTopBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QSize size = m_title->sizeHint();
    // Example: in a bar 1000 wide and 48 high, a title hint of 200 by 32 puts the title at x 400,
    // y 8, whatever the opener and user area take up.
    m_title->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}

QWidget* AppTopBar::buildUserArea()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("topBarUser"));
    m_name = new StoredTextLabel(area);
    m_name->setObjectName(QStringLiteral("topBarUserName"));
    m_name->setProperty("textRole", QStringLiteral("userName"));
    m_role = new StoredTextLabel(area);
    m_role->setObjectName(QStringLiteral("topBarUserRole"));
    m_role->setProperty("textRole", QStringLiteral("userRole"));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    // Name and role sit on the trailing edge, which follows the layout direction, with no space
    // between the two lines.
    texts->addWidget(m_name, 0, Qt::AlignTrailing);
    texts->addWidget(m_role, 0, Qt::AlignTrailing);
    m_avatar = new UserAvatar(UserAvatar::Size::Small, area);

    auto* accountMenu = new QMenu(area);
    accountMenu->setObjectName(QStringLiteral("accountMenu"));
    QAction* change =
        accountMenu->addAction(appIcon(AppIcon::LockReset, AppTheme::primary), QStringLiteral("تغيير كلمة المرور"));
    change->setData(QStringLiteral("change_password"));
    QAction* logout =
        accountMenu->addAction(appIcon(AppIcon::Logout, AppTheme::danger), QStringLiteral("تسجيل الخروج"));
    logout->setData(QStringLiteral("logout"));
    connect(change, &QAction::triggered, this, &AppTopBar::openChangePassword);
    connect(logout, &QAction::triggered, this, [this] { confirmLogout(this, m_context.authCubit()); });
    auto* accountMenuButton = new QToolButton(area);
    accountMenuButton->setIcon(appIcon(AppIcon::MoreVertical, AppTheme::onSurfaceVariant));
    accountMenuButton->setMenu(accountMenu);
    // InstantPopup opens the account menu on a press of the button itself, with no separate arrow
    // part.
    accountMenuButton->setPopupMode(QToolButton::InstantPopup);
    accountMenuButton->setProperty("menuIndicator", false);
    accountMenuButton->setAccessibleName(QStringLiteral("قائمة الحساب"));

    // A second way to sign out beside the menu's entry; both pass this bar as the widget that
    // asks, so the confirmation is dropped if the bar is gone when it is answered.
    auto* logoutButton = new QToolButton(area);
    logoutButton->setObjectName(QStringLiteral("topBarLogout"));
    logoutButton->setIcon(appIcon(AppIcon::Logout, AppTheme::danger));
    logoutButton->setToolTip(QStringLiteral("تسجيل الخروج"));
    connect(logoutButton, &QToolButton::clicked, this, [this] { confirmLogout(this, m_context.authCubit()); });

    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addLayout(texts);
    row->addWidget(m_avatar);
    row->addWidget(accountMenuButton);
    row->addWidget(logoutButton);
    return area;
}

void AppTopBar::showUser()
{
    // std::get_if gives null for any state other than Authenticated, so a signed-out state hides
    // the whole area and leaves the old texts in place until the next sign-in rewrites them.
    const auto* authenticated = std::get_if<Authenticated>(&m_context.authCubit().state());
    m_userArea->setVisible(authenticated != nullptr);
    if (!authenticated)
        return;
    m_name->setStoredText(authenticated->user.fullName.text());
    m_role->setStoredText(authenticated->user.role.label());
    m_avatar->setName(authenticated->user.fullName.text());
}

void AppTopBar::openChangePassword()
{
    // The dialog is built over the top-level window, not this bar; an empty std::function is
    // passed, so no handler of its result is given.
    openModal(buildChangePasswordDialog(window(), m_context.authCubit()), std::function<void(bool)>());
}
