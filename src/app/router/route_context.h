#pragma once

#include <memory>

#include <QObject>
#include <QWidget>

#include "app/navigation/app_context.h"
#include "core/holder_scope.h"

// What a route gives its page: the window's context and the route's own state holders, made from
// the service locator on first use (routeHolder<ExamManagementCubit>()) and closed with the page.
// The router parents it to the page it built.
class RouteContext : public QObject {
    Q_OBJECT
public:
    RouteContext(AppContext& app, QString location, QWidget* pageParent = nullptr)
        : m_app(app), m_location(std::move(location)), m_pageParent(pageParent)
    {
    }

    [[nodiscard]] AppContext& app() const { return m_app; }
    [[nodiscard]] const QString& location() const { return m_location; }
    // The widget the page will be shown in: the shell's page area, or the router's own view for the
    // pages outside the shell. A page built in its place is styled once, not again at every step
    // that moves it there.
    [[nodiscard]] QWidget* pageParent() const { return m_pageParent; }

    template <class T> [[nodiscard]] std::shared_ptr<T> routeHolder() { return m_holders.get<T>(); }

private:
    AppContext& m_app;
    QString m_location;
    QWidget* m_pageParent;
    HolderScope m_holders;
};
