/*
 * Builds and runs the shell's drawer. rebuild empties the layout and, only when the AuthCubit
 * holds Authenticated, adds a header with the user, then a scroll area with the role's navigation
 * entries, a divider, three fixed entries and the version label. Navigation buttons are kept in
 * m_entries as path and button pairs; setCurrentLocation, currentEntry and focusCurrentEntry find
 * them by m_location, and styleEntry recolours a button's icon from the AppIcon number stored in
 * its entryIcon property. A click on any entry emits closeRequested before running the entry's own
 * action.
 */
#include "app/shell/side_menu.h"

#include <algorithm>
#include <utility>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/navigation/app_context.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/navigation/user_guide.h"
#include "app/shell/shell_actions.h"
#include "app/shell/side_menu_entries.h"
#include "app/theme/app_theme.h"
#include "app/theme/style_role.h"
#include "app/widgets/divider_line.h"
#include "app/widgets/stored_text_label.h"
#include "app/widgets/tab_stops.h"
#include "app/widgets/user_avatar.h"
#include "features/accounts/presentation/state/auth_cubit.h"

namespace {

// Common look of every drawer button; navigation entries pass an empty icon here because
// styleEntry gives them one.
QPushButton* menuButton(const QString& text, const QIcon& icon, QWidget* parent)
{
    auto* button = new QPushButton(icon, text, parent);
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

SideMenu::SideMenu(AppContext& context, std::vector<PageMenuEntry> menuEntries, QWidget* parent)
    : QFrame(parent), m_context(context), m_menuEntries(std::move(menuEntries))
{
    setObjectName(QStringLiteral("sideMenu"));
    // Inside the class, width names the static 280, not QWidget::width().
    setFixedWidth(width);
    // The layout is owned by this frame and reached afterwards only through layout().
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);
    // Each state of the AuthCubit rebuilds the whole drawer, so a sign-in as another user replaces
    // both the header and the entries.
    connect(&context.authCubit(), &StateHolder::stateChanged, this, &SideMenu::rebuild);
    rebuild();
}

// Only the entries that change are styled again: the one left and the one reached.
void SideMenu::setCurrentLocation(const QString& location)
{
    // Example: going from "/a" to "/b" restyles only those two buttons; when the location does not
    // change, the same button matches both tests and stays highlighted.
    const QString left = std::exchange(m_location, location);
    for (const auto& [path, button] : m_entries) {
        if (path == left || path == location)
            styleEntry(button, path == location);
    }
}

QPushButton* SideMenu::currentEntry() const
{
    // Only an exact path match counts; a location below an entry's path, or with no entry at all,
    // gives null.
    const auto current = std::find_if(m_entries.begin(), m_entries.end(),
                                      [this](const auto& entry) { return entry.first == m_location; });
    return current != m_entries.end() ? current->second : nullptr;
}

void SideMenu::focusCurrentEntry()
{
    // Nothing is focused while the list is empty, as when nobody is signed in or the role has no
    // navigation entries.
    if (m_entries.empty())
        return;
    QPushButton* current = currentEntry();
    (current ? current : m_entries.front().second)->setFocus(Qt::TabFocusReason);
}

// Tab, Shift+Tab and the arrow keys go round the open drawer's entries, from its last to its first:
// the page under the scrim takes no focus until the drawer closes.
bool SideMenu::focusNextPrevChild(bool next)
{
    // A hidden drawer leaves Tab to the ordinary focus chain.
    if (isHidden())
        return QFrame::focusNextPrevChild(next);
    QList<QWidget*> stops = tabStopsIn(*this);
    // Stops that are hidden in the drawer or disabled are dropped, so the focus lands only on a
    // widget that can take it.
    stops.removeIf([this](const QWidget* stop) { return !stop->isVisibleTo(this) || !stop->isEnabled(); });
    if (stops.isEmpty())
        return false;
    const qsizetype count = stops.size();
    const qsizetype current = stops.indexOf(focusWidget());
    // Example with 4 stops: Tab from index 3 gives (3 + 1) % 4 = 0 and Shift+Tab from index 0
    // gives (0 + 3) % 4 = 3; adding count - 1 instead of subtracting 1 keeps the value
    // non-negative. With the focus outside the list, Tab starts at the first stop and Shift+Tab at
    // the last.
    const qsizetype target = current < 0 ? (next ? 0 : count - 1) : (current + (next ? 1 : count - 1)) % count;
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Returning true tells Qt the move is handled, so the focus does not go on to widgets outside
    // the drawer.
    return true;
}

QString SideMenu::currentEntryText() const
{
    const QPushButton* current = currentEntry();
    return current ? current->text() : QString();
}

void SideMenu::clear()
{
    // The pairs point at buttons that the loop below deletes, so they are cleared first.
    m_entries.clear();
    while (QLayoutItem* item = layout()->takeAt(0)) {
        // Deleting each item's widget removes the header and the scroll area with all their
        // children; spacer items have a null widget, and deleting null does nothing.
        delete item->widget();
        delete item;
    }
}

void SideMenu::rebuild()
{
    clear();
    const auto* authenticated = std::get_if<Authenticated>(&m_context.authCubit().state());
    // Signed out, the drawer stays empty after clear().
    if (!authenticated)
        return;
    addHeader(authenticated->user.fullName.text(), authenticated->user.role.label());

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("sideMenuContent"));
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(0, 8, 0, 8);
    list->setSpacing(0);
    addNavigation(list);
    list->addSpacing(16);
    list->addWidget(dividerLine(content));
    QPushButton* about =
        addFixedEntry(list, QStringLiteral("aboutEntry"), QStringLiteral("حول التطبيق"), AppIcon::Info, AppTheme::grey);
    QPushButton* guide = addFixedEntry(list, QStringLiteral("userGuideEntry"), QStringLiteral("دليل المستخدم"),
                                       AppIcon::MenuBook, AppTheme::grey);
    QPushButton* logout = addFixedEntry(list, QStringLiteral("logoutEntry"), QStringLiteral("تسجيل الخروج"),
                                        AppIcon::Logout, AppTheme::danger);
    // About is pushed onto the navigator, while navigation entries are reached with go in
    // openEntry.
    connect(about, &QPushButton::clicked, this, [this] { m_context.navigator().push(RoutePaths::about); });
    connect(guide, &QPushButton::clicked, this, [] { openUserGuide(); });
    connect(logout, &QPushButton::clicked, this, [this] { confirmLogout(this, m_context.authCubit()); });

