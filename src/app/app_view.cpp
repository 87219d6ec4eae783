/*
 * Builds the window's root view: the router's view fills it edge to edge, a debug label sits on
 * top when the loaded configuration enables debugging, and the router starts with a factory that
 * makes the shell from the registry's menu entries. The router reads the AuthCubit and the context
 * reads both, so the three members must be declared in that order.
 */
#include "app/app_view.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/navigation/app_context.h"
#include "app/router/app_router.h"
#include "app/router/page_registry.h"
#include "app/shell/app_shell.h"
#include "core/app_config.h"
#include "core/service_locator.h"
#include "features/accounts/presentation/state/auth_cubit.h"

namespace {

QLabel* debugBanner(QWidget* parent)
{
    auto* banner = new QLabel(QStringLiteral("DEBUG"), parent);
    banner->setProperty("surfaceRole", QStringLiteral("debugBanner"));
    banner->adjustSize();
    banner->move(0, 0);
    return banner;
}

} // namespace

AppView::AppView(std::shared_ptr<AuthCubit> authCubit, const PageRegistry& pages, QWidget* parent)
    : QWidget(parent), m_authCubit(std::move(authCubit)),
      m_router(std::make_unique<AppRouter>(*m_authCubit, pages.routes())),
      m_context(std::make_unique<AppContext>(*m_authCubit, *m_router))
{
    setObjectName(QStringLiteral("appView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_router->view());
    // The configuration is checked for being loaded first, so a view built without one gets no
    // banner.
    if (AppConfig::isLoaded() && AppConfig::isDebugEnabled())
        debugBanner(this)->raise();
    m_router->start(*m_context,
                    [this, menuEntries = pages.menuEntries()] { return new AppShell(*m_context, menuEntries); });
}

// The pages go before the holders and the router they read.
AppView::~AppView()
{
    // The unique_ptr members are destroyed only after this body runs, so deleting the router's
    // view here lets the pages go while the context and router they read still exist.
    delete m_router->view();
}

AppView* AppRoot::create(const PageRegistry& pages, QWidget* parent)
{
    auto authCubit = locator().get<AuthCubit>();
    authCubit->checkAuthStatus();
    return new AppView(std::move(authCubit), pages, parent);
}
