#pragma once

#include <functional>
#include <utility>

// A live subscription to a stream of values, as a domain layer hands it out: it stops when
// cancelled or destroyed. Move-only; cancelling twice is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    ~Subscription() { cancel(); }
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    [[nodiscard]] bool isActive() const { return static_cast<bool>(m_cancel); }
    void cancel()
    {
        if (auto stop = std::exchange(m_cancel, {}))
            stop();
    }

private:
    std::function<void()> m_cancel;
};
