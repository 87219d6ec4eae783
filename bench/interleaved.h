#pragma once

// Times the program's side of an operation and its floor in turns within one loop, so that
// whatever the machine does meanwhile falls on both alike, and prints their ratios at the end.
// Each turn's time of every side is kept, over all repetitions: a ratio is the median of the
// ratios of the pairs measured in the same turn, so one slow moment of the machine moves it little.
// The time is the thread's processor time unless a benchmark asks for the wall clock (a write
// that waits for its commit); on a busy machine the wall clock also counts the moments another
// process ran. Each turn's wall clock is kept too, for what a user waits on.

#include <algorithm>
#include <chrono>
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

enum class Clock { Thread, Wall };

// Mean microseconds of each measured side in its last repetition.
inline std::map<std::string, double>& meanMicros()
{
    static std::map<std::string, double> means;
    return means;
}

using Turns = std::map<std::string, std::vector<double>>;

// Microseconds of each turn of each side, every repetition after the one before.
inline Turns& turnMicros()
{
    static Turns turns;
    return turns;
}

// The same turns on the wall clock.
inline Turns& wallTurnMicros()
{
    static Turns turns;
    return turns;
}

inline double threadMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

inline double wallMicros()
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Each iteration starts with the next side, so that none always runs first on a warm cache.
inline void interleaved(benchmark::State& state, const std::vector<Side>& sides, Clock clock = Clock::Thread)
{
    const auto now = clock == Clock::Wall ? &wallMicros : &threadMicros;
    std::vector<double> totals(sides.size(), 0.0);
    size_t turn = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < sides.size(); ++i) {
            const size_t at = (turn + i) % sides.size();
            const double wallBegin = wallMicros();
            const double begin = now();
            sides[at].operation();
            const double spent = now() - begin;
            wallTurnMicros()[sides[at].name].push_back(wallMicros() - wallBegin);
            totals[at] += spent;
            turnMicros()[sides[at].name].push_back(spent);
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

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2.0;
}

// The median time of each side and the median of the pair-by-pair ratios, over every repetition;
// each row names both sides, so a side measured against two floors reads as two rows.
inline void printRatios(const std::vector<Ratio>& ratios, Turns& turns = turnMicros())
{
    std::printf("\n%-34s %-36s %12s %12s %8s %6s\n", "operation", "beside", "median (us)", "floor (us)", "ratio",
                "pairs");
    for (const Ratio& ratio : ratios) {
        const std::vector<double>& times = turns[ratio.name];
        const std::vector<double>& floors = turns[ratio.floor];
        const size_t pairs = std::min(times.size(), floors.size());
        if (pairs == 0)
            continue; // not run (left out by a filter)
        std::vector<double> quotients;
        quotients.reserve(pairs);
        for (size_t i = 0; i < pairs; ++i) {
            if (floors[i] > 0)
                quotients.push_back(times[i] / floors[i]);
        }
        std::printf("%-34s %-36s %12.1f %12.1f %8.2f %6zu\n", ratio.name, ratio.floor, median(times), median(floors),
                    median(quotients), pairs);
    }
}

// One frame of a 60 Hz screen.
inline constexpr double frameMicros = 1e6 / 60;

// How far each page stands from its bound, twice its floor's median time plus one frame: the
// ratio's side is the page, its floor the bare statements it sends.
inline void printBounds(const std::vector<Ratio>& pages, Turns& turns = turnMicros())
{
    std::printf("\n%-34s %12s %12s %12s\n", "page", "floor (us)", "page (us)", "bound (us)");
    for (const Ratio& page : pages) {
        const std::vector<double>& pageTimes = turns[page.name];
        if (pageTimes.empty())
            continue; // not run (left out by a filter)
        const double floor = median(turns[page.floor]);
        const double painted = median(pageTimes);
        const double bound = 2 * floor + frameMicros;
        std::printf("%-34s %12.1f %12.1f %12.1f %s\n", page.name, floor, painted, bound,
                    painted <= bound ? "within" : "OVER");
    }
}

// The ratios, and the bounds of pages beside their floors, of pages timed to the settled window, in
// the thread's processor time and on the wall clock, which also counts what the window waited for.
inline void printOnBothClocks(const std::vector<Ratio>& ratios, const std::vector<Ratio>& pagesBesideFloors)
{
    std::printf("\nthread processor time:");
    printRatios(ratios);
    printBounds(pagesBesideFloors);
    std::printf("\nwall clock:");
    printRatios(ratios, wallTurnMicros());
    printBounds(pagesBesideFloors, wallTurnMicros());
}

inline void printOnBothClocks(const std::vector<Ratio>& pagesBesideFloors)
{
    printOnBothClocks(pagesBesideFloors, pagesBesideFloors);
}
