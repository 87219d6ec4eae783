// The start-up to the first painted frame of the sign-in page, beside an empty window's first
// frame. Without arguments, both are measured in this process (the database file already made, as
// at every start but the first). With "--once=program" or "--once=empty" the process runs one of
// them and exits after its first painted frame, for a whole-process timer such as hyperfine.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "app/startup/startup.h"
#include "core/app_config.h"
#include "core/monitoring_service.h"
#include "core/service_locator.h"

using namespace Qt::StringLiterals;

namespace {

// Ends the event loop once a widget of the window has been painted (the rest of that frame is
// painted in the same pass, before the queued quit runs).
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }

    // Runs the event loop until the first frame is painted.
    void await()
    {
        if (!m_painted)
            QApplication::exec();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget& m_window;
    bool m_painted = false;
};

void emptyWindowToFirstFrame()
{
    QWidget window;
    FirstFrame frame(window);
    window.resize(1280, 800);
    window.show();
    frame.await();
}

void programToFirstFrame()
{
    QMainWindow window;
    FirstFrame frame(window);
    if (startTovlira(window))
        std::abort();
    frame.await();
}

// What one in-process start leaves behind goes, so that the next one starts as the program does.
void forgetStart()
{
    locator().reset();
    MonitoringService::instance().resetForTests();
    AppConfig::unloadForTests();
}

void BM_EmptyWindowToFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
        emptyWindowToFirstFrame();
}

void BM_StartupToFirstFrame(benchmark::State& state)
{
    programToFirstFrame(); // the database file of every start but the first
    forgetStart();
    for (auto _ : state) {
        programToFirstFrame();
        state.PauseTiming();
        forgetStart();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_EmptyWindowToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    // The program's files go to a home of this run's own.
    QTemporaryDir home;
    const bool once = argc > 1 && std::strncmp(argv[1], "--once=", 7) == 0;
    if (!once)
        qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tovlira"_s);
    QApplication::setApplicationName(u"Tovlira"_s);
    if (once) {
        if (std::strcmp(argv[1], "--once=empty") == 0)
            emptyWindowToFirstFrame();
        else
            programToFirstFrame();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
