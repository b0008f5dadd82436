#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

// What one fresh process cost, as the kernel counted it when it ended.
struct ProcessRun {
    double milliseconds = 0;
    double processorMilliseconds = 0; // user and system
    long minorFaults = 0;
    long peakKiB = 0;
};

// Runs `arguments` (the program first: a path, or a name looked for on the PATH) as a fresh process
// with its output dropped; ends this program when it cannot start or does not end well.
ProcessRun RunFreshProcess(const std::vector<std::string>& arguments);

// The medians of runs of one command (the lowest wall time too).
struct RunSummary {
    double medianMilliseconds = 0;
    double lowestMilliseconds = 0;
    double medianProcessorMilliseconds = 0;
    long medianFaults = 0;
    long medianPeakKiB = 0;
};

RunSummary Summarize(const std::vector<ProcessRun>& runs);

// Pins this process, and the processes it starts from now on, to processor `cpu`; ends the program
// when it cannot.
void PinToProcessor(int cpu);

// What a timing tool is told: --runs N, --cpu K (pin to processor K; -1 pins nothing), one option
// of its own with a value (`extraName`, such as "--year", `extra` when not given) and the file; anything else ends the
// program with `usage`.
struct TimingOptions {
    int runs = 0;
    int cpu = -1;
    std::string extra;
    std::string file;
};

TimingOptions ReadTimingOptions(int argc, char** argv, int runs, std::string_view extraName, std::string extra,
                                const char* usage);

// The heading of PrintSummaryRow's table, then one row of it.
void PrintSummaryHeading();
void PrintSummaryRow(const char* name, const RunSummary& summary);

} // namespace bench
