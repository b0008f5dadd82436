/*
 * Starts commands one at a time as child processes and measures each one, by wall clock from just
 * before the spawn and by the kernel's resource counts taken when the child is reaped. Summarize
 * reduces the runs of one command to medians and a lowest wall time, which PrintSummaryRow lays
 * out under PrintSummaryHeading's columns. ReadTimingOptions parses the options the timing tools
 * share. PinToProcessor narrows this process's affinity, which later children inherit, so it must
 * be called before the runs it should cover. A failure to parse, pin, start or finish ends the
 * program instead of returning.
 */
#include "FreshProcess.h"

#include "Median.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

extern char** environ;

namespace bench {

ProcessRun RunFreshProcess(const std::vector<std::string>& arguments)
{
    // The pointers point into the strings of `arguments`, which outlives the spawn; the const_cast
    // only fits posix_spawnp's char* parameter, and the list must end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes to /dev/null, so what it prints neither costs terminal time
    // nor mixes into the table; its standard error still shows.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn, so process creation counts in the wall time.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // A program named without a folder is looked for on the PATH.
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    // Blocks until this one child ends; `usage` then holds that child's counts alone.
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s failed\n", argv[0], arguments.back().c_str());
        std::exit(1);
    }
    // Seconds and microseconds are summed separately: user 1.6 s and system 0.7 s give 1 s plus
    // 1,300,000 µs, which chrono adds up to 2.3 s.
    const auto processor = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                           + std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            std::chrono::duration<double, std::milli>(processor).count(), usage.ru_minflt, usage.ru_maxrss};
}

RunSummary Summarize(const std::vector<ProcessRun>& runs)
{
    std::vector<double> times;
    std::vector<double> processorTimes;
    std::vector<long> faults;
    std::vector<long> peaks;
    for (const ProcessRun& run : runs) {
        times.push_back(run.milliseconds);
        processorTimes.push_back(run.processorMilliseconds);
        faults.push_back(run.minorFaults);
        peaks.push_back(run.peakKiB);
    }
    // The lowest time dereferences min_element, so `runs` must hold at least one run;
    // ReadTimingOptions refuses a --runs below 1.
    return {Median(times), *std::min_element(times.begin(), times.end()), Median(processorTimes), Median(faults),
            Median(peaks)};
}

void PinToProcessor(int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    // Pid 0 means the calling thread, and processes spawned after this inherit its mask.
    if (sched_setaffinity(0, sizeof set, &set) != 0) {
        std::fprintf(stderr, "cannot pin to processor %d\n", cpu);
        std::exit(1);
    }
}

void PrintSummaryHeading()
{
    std::printf("%-28s %10s %10s %10s %14s %12s\n", "", "median ms", "lowest ms", "cpu ms", "minor faults",
                "peak KiB");
}

void PrintSummaryRow(const char* name, const RunSummary& summary)
{
    std::printf("%-28s %10.1f %10.1f %10.1f %14ld %12ld\n", name, summary.medianMilliseconds,
                summary.lowestMilliseconds, summary.medianProcessorMilliseconds, summary.medianFaults,
                summary.medianPeakKiB);
}

TimingOptions ReadTimingOptions(int argc, char** argv, int runs, std::string_view extraName, std::string extra,
                                const char* usage)
{
    TimingOptions options{runs, -1, std::move(extra), {}};
    bool fileGiven = false;
    bool understood = true;
    for (int i = 1; i < argc && understood; ++i) {
        const std::string_view argument = argv[i];
        // An option takes the next argument as its value only when one follows; atoi reads a
        // non-number as 0, so "--runs x" is refused below while "--cpu x" means processor 0.
        const bool hasValue = i + 1 < argc;
        if (argument == "--runs" && hasValue)
            options.runs = std::atoi(argv[++i]);
        else if (argument == "--cpu" && hasValue)
            options.cpu = std::atoi(argv[++i]);
        else if (argument == extraName && hasValue)
            options.extra = argv[++i];
        else if (!fileGiven && !argument.starts_with("--")) {
            options.file = argument;
            fileGiven = true;
        } else
            understood = false;
    }
    // A stray or repeated argument, no file or too few runs all end the program with status 2.
    if (!understood || !fileGiven || options.runs < 1) {
        std::fprintf(stderr, "usage: %s\n", usage);
        std::exit(2);
    }
    return options;
}

} // namespace bench
