#include <QApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <vector>
#include <string>

#include "Median.h"
#include "QtApplication.h"
#include "platform/Controls.h"
#include "qtgui/FormPeers.h"
#include "qtgui/QtServices.h"

// Filling a shown grid and a shown list through the Qt peers, on the offscreen platform.
namespace {

constexpr int FullBookRows = 32766;
constexpr int ListItems = 4000;
constexpr std::array<int, 14> ColumnWidths{350, 1, 870, 650, 400, 375, 1845, 1335, 1335, 390, 390, 690, 690, 600};

class PeersForm : public platform::Form {
public:
    explicit PeersForm(platform::Services& services) : Form(services, "PeersForm")
    {
        Move(0, 0, 12900, 9000);
        Lines.Move(120, 120, 12600, 6000);
        Lines.setCols(14);
        for (int col = 0; col < 14; ++col)
            Lines.setColWidth(col, ColumnWidths[static_cast<std::size_t>(col)]);
        Codes.Move(120, 6240, 2400, 1800);
        endDesign();
    }

    platform::Grid Lines{*this, "Lines"};
    platform::ListBox Codes{*this, "Codes"};
};

// One shown window for every benchmark: making the window is not what is measured.
struct ShownForm {
    ShownForm()
    {
        form.Show();
        QCoreApplication::processEvents();
    }

    QApplication& app = bench::application();
    qtgui::QtServices services{qtgui::QtServices::Options{"qb_bench.pdf"}};
    qtgui::FormPeers windows{services};
    PeersForm form{services};
};

// The window and the application live as long as the process: by the time static objects are
// destroyed, Qt's own statics are gone and tearing a window down would crash.
PeersForm& shownForm()
{
    static ShownForm* const shown = new ShownForm;
    return shown->form;
}

std::string transactionRow(int row)
{
    return std::to_string(row) + "\t \t01/Mar/2026\t" + std::to_string(100000 + row) +
           "\tPAY\tS\tRent for the quarter\t1,234.56\t\tR\tY\tBANK01\tCUST01\tRENT";
}

// Times `fill` after `empty`, the view settled after each, so that only filling and laying out count.
template <class Empty, class Fill> void timeFilling(benchmark::State& state, Empty empty, Fill fill)
{
    for (auto _ : state) {
        state.PauseTiming();
        empty();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        fill();
        QCoreApplication::processEvents();
    }
}

// Milliseconds to fill the emptied grid with `rows` rows and settle the view.
template <class Fill> double millisecondsToFill(platform::Grid& grid, int rows, Fill fill)
{
    grid.setRows(1);
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    fill(rows);
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration fills the grid with a full book's rows, then with half as many: the time reported
// is the full book's, and "growth" the ratio of the medians, 2 where the cost grows in step with
// the rows (the goal), 4 where it grows with their square.
template <class Fill> void timeGridGrowth(benchmark::State& state, Fill fill)
{
    platform::Grid& grid = shownForm().Lines;
    std::vector<double> full;
    std::vector<double> half;
    for (auto _ : state) {
        full.push_back(millisecondsToFill(grid, FullBookRows, fill));
        state.SetIterationTime(full.back() / 1000);
        half.push_back(millisecondsToFill(grid, FullBookRows / 2, fill));
    }
    state.counters["rows"] = FullBookRows;
    state.counters["growth"] = bench::Median(full) / bench::Median(half);
}

void FillShownGridRowByRow(benchmark::State& state)
{
    timeGridGrowth(state, [](int rows) {
        platform::Grid& grid = shownForm().Lines;
        for (int row = 1; row <= rows; ++row)
            grid.AddItem(transactionRow(row));
    });
}
BENCHMARK(FillShownGridRowByRow)->UseManualTime()->Unit(benchmark::kMillisecond);

void FillShownGridCellByCell(benchmark::State& state)
{
    timeGridGrowth(state, [](int rows) {
        platform::Grid& grid = shownForm().Lines;
        grid.setRows(rows + 1);
        for (int row = 1; row <= rows; ++row) {
            grid.setTextMatrix(row, 0, std::to_string(row));
            grid.setTextMatrix(row, 2, "01/Mar/2026");
            grid.setTextMatrix(row, 6, "Rent for the quarter");
            grid.setTextMatrix(row, 7, "1,234.56");
        }
    });
}
BENCHMARK(FillShownGridCellByCell)->UseManualTime()->Unit(benchmark::kMillisecond);

void FillShownList(benchmark::State& state)
{
    platform::ListBox& list = shownForm().Codes;
    timeFilling(state, [&] { list.Clear(); }, [&] {
        for (int item = 0; item < ListItems; ++item)
            list.AddItem("CUST" + std::to_string(100000 + item));
    });
    state.counters["items"] = list.ListCount();
}
BENCHMARK(FillShownList)->Unit(benchmark::kMillisecond);

} // namespace
