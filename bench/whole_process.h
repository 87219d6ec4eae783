#pragma once

// Runs a program as a whole process, its output silenced, to its exit, and reports what the
// process spent: the wall clock, and from wait4 the processor time and the peak resident memory
// of the process itself and of every thread it ran. Shared by the benchmarks that start
// programs, so that each is measured the same way.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcessEnvironment>

namespace whole_process {

struct Spent {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMemoryMb = 0;
};

inline double milliseconds(const timeval& time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

inline double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The median of the pair-by-pair ratios of two series measured turn by turn.
inline double medianRatio(const std::vector<double>& values, const std::vector<double>& floors)
{
    std::vector<double> quotients;
    for (size_t i = 0; i < values.size(); ++i)
        quotients.push_back(values[i] / floors[i]);
    return median(quotients);
}

// The system's environment as "NAME=value" entries with the given home folder.
inline std::vector<std::string> environmentWithHome(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    std::vector<std::string> entries;
    for (const QString& entry : environment.toStringList())
        entries.push_back(entry.toStdString());
    return entries;
}

inline std::vector<char*> pointers(const std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (const std::string& text : texts)
        result.push_back(const_cast<char*>(text.c_str()));
    result.push_back(nullptr);
    return result;
}

// A program that does not run to a successful exit would be measured as something else, so the
// benchmark stops.
inline Spent run(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    std::vector<char*> arguments = pointers(command);
    std::vector<char*> entries = pointers(environment);
    posix_spawn_file_actions_t silenced;
    posix_spawn_file_actions_init(&silenced);
    posix_spawn_file_actions_addopen(&silenced, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&silenced, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    const int failed = posix_spawn(&child, arguments[0], &silenced, nullptr, arguments.data(), entries.data());
    posix_spawn_file_actions_destroy(&silenced);
    int status = 0;
    rusage usage{};
    if (failed || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not run to its end\n", arguments[0]);
        std::abort();
    }
    return {double(timer.nsecsElapsed()) / 1e6, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            double(usage.ru_maxrss) / 1024};
}

} // namespace whole_process
