#pragma once

#include <exception>
#include <functional>
#include <memory>

#include <QObject>

class QThread;

// How far a piece of work has got, from 0 to 1; called on the thread that does the work.
using ProgressReport = std::function<void(double share)>;

// The part of a whole piece of work that runs from `from` to `to` of it.
[[nodiscard]] ProgressReport progressPart(const ProgressReport& whole, double from, double to);

// Work that takes more than a moment (a backup, a restore of a large file), one piece at a time on
// a thread of its own, so the window keeps painting meanwhile. Its progress and its end come back
// to the thread that owns this object through its event loop, in the order the work gave them;
// once this object is gone they are dropped. Destroying it waits for the work to end.
class BackgroundWork : public QObject {
    Q_OBJECT
public:
    explicit BackgroundWork(QObject* parent = nullptr);
    ~BackgroundWork() override;

    // From start() until onDone has been called.
    [[nodiscard]] bool isRunning() const { return m_running; }
    // Runs the work there. onProgress gets each whole percent it reaches; onDone gets the error it
    // ended with, none when it ended well. One piece at a time: std::logic_error while one runs.
    void start(std::function<void(const ProgressReport&)> work, std::function<void(double share)> onProgress,
               std::function<void(std::exception_ptr failure)> onDone);

private:
    std::unique_ptr<QThread> m_thread;
    bool m_running = false;
};
