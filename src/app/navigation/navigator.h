#pragma once

#include <QString>

// How pages and the shell move between locations, without knowing the router behind it.
class Navigator {
public:
    virtual ~Navigator() = default;

    // The replacing navigation.
    virtual void go(const QString& location) = 0;
    // Opens a location on top of the current one; pop() returns to it.
    virtual void push(const QString& location) = 0;
    virtual void pop() = 0;
    [[nodiscard]] virtual bool canPop() const = 0;
    [[nodiscard]] virtual QString currentLocation() const = 0;
};
