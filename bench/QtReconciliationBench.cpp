#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "FullBook.h"
#include "QtApplication.h"
#include "ReportBenchHost.h"
#include "core/Book.h"
#include "mainwindow/dialogs/BookViewHost.h"
#include "mainwindow/dialogs/Calendar.h"
#include "mainwindow/dialogs/Reconform.h"
#include "qtgui/FormPeers.h"
#include "qtgui/QtServices.h"
#include "reports/ReportDesk.h"

// The reconciliation window on the screen (the offscreen platform) over a full book.
namespace {

// The main window's grid is not what is measured.
class NoBookView : public mainwindow::BookViewHost {
public:
    int RefreshQueryGrid(int) override { return 0; }
    void RefreshQueryGrid() override {}
    void SyncQueryScrollBar(int) override {}
    void ShowBookAfresh(mainwindow::GridStart) override {}
};

struct ReconciliationOnScreen {
    ReconciliationOnScreen()
    {
        mainForm.endDesign();
        bench::FillFullBook(book);
    }

    QApplication& app = bench::application();
    qtgui::QtServices services{qtgui::QtServices::Options{"qb_bench.pdf"}};
    qtgui::FormPeers windows{services};
    core::Book book{services};
    platform::Form mainForm{services, "Main"};
    mainwindow::Calendar calendar{book, mainForm};
    bench::BenchReportHost reportHost;
    reports::ReportDesk desk{book, reportHost, std::filesystem::temp_directory_path()};
    NoBookView view;
    mainwindow::Reconform window{book, calendar, desk, view};
};

// Reload over the busiest account's ten years, the list shown: what the user waits for (the goal:
// 20 ms).
void ReconciliationOfTheWholeBookOnScreen(benchmark::State& state)
{
    static ReconciliationOnScreen* const screen = new ReconciliationOnScreen;
    mainwindow::Reconform& window = screen->window;
    window.Show();
    window.ComboReconBank.setText("BANK1");
    window.TextReconFrom.setText("01/Jan/2015");
    window.TextReconTo.setText("31/Dec/2024");
    QCoreApplication::processEvents();
    int lines = 0;
    for (auto _ : state) {
        lines = window.LoadReconciliation();
        QCoreApplication::processEvents();
    }
    if (lines < 10000)
        state.SkipWithError("the book's transactions were not listed");
    state.counters["lines"] = lines;
}
BENCHMARK(ReconciliationOfTheWholeBookOnScreen)->Unit(benchmark::kMillisecond);

} // namespace
