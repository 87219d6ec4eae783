#pragma once

// Times the program's side of an operation and its floor in turns within one loop, so that
// whatever the machine does meanwhile falls on both alike, and prints their ratios at the end.
// The time is the thread's processor time: on a busy machine the wall clock also counts the
// moments another process ran (time spent waiting for the disk is not counted either way).

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// One side of a comparison: the timed operation and what (untimed) takes back its writes.
struct Side {
    std::string name;
    std::function<void()> operation;
    std::function<void()> undo = [] {};
};

// Mean microseconds of each measured side, for the summary.
inline std::map<std::string, double>& meanMicros()
{
    static std::map<std::string, double> means;
    return means;
}

inline double threadMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// Each iteration starts with the next side, so that none always runs first on a warm cache.
inline void interleaved(benchmark::State& state, const std::vector<Side>& sides)
{
    std::vector<double> totals(sides.size(), 0.0);
    size_t turn = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < sides.size(); ++i) {
            const size_t at = (turn + i) % sides.size();
            const double begin = threadMicros();
            sides[at].operation();
            totals[at] += threadMicros() - begin;
            sides[at].undo();
        }
        ++turn;
    }
    for (size_t i = 0; i < sides.size(); ++i) {
        meanMicros()[sides[i].name] = totals[i] / double(state.iterations());
        state.counters[sides[i].name + " us"] = meanMicros()[sides[i].name];
    }
}

struct Ratio {
    const char* name;
    const char* floor;
};

inline void printRatios(const std::vector<Ratio>& ratios)
{
    std::printf("\n%-28s %12s %12s %8s\n", "operation", "time (us)", "floor (us)", "ratio");
    for (const Ratio& ratio : ratios) {
        const double time = meanMicros()[ratio.name];
        const double floor = meanMicros()[ratio.floor];
        std::printf("%-28s %12.1f %12.1f %8.2f\n", ratio.name, time, floor, floor > 0 ? time / floor : 0.0);
    }
}
