#pragma once

#include <memory>

#include <QObject>

#include "app/navigation/app_context.h"
#include "core/holder_scope.h"

// What a route gives its page: the window's context and the route's own state holders, made from
// the service locator on first use (routeHolder<ExamManagementCubit>()) and closed with the page.
// The router parents it to the page it built.
class RouteContext : public QObject {
    Q_OBJECT
public:
    RouteContext(AppContext& app, QString location) : m_app(app), m_location(std::move(location)) {}

    [[nodiscard]] AppContext& app() const { return m_app; }
    [[nodiscard]] const QString& location() const { return m_location; }

    template <class T> [[nodiscard]] std::shared_ptr<T> routeHolder() { return m_holders.get<T>(); }

private:
    AppContext& m_app;
    QString m_location;
    HolderScope m_holders;
};
