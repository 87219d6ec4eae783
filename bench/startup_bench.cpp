// The whole process from its start to the first painted frame of the sign-in page, beside an
// empty window's program (startup_empty_window, built with the same settings) to its first frame.
// The two run in turns, each pair in the other order than the one before, and the ratio printed is
// the median of the pair-by-pair ratios, so that whatever else the machine does falls on both.
// "startup_bench --first-frame" is the program's side alone, for a timer such as hyperfine.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include "app/startup/startup.h"
#include "first_frame.h"

using namespace Qt::StringLiterals;

namespace {

const char* const firstFrameArgument = "--first-frame";

// The program's start as main() does it, ended after its first painted frame.
int programToFirstFrame(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tovlira"_s);
    QApplication::setApplicationName(u"Tovlira"_s);
    QMainWindow window;
    FirstFrame frame(window);
    if (const std::optional<int> exitCode = startTovlira(window))
        return *exitCode;
    frame.await();
    return 0;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The two programs, started as whole processes with a home of their own, in which the first start
// has already made the database file (as at every start but the first).
class Starts {
public:
    Starts()
    {
        m_environment.insert(u"HOME"_s, m_home.path());
        program(); // the first start makes the database file
    }

    double program() const
    {
        return millisecondsToExit(QCoreApplication::applicationFilePath(), {QString::fromLatin1(firstFrameArgument)});
    }
    [[nodiscard]] double emptyWindow() const
    {
        return millisecondsToExit(QDir(QCoreApplication::applicationDirPath()).filePath(u"startup_empty_window"_s), {});
    }

private:
    [[nodiscard]] double millisecondsToExit(const QString& path, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(path, arguments);
        if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            std::fprintf(stderr, "%s did not run to its first frame\n", qPrintable(path));
            std::abort();
        }
        return double(timer.nsecsElapsed()) / 1e6;
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

struct Medians {
    double program = 0;
    double emptyWindow = 0;
    double ratio = 0;
};

Medians& measured()
{
    static Medians medians;
    return medians;
}

void BM_StartupBesideEmptyWindow(benchmark::State& state)
{
    const Starts starts;
    std::vector<double> programTimes;
    std::vector<double> emptyTimes;
    std::vector<double> ratios;
    bool programFirst = true;
    for (auto _ : state) {
        double program = 0;
        double empty = 0;
        if (programFirst) {
            program = starts.program();
            empty = starts.emptyWindow();
        } else {
            empty = starts.emptyWindow();
            program = starts.program();
        }
        programFirst = !programFirst;
        state.SetIterationTime(program / 1000);
        programTimes.push_back(program);
        emptyTimes.push_back(empty);
        ratios.push_back(program / empty);
    }
    measured() = {median(programTimes), median(emptyTimes), median(ratios)};
    state.counters["empty window ms"] = measured().emptyWindow;
    state.counters["ratio"] = measured().ratio;
}

BENCHMARK(BM_StartupBesideEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], firstFrameArgument) == 0)
        return programToFirstFrame(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nwhole process to the first frame (medians): program %.1f ms, empty window %.1f ms, ratio %.2f\n",
                measured().program, measured().emptyWindow, measured().ratio);
    return 0;
}
