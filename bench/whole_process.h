#pragma once

// Runs a program as a whole process, its output silenced, to its exit, and reports what the
// process spent: the wall clock, from wait4 the processor time of the process itself and of every
// thread it ran, and the peak resident memory of its own image. Shared by the benchmarks that
// start programs, so that each is measured the same way.
//
// The peak is the kernel's high-water mark of the program's address space (VmHWM), read while the
// process stops at its exit. wait4's maxrss is not the program's own: the kernel keeps in it the
// peak of the address space the child was made from, which is the starting process's, so a child
// of a benchmark that holds 80 MB reads 80 MB at least.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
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

// The high-water mark of a process's resident memory, in MB.
inline double residentPeakMb(pid_t process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

// Follows a child, stopped at its start by the trace it asked for, to its end: at the stop before
// its exit, while its memory is still there, reads its peak; every signal it gets on the way is
// passed on.
inline bool awaitEnd(pid_t child, int& status, rusage& usage, double& peakMb)
{
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status) || WSTOPSIG(status) != SIGTRAP)
        return false;
    if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL) != 0)
        return false;
    ptrace(PTRACE_CONT, child, nullptr, 0);
    while (wait4(child, &status, 0, &usage) == child) {
        if (!WIFSTOPPED(status))
            return true;
        int passedOn = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            peakMb = residentPeakMb(child);
        else if (status >> 16 == 0)
            passedOn = WSTOPSIG(status);
        ptrace(PTRACE_CONT, child, nullptr, passedOn);
    }
    return false;
}

// Starts the program traced from its first instruction: the child asks for the trace before its
// exec, which stops it there, so no start, however short, ends before the parent follows it. The
// child only makes system calls on what the parent prepared.
inline pid_t startTraced(char* const* arguments, char* const* environment)
{
    const int silenced = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (silenced < 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(silenced, STDOUT_FILENO);
        dup2(silenced, STDERR_FILENO);
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0)
            execve(arguments[0], arguments, environment);
        _exit(127);
    }
    close(silenced);
    return child;
}

// A program that does not run to a successful exit would be measured as something else, so the
// benchmark stops.
inline Spent run(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    std::vector<char*> arguments = pointers(command);
    std::vector<char*> entries = pointers(environment);
    QElapsedTimer timer;
    timer.start();
    const pid_t child = startTraced(arguments.data(), entries.data());
    int status = 0;
    rusage usage{};
    double peakMb = 0;
    if (child < 0 || !awaitEnd(child, status, usage, peakMb) || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        peakMb == 0) {
        std::fprintf(stderr, "%s did not run to its end\n", arguments[0]);
        std::abort();
    }
    return {double(timer.nsecsElapsed()) / 1e6, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), peakMb};
}

} // namespace whole_process
