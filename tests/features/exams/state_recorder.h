#pragma once

#include <memory>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QObject>

// Every state a holder emits, in order; `settle()` delivers the queued change events first.
template <class Holder> class StateRecorder {
public:
    using State = std::decay_t<decltype(std::declval<Holder>().state())>;

    explicit StateRecorder(std::shared_ptr<Holder> holder) : m_holder(std::move(holder))
    {
        QObject::connect(m_holder.get(), &Holder::stateChanged, [this] { m_states.push_back(m_holder->state()); });
    }

    [[nodiscard]] Holder& holder() const { return *m_holder; }
    [[nodiscard]] const std::shared_ptr<Holder>& shared() const { return m_holder; }
    [[nodiscard]] const std::vector<State>& states() const { return m_states; }
    [[nodiscard]] const State& last() const { return m_holder->state(); }
    void clear() { m_states.clear(); }
    // Delivers the change events of the commits so far (they arrive on the next turns of the loop).
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Whether any recorded state is of the kind.
    template <class Kind> [[nodiscard]] bool saw() const
    {
        for (const State& state : m_states) {
            if (std::holds_alternative<Kind>(state))
                return true;
        }
        return false;
    }

private:
    std::shared_ptr<Holder> m_holder;
    std::vector<State> m_states;
};
