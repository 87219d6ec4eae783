#pragma once

#include <memory>

#include <QWidget>

class AppContext;
class AppRouter;
class AuthCubit;
class PageRegistry;

// The window's routed application: it holds the one AuthCubit, provides it with the router and
// the window-wide state holders to every page, and shows the router's pages, those the features
// declare in the registry.
class AppView : public QWidget {
    Q_OBJECT
public:
    AppView(std::shared_ptr<AuthCubit> authCubit, const PageRegistry& pages, QWidget* parent = nullptr);
    ~AppView() override;

    [[nodiscard]] AuthCubit& authCubit() const { return *m_authCubit; }
    [[nodiscard]] AppRouter& router() const { return *m_router; }
    [[nodiscard]] AppContext& context() const { return *m_context; }

private:
    std::shared_ptr<AuthCubit> m_authCubit;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<AppContext> m_context;
};

// The root of the window: a new AuthCubit from the service locator, its session check started,
// in an AppView made in the given parent (the window), so that its first page is built in place.
struct AppRoot {
    [[nodiscard]] static AppView* create(const PageRegistry& pages, QWidget* parent = nullptr);
};