    auto* version = new QLabel(versionText, content);
    version->setAlignment(Qt::AlignCenter);
    version->setProperty("textRole", QStringLiteral("version"));
    list->addWidget(version);
    // The stretch keeps the entries at the top when the list is shorter than the drawer.
    list->addStretch();
    scroll->setWidget(content);
    layout()->addWidget(scroll);
}

void SideMenu::addHeader(const QString& fullName, const QString& roleLabel)
{
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("sideMenuHeader"));
    auto* avatar = new UserAvatar(UserAvatar::Size::Large, header);
    avatar->setName(fullName);
    // A name wider than the menu goes on over more lines, broken between words.
    auto* name = new StoredTextLabel(header);
    name->setWordWrap(true);
    name->setStoredText(fullName);
    name->setObjectName(QStringLiteral("sideMenuUserName"));
    auto* role = new QLabel(roleLabel, header);
    role->setObjectName(QStringLiteral("sideMenuRole"));

    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    column->addWidget(avatar, 0, Qt::AlignLeading);
    column->addSpacing(16);
    column->addWidget(name);
    column->addSpacing(4);
    column->addWidget(role);
    layout()->addWidget(header);
}

void SideMenu::addNavigation(QVBoxLayout* list)
{
    // std::get throws unless the state is Authenticated; rebuild checks this before calling here.
    const auto& user = std::get<Authenticated>(m_context.authCubit().state()).user;
    for (const SideMenuItem& item : sideMenuEntries(user.role, m_menuEntries)) {
        QWidget* parent = list->parentWidget();
        if (item.kind == SideMenuItem::Kind::Divider) {
            list->addWidget(dividerLine(parent));
            continue;
        }
        if (item.kind == SideMenuItem::Kind::Heading) {
            auto* heading = new QLabel(item.text, parent);
            heading->setProperty("textRole", QStringLiteral("menuHeading"));
            list->addWidget(heading);
            continue;
        }
        auto* button = menuButton(item.text, QIcon(), parent);
        button->setObjectName(item.path);
        button->setProperty("entryIcon", static_cast<int>(item.icon));
        // Each new button is styled against the current m_location, so a rebuild keeps the
        // highlight.
        styleEntry(button, item.path == m_location);
        // The path is captured by value, so each button opens its own entry's path.
        connect(button, &QPushButton::clicked, this, [this, path = item.path] { openEntry(path); });
        list->addWidget(button);
        m_entries.emplace_back(item.path, button);
    }
}

QPushButton* SideMenu::addFixedEntry(QVBoxLayout* list, const QString& name, const QString& text, AppIcon icon,
                                     const QColor& color)
{
    // Fixed entries get their final coloured icon here; styleEntry visits only navigation buttons,
    // so it never recolours them.
    auto* button = menuButton(text, appIcon(icon, color), list->parentWidget());
    button->setObjectName(name);
    button->setProperty("menuEntry", QStringLiteral("fixed"));
    // This connection is made before the caller's own, and Qt calls slots in connection order, so
    // the close request goes out first.
    connect(button, &QPushButton::clicked, this, &SideMenu::closeRequested);
    list->addWidget(button);
    return button;
}

void SideMenu::openEntry(const QString& path)
{
    emit closeRequested();
    // Choosing the page already shown only closes the drawer.
    if (path != m_location)
        m_context.navigator().go(path);
}

void SideMenu::styleEntry(QPushButton* button, bool highlighted) const
{
    const QColor color = highlighted ? AppTheme::primary : AppTheme::onSurfaceVariant;
    button->setProperty("menuEntry", QStringLiteral("navigation"));
    // The icon is rebuilt from the AppIcon number kept in entryIcon: primary when highlighted,
    // onSurfaceVariant otherwise.
    button->setIcon(appIcon(static_cast<AppIcon>(button->property("entryIcon").toInt()), color));
    setStyleRole(button, "highlighted", highlighted);
}
