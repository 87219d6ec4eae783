#pragma once

#include <memory>

#include "core/holder_scope.h"

class AppRouter;
class AuthCubit;

// What the window gives every page and dialog: the one AuthCubit, the router, and the window-wide
// state holders (the colleges, users and halls holders), each made from the service locator the
// first time a page reads it and kept until the window closes: windowHolder<UsersCubit>().
class AppContext {
public:
    AppContext(AuthCubit& authCubit, AppRouter& router) : m_authCubit(authCubit), m_router(router) {}

    [[nodiscard]] AuthCubit& authCubit() const { return m_authCubit; }
    [[nodiscard]] AppRouter& router() const { return m_router; }

    template <class T> [[nodiscard]] std::shared_ptr<T> windowHolder() { return m_windowHolders.get<T>(); }

private:
    AuthCubit& m_authCubit;
    AppRouter& m_router;
    HolderScope m_windowHolders;
};
