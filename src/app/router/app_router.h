#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <QString>

#include "app/navigation/navigator.h"
#include "app/navigation/page_host.h"
#include "app/router/route.h"

class AppContext;
class AuthCubit;
class QWidget;

// Re-runs the router's redirects on every state of the AuthCubit.
class AuthRefreshNotifier : public QObject {
    Q_OBJECT
public:
    AuthRefreshNotifier(AuthCubit& authCubit, QObject* parent);

signals:
    void refreshRequested();
};

// Decides which page the window shows. Every navigation runs the global redirect, then the guards
// of the matched route from the outside in; the first location given starts a new navigation, up
// to redirectLimit in a row. Shell routes show inside one PageHost (the shell), kept while the user
// moves between them; each navigation to a new location builds its page anew, in the widget it is
// shown in.
class AppRouter : public QObject, public Navigator {
    Q_OBJECT
public:
    static constexpr int redirectLimit = 5;
    static inline const QString initialLocation = QStringLiteral("/login");

    using ShellFactory = std::function<PageHost*()>;

    // Where a navigation ends: the location and its route, or no route for the not-found page.
    struct Resolution {
        QString location;
        const Route* route = nullptr;
        QString refusal; // of the first route whose guard turned a signed-in user away
    };

    AppRouter(AuthCubit& authCubit, std::vector<Route> routes, QObject* parent = nullptr);
    ~AppRouter() override;

    // Completes the set-up and opens the initial location.
    void start(AppContext& context, ShellFactory shellFactory);

    // The stack of pages the router fills.
    [[nodiscard]] QStackedWidget* view() const { return m_view; }
    [[nodiscard]] QString currentLocation() const override;
    // The page shown (inside the shell for shell routes).
    [[nodiscard]] QWidget* currentPage() const;
    [[nodiscard]] PageHost* shell() const;

    void go(const QString& location) override;
    void push(const QString& location) override;
    [[nodiscard]] bool canPop() const override { return !m_pushed.isNull(); }
    void pop() override;

    // The global redirect: nothing moves while the AuthCubit is busy; signed out goes to the
    // sign-in page, signed in leaves it for the overview.
    [[nodiscard]] static std::optional<QString> redirect(const AuthState& state, const QString& location);
    [[nodiscard]] static Resolution resolve(const QString& location, const AuthState& state,
                                            const std::vector<Route>& routes);

signals:
    void locationChanged(const QString& location);

private:
    void refresh();
    void reload(const QString& location);
    void show(const Resolution& resolution, bool onTop);
    [[nodiscard]] QWidget* buildPage(const Resolution& resolution);
    void showInShell(QWidget* page, const QString& location);
    PageHost& shellMade();
    void showOutside(QWidget* page);
    void dropShell();
    void dropPushed();

    AuthCubit& m_authCubit;
    std::vector<Route> m_routes;
    AppContext* m_context = nullptr;
    ShellFactory m_shellFactory;
    QPointer<QStackedWidget> m_view;
    QPointer<PageHost> m_shell;
    QPointer<QWidget> m_page;   // the page outside the shell, when no shell route shows
    QPointer<QWidget> m_pushed; // a page pushed on top
    QString m_location;
    QString m_pushedLocation;
};
