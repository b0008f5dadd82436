/*
 * Writes a synthetic audit file of FullBookTransactions rows into a temporary folder, opens a
 * viewer over scripted services, and times loading that file, saving it under another name, and
 * exporting it. Each benchmark builds its own set-up, so writing the file and showing the window
 * happen before the timed loop, and the destructor removes the folder afterwards.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "datapeek/ExportForm.h"
#include "datapeek/ViewerWindow.h"
#include "platform/ScriptedServices.h"
#include "runtime/TextFile.h"

namespace {

// The number of transaction rows WriteFullAudit writes.
constexpr int FullBookTransactions = 32766;

// A system audit of a full book as the viewer gets it: the settings, title and marker, then one
// row of fifteen cells per transaction and the seven lines around them.
std::filesystem::path WriteFullAudit(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / "QB.TXT";
    runtime::TextWriter out(path);
    // Nine leading lines, the last two of them empty, come before the column heading.
    for (const char* line : {"ARIAL", "8", "000720", "000720", "000020", "Quillbook 2000-32 System Audit Report   : Bench Trading Ltd     05/Mar/2026 10:15:00",
                             "*** REPORT STARTS ***", "", ""})
        out.writeLine(line);
    // The heading and the dashed line below it each have fifteen tab-separated cells, the same as
    // every transaction row.
    out.writeLine("Number \tDate       \tBank    \tType  \tVAT  \tDescription           \t     Amount\t        VAT\tCat   \tCust  \tRef     \tChq     \tRec   \t      Total\tFlag ");
    out.writeLine("-------\t-----------\t--------\t------\t-----\t----------------------\t-----------\t-----------\t------\t------\t--------\t--------\t------\t-----------\t-----");
    for (int n = 1; n <= FullBookTransactions; ++n)
        out.writeLine(std::to_string(n) + "\t05/Mar/2026\tBANK1   \tP     \tS    \tOffice supplies bought\t     123.45\t      21.60\tSUPPLY\tACME  \t" +
                      std::to_string(100000 + n) + "\t        \tR     \t     145.05\t     ");
    out.writeLine(" ");
    out.writeLine("*** End Of\t Report ***");
    // The writer is closed before the path is returned, so the file is complete when the viewer
    // reads it.
    out.close();
    return path;
}

struct ViewerBenchSetUp {
    ViewerBenchSetUp()
    {
        // The viewer member has already been constructed by this point, so the fonts, the command
        // line and the file are in place only from Show onward.
        services.setScreenFonts({"Arial"});
        services.setCommandLine("QBLAUNCH");
        std::filesystem::create_directories(folder);
        WriteFullAudit(folder);
        viewer.Show();
    }
    ~ViewerBenchSetUp() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillbook-viewer-bench";
    platform::ScriptedServices services;
    datapeek::ViewerWindow viewer{services, folder};
};

void ViewerLoadsFullAudit(benchmark::State& state)
{
    ViewerBenchSetUp setUp;
    for (auto _ : state)
        benchmark::DoNotOptimize(setUp.viewer.LoadReportFile(setUp.folder / "QB.TXT"));
    // One less than the grid's row count after the last load.
    state.counters["rows"] = setUp.viewer.ViewGrid.Rows() - 1;
}
BENCHMARK(ViewerLoadsFullAudit)->Unit(benchmark::kMillisecond);

void ViewerSavesFullAudit(benchmark::State& state)
{
    ViewerBenchSetUp setUp;
    for (auto _ : state)
        benchmark::DoNotOptimize(setUp.viewer.SaveReportFile(setUp.folder / "SAVED.EXP"));
}
BENCHMARK(ViewerSavesFullAudit)->Unit(benchmark::kMillisecond);

// Export copies the report file to "QB.XLS" and hands the copy to the desktop.
void ViewerExportsFullAudit(benchmark::State& state)
{
    ViewerBenchSetUp setUp;
    datapeek::ExportForm& dialog = setUp.viewer.ExportDialog();
    for (auto _ : state)
        dialog.ExpBtn_Click();
    // file_size throws if no iteration produced QB.XLS.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(setUp.folder / "QB.XLS"));
}
BENCHMARK(ViewerExportsFullAudit)->Unit(benchmark::kMillisecond);

} // namespace
