/*
 * Builds the admin dashboard: a bar with refresh and logout buttons, then a welcome card, the
 * stats section, the quick actions and the health card. The page follows the auth holder to update
 * the greeting and to move non-admins to the overview and signed-out users to the login route. It
 * follows the users, colleges and halls holders to recompute the counts on every change.
 * Construction shows the greeting, starts the three loads and draws the stats once right away.
 */
#include "features/maintenance/presentation/views/admin_dashboard_page.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/page_bar.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/stored_text_label.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/maintenance/presentation/state/admin_dashboard_stats.h"
#include "features/maintenance/presentation/views/admin_quick_actions.h"
#include "features/maintenance/presentation/views/admin_stats_section.h"
#include "features/maintenance/presentation/views/system_health_card.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"

using namespace Qt::StringLiterals;

AdminDashboardPage::AdminDashboardPage(Navigator& navigator, Holders holders, QWidget* parent)
    : ScrolledPage(u"لوحة تحكم الأدمن"_s, parent), m_navigator(navigator), m_holders(std::move(holders))
{
    setObjectName(u"adminDashboardPage"_s);
    connect(bar()->addIconButton(u"refresh"_s, CommonTexts::refreshData, u"refreshButton"_s), &QToolButton::clicked,
            this, &AdminDashboardPage::refreshData);
    // Logout is wired straight to the auth holder, with no confirmation step in between.
    connect(bar()->addIconButton(u"logout"_s, u"تسجيل الخروج من لوحة التحكم"_s, u"logoutButton"_s),
            &QToolButton::clicked, &m_holders.auth, &AuthCubit::logout);
    m_welcome = buildWelcomeCard();
    m_stats = new AdminStatsSection(navigator, this);
    column()->addWidget(m_welcome);
    column()->addWidget(m_stats);
    column()->addWidget(new AdminQuickActions(navigator, this));
    column()->addWidget(new SystemHealthCard(m_holders.health, this));
    column()->addStretch(1);

    connect(&m_holders.auth, &StateHolder::stateChanged, this, &AdminDashboardPage::onAuthChanged);
    // Any of the three lists changing recomputes all three counts from the current states.
    for (StateHolder* list :
         std::initializer_list<StateHolder*>{m_holders.users.get(), m_holders.colleges.get(), m_holders.halls.get()})
        connect(list, &StateHolder::stateChanged, this, &AdminDashboardPage::showStats);
    showWelcome();
    refreshData();
    // This first call gives the section its initial view without waiting for a change signal from
    // the holders.
    showStats();
}

QFrame* AdminDashboardPage::buildWelcomeCard()
{
    auto* card = new QFrame(this);
    card->setObjectName(u"welcomeCard"_s);
    card->setProperty("card", true);
    m_greeting = new StoredTextLabel(card);
    m_greeting->setObjectName(u"welcomeText"_s);
    m_greeting->setProperty("textRole", u"cardTitle"_s);
    auto* role = new QLabel(u"مدير النظام"_s, card);
    role->setProperty("textRole", u"muted"_s);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(m_greeting);
    layout->addWidget(role);
    return card;
}

void AdminDashboardPage::refreshData()
{
    m_holders.colleges->loadColleges();
    m_holders.users->loadUsers();
    m_holders.halls->loadHalls();
}

void AdminDashboardPage::onAuthChanged()
{
    // The greeting is refreshed first, whatever the new state turns out to be.
    showWelcome();
    const AuthState& state = m_holders.auth.state();
    if (const auto* signedIn = std::get_if<Authenticated>(&state)) {
        // An admin stays on the page; any other signed-in role gets the error and is sent to the
        // overview.
        if (signedIn->user.role == UserRole::Admin)
            return;
        // The message is the window's; the page goes with the navigation.
        SnackBar::show(this, u"ليس لديك صلاحية للوصول إلى هذه الصفحة"_s, SnackBar::Kind::Error);
        m_navigator.go(RoutePaths::overview);
    } else if (std::holds_alternative<Unauthenticated>(state)) {
        m_navigator.go(RoutePaths::login);
    }
}

void AdminDashboardPage::showWelcome()
{
    const auto* signedIn = std::get_if<Authenticated>(&m_holders.auth.state());
    // The card is hidden when nobody is signed in, so it never shows a greeting without a name.
    m_welcome->setVisible(signedIn != nullptr);
    if (signedIn)
        m_greeting->setStoredText(u"مرحباً، %1"_s, signedIn->user.fullName.text());
}

void AdminDashboardPage::showStats()
{
    // The three list states are combined into the counts and the loading flag that the section
    // reads.
    m_stats->showStats(
        AdminDashboardStats::of(m_holders.halls->state(), m_holders.users->state(), m_holders.colleges->state()));
}
