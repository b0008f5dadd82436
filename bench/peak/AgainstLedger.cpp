// Times one year's income and expenditure from a fresh process against ledger, and hledger where
// it is installed, on the same book written as a journal.
//
//   qb_against_ledger [--runs N] [--cpu K] [--year YYYY] FILE
//
// Writes FILE's transactions as a ledger journal beside it (FILE.journal), then runs
// `qb_income_year FILE YEAR`, `ledger -f JOURNAL -p YEAR balance ^Income ^Expenses` and the same
// with hledger one after the other, N times each (11 by default), after one unmeasured run of each.
// Prints their medians (time, processor time, page faults, peak memory), then how many times the
// peers' median processor time is ours (the goal: ledger 20 times, hledger 200 times).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FreshProcess.h"

namespace {

namespace fs = std::filesystem;

bench::TimingOptions readOptions(int argc, char** argv)
{
    return bench::ReadTimingOptions(argc, argv, 11, "--year", "2024",
                                    "qb_against_ledger [--runs N] [--cpu K] [--year YYYY] FILE");
}

bool installed(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

struct Peer {
    std::string name;
    std::vector<std::string> command;
    double goal;
    std::vector<bench::ProcessRun> runs;
};

} // namespace

int main(int argc, char** argv)
{
    const bench::TimingOptions options = readOptions(argc, argv);
    if (options.cpu >= 0)
        bench::PinToProcessor(options.cpu);
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string loader = (folder / "qb_income_year").string();
    const std::string journal = options.file + ".journal";
    bench::RunFreshProcess({loader, "journal", options.file, journal});

    const std::vector<std::string> ours{loader, options.file, options.extra};
    std::vector<Peer> peers;
    for (const auto& [program, goal] : {std::pair{"ledger", 20.0}, std::pair{"hledger", 200.0}}) {
        if (installed(program))
            peers.push_back({program, {program, "-f", journal, "-p", options.extra, "balance", "^Income", "^Expenses"}, goal, {}});
        else
            std::printf("%s is not installed: not measured\n", program);
    }
    std::vector<bench::ProcessRun> ourRuns;
    bench::RunFreshProcess(ours);
    for (Peer& peer : peers)
        bench::RunFreshProcess(peer.command);
    for (int i = 0; i < options.runs; ++i) {
        ourRuns.push_back(bench::RunFreshProcess(ours));
        for (Peer& peer : peers)
            peer.runs.push_back(bench::RunFreshProcess(peer.command));
    }

    std::printf("%d fresh processes each, alternating: %s, the year %s\n", options.runs, options.file.c_str(),
                options.extra.c_str());
    bench::PrintSummaryHeading();
    const bench::RunSummary ourSummary = bench::Summarize(ourRuns);
    bench::PrintSummaryRow("qb_income_year", ourSummary);
    for (const Peer& peer : peers)
        bench::PrintSummaryRow(peer.name.c_str(), bench::Summarize(peer.runs));
    for (const Peer& peer : peers) {
        const bench::RunSummary summary = bench::Summarize(peer.runs);
        std::printf("%s / ours, medians: %.1f (processor time %.1f; goal %.0f)\n", peer.name.c_str(),
                    summary.medianMilliseconds / ourSummary.medianMilliseconds,
                    summary.medianProcessorMilliseconds / ourSummary.medianProcessorMilliseconds, peer.goal);
    }
    return 0;
}
