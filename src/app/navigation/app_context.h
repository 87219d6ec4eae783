#pragma once

#include <memory>

#include "core/holder_scope.h"

class AuthCubit;
class Navigator;

// What the window gives every page and dialog: the one AuthCubit, the navigator, and the window-wide
// state holders (the colleges, users and halls holders), each made from the service locator the
// first time a page reads it and kept until the window closes: windowHolder<UsersCubit>().
class AppContext {
public:
    AppContext(AuthCubit& authCubit, Navigator& navigator) : m_authCubit(authCubit), m_navigator(navigator) {}

    [[nodiscard]] AuthCubit& authCubit() const { return m_authCubit; }
    [[nodiscard]] Navigator& navigator() const { return m_navigator; }

    template <class T> [[nodiscard]] std::shared_ptr<T> windowHolder() { return m_windowHolders.get<T>(); }

private:
    AuthCubit& m_authCubit;
    Navigator& m_navigator;
    HolderScope m_windowHolders;
};
