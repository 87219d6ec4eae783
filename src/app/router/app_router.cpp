/*
 * Routes the window between pages held in one stacked widget. A location is resolved against the
 * route table and the auth state, its page is built, and it is shown inside a shell PageHost,
 * alone, or pushed on top of the base. A change of AuthCubit state reaches refresh() through
 * AuthRefreshNotifier and resolves the current location again. start() must run before any
 * navigation, since building a page needs the context and the shell factory.
 */
#include "app/router/app_router.h"

#include <QStackedWidget>

#include "app/navigation/route_paths.h"
#include "app/router/not_found_page.h"
#include "app/router/route_context.h"
#include "app/widgets/friendly_error_view.h"
#include "app/widgets/screen_part_error.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/tab_stops.h"
#include "features/accounts/presentation/state/auth_cubit.h"

namespace {

void discard(QWidget* widget, QStackedWidget* view)
{
    if (!widget)
        return;
    view->removeWidget(widget);
    widget->hide();
    // Later, since the page may be the one whose button asked for the navigation.
    widget->deleteLater();
}

// A refusal is told on the page the user lands on: the refused page is never built to tell it.
void tellRefusal(QWidget* landing, const QString& refusal)
{
    if (!refusal.isEmpty())
        SnackBar::show(landing, refusal, SnackBar::Kind::Error);
}

} // namespace

AuthRefreshNotifier::AuthRefreshNotifier(AuthCubit& authCubit, QObject* parent) : QObject(parent)
{
    connect(&authCubit, &StateHolder::stateChanged, this, &AuthRefreshNotifier::refreshRequested);
}

AppRouter::AppRouter(AuthCubit& authCubit, std::vector<Route> routes, QObject* parent)
    : QObject(parent), m_authCubit(authCubit), m_routes(std::move(routes)), m_view(new QStackedWidget)
{
    m_view->setObjectName(QStringLiteral("routerView"));
    auto* notifier = new AuthRefreshNotifier(authCubit, this);
    connect(notifier, &AuthRefreshNotifier::refreshRequested, this, &AppRouter::refresh);
}

AppRouter::~AppRouter()
{
    // Deletes the view only while no parent has taken it; once it is placed in a window, that
    // parent owns it.
    if (m_view && !m_view->parent())
        delete m_view;
}

void AppRouter::start(AppContext& context, ShellFactory shellFactory)
{
    m_context = &context;
    m_shellFactory = std::move(shellFactory);
    go(initialLocation);
}

QString AppRouter::currentLocation() const
{
    // While a page is pushed, its location is the current one; the base location returns after
    // pop().
    return canPop() ? m_pushedLocation : m_location;
}

PageHost* AppRouter::shell() const
{
    return m_shell;
}

QWidget* AppRouter::currentPage() const
{
    if (canPop())
        return m_pushed;
    if (m_shell)
        return m_shell->page();
    return m_page;
}

// Signed out anywhere but login goes to login, and signed in at login goes to overview; for
// example, signed in at /courses stays put.
std::optional<QString> AppRouter::redirect(const AuthState& state, const QString& location)
{
    // While auth is loading, no redirect is made and the location stays as asked.
    if (std::holds_alternative<AuthLoading>(state))
        return std::nullopt;
    const bool atSignIn = location == RoutePaths::login;
    const bool signedIn = std::holds_alternative<Authenticated>(state);
    if (!signedIn && !atSignIn)
        return RoutePaths::login;
    if (signedIn && atSignIn)
        return RoutePaths::overview;
    return std::nullopt;
}

AppRouter::Resolution AppRouter::resolve(const QString& location, const AuthState& state,
                                         const std::vector<Route>& routes)
{
    QString target = location;
    QString refusal;
    // Follows redirects from the auth rules and the route's guards up to redirectLimit times; a
    // route that redirects to itself counts as accepted.
    for (int redirects = 0;; ++redirects) {
        const Route* route = findRoute(routes, target);
        // An unknown location resolves with no route, and buildPage then shows NotFoundPage.
        if (!route)
            return {target, nullptr, refusal};
        std::optional<QString> next = redirect(state, route->path);
        for (auto guard = route->guards.begin(); !next && guard != route->guards.end(); ++guard) {
            next = (*guard)(state);
            // The refusal text is taken from the first redirecting guard only, and only when
            // signedInRole gives a role.
            if (next && refusal.isEmpty() && signedInRole(state))
                refusal = route->refusal;
        }
        if (!next || *next == route->path)
            return {route->path, route, refusal};
        // A chain that reaches the limit ends with no route at the last target, which gives the
        // not-found page.
        if (redirects == redirectLimit)
            return {target, nullptr, refusal};
        target = *next;
    }
}

