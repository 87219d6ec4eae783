/*
 * Runs one function at a time on a fresh QThread and posts its progress and its end back to this
 * object's thread as queued calls. Progress is reduced to whole percents and sent only when the
 * percent changes; the end carries any exception the work threw. m_running stays true until the
 * queued end runs, and the thread is joined before the next start and on destruction.
 */
#include "core/background_work.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QThread>

ProgressReport progressPart(const ProgressReport& whole, double from, double to)
{
    return [whole, from, to](double share) {
        // A null whole makes the part do nothing. For example, from 0.2 to 0.6, a share of 0.5
        // reports 0.4.
        if (whole)
            whole(from + share * (to - from));
    };
}

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork()
{
    if (m_thread)
        m_thread->wait();
}

void BackgroundWork::start(std::function<void(const ProgressReport&)> work, std::function<void(double)> onProgress,
                           std::function<void(std::exception_ptr)> onDone)
{
    if (m_running)
        throw std::logic_error("a piece of background work is running already");
    // The last piece has ended: its end has been delivered.
    if (m_thread)
        m_thread->wait();
    m_running = true;
    m_thread.reset(QThread::create(
        [this, work = std::move(work), onProgress = std::move(onProgress), onDone = std::move(onDone)]() mutable {
            int shownPercent = -1;
            const ProgressReport report = [this, &shownPercent, &onProgress](double share) {
                // The share is clamped and floored, so 0.999 reports 99 and 1.2 reports 100.
                // shownPercent is local to this run, so repeats are filtered per piece of work.
                const int percent = static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * 100));
                if (percent == shownPercent || !onProgress)
                    return;
                shownPercent = percent;
                QMetaObject::invokeMethod(
                    this, [onProgress, percent] { onProgress(percent / 100.0); }, Qt::QueuedConnection);
            };
            std::exception_ptr failure;
            try {
                work(report);
            } catch (...) {
                failure = std::current_exception();
            }
            QMetaObject::invokeMethod(
                this,
                [this, onDone = std::move(onDone), failure] {
                    // Cleared on the owner's thread just before onDone, so onDone may call start
                    // again; start then waits for the finishing thread.
                    m_running = false;
                    onDone(failure);
                },
                Qt::QueuedConnection);
        }));
    m_thread->start();
}
