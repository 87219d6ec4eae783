// The whole process from its start to the first painted frame of the sign-in page, beside two
// programs built with the same settings to their first frames: an empty window
// (startup_empty_window) and a window showing one Arabic sentence in the program's text font
// (startup_text_window). The three run in turns, each turn in another order, in wall-clock and in
// processor time (the process's own and its threads'); the ratios printed are the medians of the
// turn-by-turn ratios, so that whatever else the machine does falls on all alike.
// startup_program is the program's side alone, for a timer such as hyperfine.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "whole_process.h"

using namespace Qt::StringLiterals;

namespace {

using whole_process::Spent;

// The three programs, started as whole processes with a home of their own, in which the first
// start has already made the database file (as at every start but the first).
class Starts {
public:
    enum Program { Tovlira, EmptyWindow, TextWindow, programCount };

    Starts()
    {
        const QString folder = QCoreApplication::applicationDirPath();
        m_commands[Tovlira] = {QDir(folder).filePath(u"startup_program"_s).toStdString()};
        m_commands[EmptyWindow] = {QDir(folder).filePath(u"startup_empty_window"_s).toStdString()};
        m_commands[TextWindow] = {QDir(folder).filePath(u"startup_text_window"_s).toStdString()};
        m_environment = whole_process::environmentWithHome(m_home.path());
        (void)run(Tovlira); // the first start makes the database file
    }

    [[nodiscard]] Spent run(Program program) const { return whole_process::run(m_commands[program], m_environment); }

private:
    QTemporaryDir m_home;
    std::array<std::vector<std::string>, programCount> m_commands;
    std::vector<std::string> m_environment;
};

// Each program's times and the program's pair-by-pair ratios to each window, turn by turn.
struct Measured {
    std::array<std::vector<double>, Starts::programCount> wall;
    std::array<std::vector<double>, Starts::programCount> cpu;

    void add(const std::array<Spent, Starts::programCount>& turn)
    {
        for (size_t program = 0; program < turn.size(); ++program) {
            wall[program].push_back(turn[program].wallMs);
            cpu[program].push_back(turn[program].cpuMs);
        }
    }
    [[nodiscard]] static double ratio(const std::vector<double>& times, const std::vector<double>& floors)
    {
        return whole_process::medianRatio(times, floors);
    }
    void print() const
    {
        std::printf("\nwhole process to the first frame, medians of %zu turns:\n", wall[0].size());
        std::printf("%-14s %10s %10s %14s %14s\n", "", "wall (ms)", "cpu (ms)", "wall ratio", "cpu ratio");
        const char* const names[] = {"program", "empty window", "text window"};
        for (size_t program = 0; program < wall.size(); ++program) {
            std::printf("%-14s %10.1f %10.1f %14.2f %14.2f\n", names[program], whole_process::median(wall[program]),
                        whole_process::median(cpu[program]), ratio(wall[Starts::Tovlira], wall[program]),
                        ratio(cpu[Starts::Tovlira], cpu[program]));
        }
    }
};

Measured& measured()
{
    static Measured times;
    return times;
}

// Each turn starts all three programs, each turn in the order after the one before, so that none
// always starts first.
void BM_StartupBesideWindows(benchmark::State& state)
{
    const Starts starts;
    size_t first = 0;
    for (auto _ : state) {
        std::array<Spent, Starts::programCount> turn;
        for (size_t i = 0; i < turn.size(); ++i) {
            const size_t program = (first + i) % turn.size();
            turn[program] = starts.run(Starts::Program(program));
        }
        first = (first + 1) % turn.size();
        state.SetIterationTime(turn[Starts::Tovlira].wallMs / 1000);
        measured().add(turn);
    }
    state.counters["text window wall ratio"] =
        Measured::ratio(measured().wall[Starts::Tovlira], measured().wall[Starts::TextWindow]);
}

BENCHMARK(BM_StartupBesideWindows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    measured().print();
    return 0;
}
