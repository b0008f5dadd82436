/*
 * Times starting the main window on the generated full book, the actions a user then takes on it,
 * and starting with no book at all. FullBookFolder prepares one folder per process: the book is
 * saved there with two stored filter set-ups, and a settings file is written. Each StartedMain
 * then opens a new main window on that folder, so every benchmark begins from the same saved
 * state.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "FullBook.h"
#include "StartWizard.h"
#include "core/FilterStore.h"
#include "core/Statistics.h"
#include "datafile/DataFile.h"
#include "platform/ScriptedServices.h"
#include "support/MainWindowAccess.h"

namespace {

namespace fs = std::filesystem;

// A working folder whose settings name a full book with two named set-ups that pass everything.
const fs::path& FullBookFolder()
{
    // This runs once, on the first call. The folder is emptied first, so nothing already lying
    // there is read back.
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / "qb-bench-main";
        fs::remove_all(path);
        fs::create_directories(path);
        platform::ScriptedServices services;
        bench::CloseStartWizardWhenShown(services);
        mainwindow::Main main(services, path);
        main.ensureLoaded();
        bench::FillFullBook(main.book);
        // Both set-ups are copies of the current filter, which FillFullBook left as All Off, under
        // new names. Choosing either one lets every transaction through.
        core::FilterSetup everything = main.book.ledger.Filters.CurrentFilter;
        for (const char* name : {"All types", "Everything"}) {
            everything.Name = name;
            core::StoreFilterSetup(main.book, everything);
        }
        // The path is set before saving and before writing the settings, so the settings file
        // names Full.QBD.
        main.book.CurrentDataFilePath = path / "Full.QBD";
        if (!datafile::SaveDataFile(main.book.CurrentDataFilePath, main.book, main))
            throw std::runtime_error("the full book could not be saved");
        mainwindow::MainWindowAccess(main).writeSettingsFile();
        // The report viewer the settings choose, beside the program.
        std::ofstream(path / "datapeek").put('\n');
        return path;
    }();
    return folder;
}

// The main window started on the full book, as the program starts it: the goal is 0.25 s. Every
// action after it (the benchmarks below) is to take 20 ms at most.
struct StartedMain {
    StartedMain() : main(services, FullBookFolder())
    {
        // The program folder points at the same folder, where the viewer file lies.
        services.setProgramFolder(FullBookFolder());
        main.Show();
    }
    platform::ScriptedServices services;
    mainwindow::Main main;
    mainwindow::MainWindowAccess access{main};
    mainwindow::MainControls& ui = access.controls();
};

void StartUpOnFullBook(benchmark::State& state)
{
    // Called before timing starts, so the one-off preparation of the folder is not counted in the
    // first iteration.
    FullBookFolder();
    for (auto _ : state) {
        StartedMain started;
        benchmark::DoNotOptimize(started.main.book.ledger.QueryIndex.UpperBound());
    }
}
BENCHMARK(StartUpOnFullBook)->Unit(benchmark::kMillisecond);

void HeadlessMainWithoutBook(benchmark::State& state)
{
    const fs::path empty = fs::temp_directory_path() / "qb-bench-main-empty";
    fs::create_directories(empty);
    for (auto _ : state) {
        platform::ScriptedServices services;
        bench::CloseStartWizardWhenShown(services);
        mainwindow::Main main(services, empty);
        main.Show();
        benchmark::DoNotOptimize(mainwindow::MainWindowAccess(main).pageSize());
    }
}
BENCHMARK(HeadlessMainWithoutBook)->Unit(benchmark::kMillisecond);

void OneLineScroll(benchmark::State& state)
{
    StartedMain started;
    platform::ScrollBar& scroll = started.ui.QRYScroll;
    // Scrolling starts at 16000, and alternating steps of +1 and -1 keep it there however many
    // iterations run.
    scroll.setValue(16000);
    int step = 1;
    for (auto _ : state) {
        scroll.userStep(step);
        step = -step;
    }
}
BENCHMARK(OneLineScroll)->Unit(benchmark::kMicrosecond);

void PageRefillOnFullBook(benchmark::State& state)
{
    StartedMain started;
    started.ui.QRYScroll.setValue(16000);
    // Each refill is at the same position, so only the refill is measured, with no change of
    // scroll.
    for (auto _ : state)
        started.access.refillQueryGrid(16000);
}
BENCHMARK(PageRefillOnFullBook)->Unit(benchmark::kMicrosecond);

void SortSwitch(benchmark::State& state)
{
    StartedMain started;
    bool byReference = true;
    // Alternating between reference order and date order makes every click a real change of sort.
    for (auto _ : state) {
        (byReference ? started.ui.ByRefItem : started.ui.ByDateItem).userClick();
        byReference = !byReference;
    }
}
BENCHMARK(SortSwitch)->Unit(benchmark::kMillisecond);

void NamedFilter(benchmark::State& state)
{
    StartedMain started;
    platform::ComboBox& filters = started.ui.ComboMainFilters;
    int chosen = 0;
    for (auto _ : state) {
        // Alternating between the combo's first two items makes every selection differ from the
        // one before it.
        filters.userSelect(chosen);
        chosen = 1 - chosen;
    }
}
BENCHMARK(NamedFilter)->Unit(benchmark::kMillisecond);

// One month of the full book (January 2015) applied from the filter dialog.
void OneMonthThroughTheFilterDialog(benchmark::State& state)
{
    StartedMain started;
    for (auto _ : state) {
        // The handler is registered before the menu click. When the Filter dialog is shown
        // modally, it is set to All Off, then dates on for January 2015, and applied.
        started.services.onModal<mainwindow::Filter>("Filter", [](mainwindow::Filter& filter) {
            filter.CmdAllOff.userClick();
            filter.OptDateOn.userClick();
            filter.FromDate.setText("01/Jan/2015");
            filter.ToDate.setText("31/Jan/2015");
            filter.CmdFilter.userClick();
        });
        started.ui.FiltAllItem.userClick();
        benchmark::DoNotOptimize(started.main.book.ledger.QueryIndex.UpperBound());
    }
}
BENCHMARK(OneMonthThroughTheFilterDialog)->Unit(benchmark::kMillisecond);

// The statistics text and the walk of the date index over the full book.
void StatisticsWalk(benchmark::State& state)
{
    StartedMain started;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::DescribeBookStatistics(started.main.book, 8));
        benchmark::DoNotOptimize(core::FindKeyOutOfOrder(started.main.book.ledger.DateIndex));
    }
}
BENCHMARK(StatisticsWalk)->Unit(benchmark::kMicrosecond);

} // namespace
