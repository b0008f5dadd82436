#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FullBook.h"
#include "Median.h"
#include "QtApplication.h"
#include "ReportBenchHost.h"
#include "core/Book.h"
#include "datapeek/ViewerWindow.h"
#include "qtgui/FormPeers.h"
#include "qtgui/QtServices.h"
#include "reports/ReportDesk.h"
#include "reports/SystemAuditReport.h"

// The report viewer on the screen (the offscreen platform): a full book's System Audit against a
// small report, from making the window to its first paint.
namespace {

namespace fs = std::filesystem;

// Transactions of the small book: its audit is about as long as a year's short report.
constexpr int SmallBookTransactions = 60;

// The System Audit of a generated book of `transactions`, written as the main program hands it to
// the viewer: "QB.TXT" in a folder of its own.
fs::path WriteAudit(const std::string& name, int transactions)
{
    const fs::path folder = fs::temp_directory_path() / ("quillbook-qt-viewer-bench-" + name);
    fs::create_directories(folder);
    bench::BenchServices services;
    core::Book book(services);
    bench::FillFullBook(book, transactions);
    bench::BenchReportHost host;
    reports::ReportDesk desk(book, host, folder);
    if (!reports::WriteSystemAuditReport(desk))
        throw std::runtime_error("the audit of " + name + " could not be written");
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
    static const fs::path small = WriteAudit("small", SmallBookTransactions);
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
    if (fullRows <= core::TransactionTable::MaxTransactions || smallRows <= SmallBookTransactions)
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