void AppRouter::go(const QString& location)
{
    const Resolution resolution = resolve(location, m_authCubit.state(), m_routes);
    // Going to the location already shown keeps its page: the pushed page is dropped, the base at
    // the top of the stack is shown again, and any refusal is told on it.
    if (resolution.location == m_location && currentPage() && resolution.route) {
        dropPushed();
        m_view->setCurrentIndex(m_view->count() - 1);
        tellRefusal(currentPage(), resolution.refusal);
        emit locationChanged(m_location);
        return;
    }
    show(resolution, false);
}

void AppRouter::push(const QString& location)
{
    show(resolve(location, m_authCubit.state(), m_routes), true);
}

void AppRouter::pop()
{
    if (!canPop())
        return;
    dropPushed();
    m_view->setCurrentIndex(m_view->count() - 1);
    emit locationChanged(m_location);
}

void AppRouter::refresh()
{
    const QString target = currentLocation();
    const Resolution resolution = resolve(target, m_authCubit.state(), m_routes);
    // Only a changed resolution rebuilds; for example, signing out at /overview resolves to /login
    // and replaces the shell. The rebuild is never on top, so any pushed page is dropped.
    if (resolution.location != target)
        show(resolution, false);
}

void AppRouter::show(const Resolution& resolution, bool onTop)
{
    QWidget* page = buildPage(resolution);
    if (onTop) {
        // At most one page is pushed: a new push replaces the previous one.
        dropPushed();
        m_pushed = page;
        m_pushedLocation = resolution.location;
        m_view->addWidget(page);
        m_view->setCurrentWidget(page);
        focusFirstControlIn(*page);
    } else {
        dropPushed();
        m_location = resolution.location;
        if (resolution.route && resolution.route->inShell)
            showInShell(page, resolution.location);
        else
            showOutside(page);
    }
    // Told after the switch, on whichever page is now current.
    tellRefusal(currentPage(), resolution.refusal);
    emit locationChanged(currentLocation());
}

QWidget* AppRouter::buildPage(const Resolution& resolution)
{
    if (!resolution.route || !resolution.route->page)
        return new NotFoundPage(*this);
    // A shell page is made directly in the shell's page area, creating the shell if needed, so it
    // is styled once.
    QWidget* pageParent = resolution.route->inShell ? shellMade().pageArea() : m_view.data();
    auto* context = new RouteContext(*m_context, resolution.location, pageParent);
    // A build that yields a FriendlyErrorView gets its reload request wired to rebuild this
    // location.
    QWidget* page = buildScreenPart([&] { return resolution.route->page(*context); }, QStringLiteral("router"));
    // Made a child of the page, the RouteContext is deleted along with it.
    context->setParent(page);
    if (auto* friendly = qobject_cast<FriendlyErrorView*>(page))
        connect(friendly, &FriendlyErrorView::reloadRequested, this,
                [this, location = resolution.location] { reload(location); });
    return page;
}

// Builds the location's page again, in place of the one shown for it.
void AppRouter::reload(const QString& location)
{
    // The page is rebuilt on top only when the pushed page is the one reloading; otherwise it is
    // rebuilt as the base.
    const bool onTop = canPop() && m_pushedLocation == location;
    show(resolve(location, m_authCubit.state(), m_routes), onTop);
}

void AppRouter::showInShell(QWidget* page, const QString& location)
{
    // A lone page is dropped on entering the shell; the shell itself stays while the user moves
    // between shell routes.
    discard(m_page, m_view);
    shellMade().setPage(page, location);
    m_view->setCurrentWidget(m_shell);
}

PageHost& AppRouter::shellMade()
{
    if (!m_shell) {
        // Made on the first shell route, through the factory given to start().
        m_shell = m_shellFactory();
        m_view->addWidget(m_shell);
    }
    return *m_shell;
}

void AppRouter::showOutside(QWidget* page)
{
    // Leaving the shell deletes it along with the page inside it.
    dropShell();
    discard(m_page, m_view);
    m_page = page;
    m_view->addWidget(page);
    m_view->setCurrentWidget(page);
    focusFirstControlIn(*page);
}

void AppRouter::dropShell()
{
    discard(m_shell, m_view);
    m_shell = nullptr;
}

void AppRouter::dropPushed()
{
    // discard ignores null, so with nothing pushed this only clears the location.
    discard(m_pushed, m_view);
    m_pushed = nullptr;
    m_pushedLocation.clear();
}
