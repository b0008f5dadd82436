#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "AuditFolder.h"
#include "Median.h"
#include "QtApplication.h"
#include "core/Book.h"
#include "datapeek/ViewerWindow.h"
#include "qtgui/FormPeers.h"
#include "qtgui/QtServices.h"

// The report viewer on the screen (the offscreen platform): a full book's System Audit against a
// small report, from making the window to its first paint. The program's own start is left out:
// peak/ViewerFromCommand.cpp times the viewer from its command.
namespace {

namespace fs = std::filesystem;

// A folder of its own holding the System Audit of a generated book of `transactions`.
fs::path WriteAudit(const std::string& name, int transactions)
{
    const fs::path folder = fs::temp_directory_path() / ("quillbook-qt-viewer-bench-" + name);
    bench::WriteSystemAudit(folder, transactions);
    return folder;
}

// The services of a viewer started by the main program.
class LaunchedViewerServices : public qtgui::QtServices {
public:
    LaunchedViewerServices() : QtServices(Options{"qb_bench.pdf"}) {}
    std::string commandLine() override { return datapeek::LaunchToken; }
};

// The same, measuring every cell on its own as the columns were once sized.
class EachCellMeasured : public LaunchedViewerServices {
public:
    double widestTextWidth(const platform::Font& font, const std::vector<std::string_view>& texts) override
    {
        return platform::Services::widestTextWidth(font, texts);
    }
};

// Whether the viewer's columns over `folder` are as wide as measuring each cell makes them.
bool ColumnsAsEachCellMeasured(const fs::path& folder)
{
    LaunchedViewerServices services;
    EachCellMeasured plainServices;
    datapeek::ViewerWindow viewer(services, folder);
    datapeek::ViewerWindow plain(plainServices, folder);
    viewer.ensureLoaded();
    plain.ensureLoaded();
    for (int col = 0; col < viewer.ViewGrid.Cols(); ++col)
        if (viewer.ViewGrid.ColWidth(col) != plain.ViewGrid.ColWidth(col))
            return false;
    return true;
}

struct ViewerOnScreen {
    QApplication& app = bench::application();
    LaunchedViewerServices services;
    qtgui::FormPeers windows{services};
};

// Milliseconds from making a viewer over `folder` to its window shown, filled and painted.
double OpenViewer(ViewerOnScreen& screen, const fs::path& folder, int& rows)
{
    const auto start = std::chrono::steady_clock::now();
    {
        datapeek::ViewerWindow viewer(screen.services, folder);
        viewer.Show();
        QCoreApplication::processEvents();
        rows = viewer.ViewGrid.Rows() - 1;
        viewer.Hide();
    }
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration opens the full audit, then the small one: the goal is the ratio of their medians,
// measured under the same load. The time reported is the full audit's.
void ViewerOnFullAuditAgainstSmall(benchmark::State& state)
{
    static const fs::path full = WriteAudit("full", core::TransactionTable::MaxTransactions);
    static const fs::path small = WriteAudit("small", bench::SmallBookTransactions);
    ViewerOnScreen screen;
    int fullRows = 0;
    int smallRows = 0;
    std::vector<double> fullTimes;
    std::vector<double> smallTimes;
    for (auto _ : state) {
        fullTimes.push_back(OpenViewer(screen, full, fullRows));
        smallTimes.push_back(OpenViewer(screen, small, smallRows));
        state.SetIterationTime(fullTimes.back() / 1000);
    }
    if (fullRows <= core::TransactionTable::MaxTransactions || smallRows <= bench::SmallBookTransactions)
        state.SkipWithError("an audit did not fill the viewer");
    if (!ColumnsAsEachCellMeasured(full))
        state.SkipWithError("the full audit's columns are not as wide as measuring each cell makes them");
    state.counters["full_ms"] = bench::Median(fullTimes);
    state.counters["small_ms"] = bench::Median(smallTimes);
    state.counters["ratio"] = bench::Median(fullTimes) / bench::Median(smallTimes);
    state.counters["full_rows"] = fullRows;
    state.counters["small_rows"] = smallRows;
}
BENCHMARK(ViewerOnFullAuditAgainstSmall)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
