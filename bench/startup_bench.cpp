// The whole process from its start to the first painted frame of the sign-in page, and to its
// settled window (after that frame, the event loop about to wait with nothing posted left), beside
// two programs built with the same settings to the same two moments: an empty window
// (startup_empty_window) and a window showing one Arabic sentence in the program's text font
// (startup_text_window). The six starts run in turns, each turn in another order, in wall-clock
// and in processor time (the process's own and its threads'); the ratios printed are the medians
// of the turn-by-turn ratios of the same moment, so that whatever else the machine does falls on
// all alike. startup_program (with --settled for the settled window) is the program's side alone,
// for a timer such as hyperfine.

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

// The three programs, each ended at its first frame or once settled, started as whole processes
// with a home of their own, in which the first start has already made the database file (as at
// every start but the first).
class Starts {
public:
    enum Program {
        Tovlira,
        EmptyWindow,
        TextWindow,
        SettledTovlira,
        SettledEmptyWindow,
        SettledTextWindow,
        programCount
    };
    static constexpr size_t programsAtAMoment = 3;

    Starts()
    {
        const QString folder = QCoreApplication::applicationDirPath();
        const char* const files[] = {"startup_program", "startup_empty_window", "startup_text_window"};
        for (size_t program = 0; program < programsAtAMoment; ++program) {
            const std::string file = QDir(folder).filePath(QString::fromLatin1(files[program])).toStdString();
            m_commands[program] = {file};
            m_commands[program + programsAtAMoment] = {file, "--settled"};
        }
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
        print("the first frame", Starts::Tovlira);
        print("the settled window", Starts::SettledTovlira);
    }
    // The program's ratio to each program ended at the same moment.
    void print(const char* moment, size_t tovlira) const
    {
        std::printf("\nwhole process to %s, medians of %zu turns:\n", moment, wall[tovlira].size());
        std::printf("%-14s %10s %10s %14s %14s\n", "", "wall (ms)", "cpu (ms)", "wall ratio", "cpu ratio");
        const char* const names[] = {"program", "empty window", "text window"};
        for (size_t at = 0; at < Starts::programsAtAMoment; ++at) {
            const size_t program = tovlira + at;
            std::printf("%-14s %10.1f %10.1f %14.2f %14.2f\n", names[at], whole_process::median(wall[program]),
                        whole_process::median(cpu[program]), ratio(wall[tovlira], wall[program]),
                        ratio(cpu[tovlira], cpu[program]));
        }
    }
};

Measured& measured()
{
    static Measured times;
    return times;
}

// Each turn starts all six, each turn in the order after the one before, so that none always
// starts first.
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
    state.counters["settled text window wall ratio"] =
        Measured::ratio(measured().wall[Starts::SettledTovlira], measured().wall[Starts::SettledTextWindow]);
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
