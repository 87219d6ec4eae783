#pragma once

#include <QObject>

// The base of every state holder: views connect to stateChanged() and read the holder's state().
class StateHolder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Releases what the holder itself subscribed to; the owner calls it when its page goes away.
    virtual void close() { m_closed = true; }
    [[nodiscard]] bool isClosed() const { return m_closed; }

signals:
    void stateChanged();

private:
    bool m_closed = false;
};

// A state holder over one state type. A state equal to the current one is dropped unless the
// holder compares its states by identity (every state then reaches the listeners).
template <class State, bool compareByIdentity = false> class Cubit : public StateHolder {
public:
    explicit Cubit(State initial) : m_state(std::move(initial)) {}

    [[nodiscard]] const State& state() const { return m_state; }

protected:
    void emitState(State next)
    {
        if (isClosed())
            return;
        if constexpr (!compareByIdentity) {
            if (next == m_state)
                return;
        }
        m_state = std::move(next);
        emit stateChanged();
    }

private:
    State m_state;
};
