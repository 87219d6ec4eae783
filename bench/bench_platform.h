#pragma once

#include <QByteArray>

// Qt's offscreen platform unless the caller chose one, with a 1920x1080 screen: the plugin's own
// screen is 800x600, where the program's window would be fitted below the 1280x800 the benchmarks
// measure and its tables drawn in their narrow form. A child process inherits the choice.
inline void chooseBenchPlatform()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty() || chosen == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + TOVLIRA_BENCH_SCREEN);
}
