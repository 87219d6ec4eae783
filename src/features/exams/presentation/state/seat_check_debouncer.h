#pragma once

#include <chrono>
#include <functional>

#include <QObject>
#include <QTimer>

#include "features/exams/presentation/state/seat_check_request.h"

// Runs the booking form's seat check once the slot has stopped changing for a while. At most one
// check is pending: every schedule or runNow replaces the one before.
class SeatCheckDebouncer : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultDelay{600};

    explicit SeatCheckDebouncer(std::function<void(const SeatCheckRequest&)> check,
                                std::chrono::milliseconds delay = defaultDelay, QObject* parent = nullptr);

    // Checks the request after the delay when its slot is whole; otherwise only cancels.
    void schedule(const SeatCheckRequest& request);
    // Checks at once when the slot is whole; cancels a pending check in any case.
    void runNow(const SeatCheckRequest& request);
    void dispose();

    [[nodiscard]] bool isPending() const { return m_timer.isActive(); }

private:
    std::function<void(const SeatCheckRequest&)> m_check;
    QTimer m_timer;
    SeatCheckRequest m_pending;
};
