// Times opening a data file in a fresh process against the least such a process can cost.
//
//   qb_cold_open [--runs N] [--cpu K] [--loader PATH] FILE
//
// Runs `qb_load_once FILE` (a fresh process that loads the book) and `qb_load_once read FILE` (a
// fresh process that only reads the file through one small buffer: process start plus the kernel's
// copy) one after the other, N times each (21 by default), after one unmeasured run of each so the
// file is in the page cache. Prints, for each, the median and lowest wall time, the median processor
// time (user and system: on a busy machine it moves less than the wall time), the median minor page
// faults and peak resident memory, then the ratio of the medians. --cpu pins both to one
// processor, which steadies the figures on a busy machine; --loader names another qb_load_once
// (a build of older code, to compare).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FreshProcess.h"

namespace {

bench::TimingOptions readOptions(int argc, char** argv)
{
    const std::string loader =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qb_load_once").string();
    return bench::ReadTimingOptions(argc, argv, 21, "--loader", loader,
                                    "qb_cold_open [--runs N] [--cpu K] [--loader PATH] FILE");
}

} // namespace

int main(int argc, char** argv)
{
    const bench::TimingOptions options = readOptions(argc, argv);
    if (options.cpu >= 0)
        bench::PinToProcessor(options.cpu);
    const std::vector<std::string> load{options.extra, options.file};
    const std::vector<std::string> bound{options.extra, "read", options.file};
    bench::RunFreshProcess(load);
    bench::RunFreshProcess(bound);
    std::vector<bench::ProcessRun> loads;
    std::vector<bench::ProcessRun> bounds;
    for (int i = 0; i < options.runs; ++i) {
        loads.push_back(bench::RunFreshProcess(load));
        bounds.push_back(bench::RunFreshProcess(bound));
    }
    const bench::RunSummary loadSummary = bench::Summarize(loads);
    const bench::RunSummary boundSummary = bench::Summarize(bounds);
    std::printf("%d fresh processes each, alternating: %s\n", options.runs, options.file.c_str());
    bench::PrintSummaryHeading();
    bench::PrintSummaryRow("load (qb_load_once FILE)", loadSummary);
    bench::PrintSummaryRow("bound (qb_load_once read)", boundSummary);
    std::printf("load / bound, medians: %.2f (processor time %.2f)\n",
                loadSummary.medianMilliseconds / boundSummary.medianMilliseconds,
                loadSummary.medianProcessorMilliseconds / boundSummary.medianProcessorMilliseconds);
    return 0;
}
