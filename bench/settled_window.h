#pragma once

// Runs a piece of work through the event loop to the settled window, as the user waits for it: the
// first frame painted with the widget that `painted` names (asked at each paint, so it may be a
// page the work makes), then the event loop about to wait with nothing posted left, so what the
// page posts after that frame (zero timers, queued calls) is counted. Shared by the benchmarks
// that time a page, so each stops at the same moment.

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QString>
#include <QTimer>
#include <QWidget>

#include "first_frame.h"

inline void runToSettledWindow(std::function<const QWidget*()> painted, const std::function<void()>& work,
                               const QString& what)
{
    FirstFrame frame(std::move(painted));
    // Work that paints nothing would leave the loop waiting for good.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [what] {
        std::fprintf(stderr, "nothing painted after %s\n", qPrintable(what));
        std::abort();
    });
    watchdog.start(10'000);
    work();
    frame.awaitSettled();
}

// The same for work that may leave the screen as it was, a refresh of a list that did not change:
// what it posts, its paint included, runs until the event loop is idle.
inline void runToIdleWindow(const std::function<void()>& work)
{
    work();
    FirstFrame::settleWithoutAFrame();
}

// The same for work that repaints a widget already shown.
inline void runToSettledWindow(const QWidget& painted, const std::function<void()>& work, const QString& what)
{
    runToSettledWindow([&painted] { return &painted; }, work, what);
}
