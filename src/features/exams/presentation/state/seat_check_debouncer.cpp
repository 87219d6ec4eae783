/*
 * Delays the seat check until the slot stops changing. Each schedule restarts one single-shot
 * timer over a stored copy of the latest request, and its timeout hands that copy to the check
 * callback. runNow skips the wait, and dispose only stops the timer.
 */
#include "features/exams/presentation/state/seat_check_debouncer.h"

SeatCheckDebouncer::SeatCheckDebouncer(std::function<void(const SeatCheckRequest&)> check,
                                       std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent), m_check(std::move(check))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_check(m_pending); });
}

void SeatCheckDebouncer::schedule(const SeatCheckRequest& request)
{
    // Stopping first means a request without a whole slot still cancels the check pending for an
    // earlier one.
    m_timer.stop();
    if (!request.hasSlot())
        return;
    m_pending = request;
    m_timer.start();
}

void SeatCheckDebouncer::runNow(const SeatCheckRequest& request)
{
    m_timer.stop();
    if (request.hasSlot())
        m_check(request);
}

void SeatCheckDebouncer::dispose()
{
    m_timer.stop();
}
