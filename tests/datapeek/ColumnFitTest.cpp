#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ViewerTest.h"
#include "datapeek/ColumnFit.h"
#include "platform/RecordingPrinter.h"

namespace {

// A system audit (kind 20) in Courier New 8.5, as the main program writes it: every cell of the
// Date column is as long as the column is wide in characters.
std::vector<std::string> SystemAuditReport()
{
    return {
        "Courier New", "8.5", "000720", "000360", "000020", "Quillbook 2000-32 System Audit : Fixture Trading Ltd",
        "*** REPORT STARTS ***", "", "",
        "Sys ID\tDate     \tRef \tType \tVAT \tMemo            \tPayment \tReceipt ",
        "______\t_________\t______\t___\t___\t____________________\t___________\t___________",
        "000001\t02/Jan/2003\tCHQ100\tPAY\tSTD\tOffice supplies     \t     70.00\t",
        "000002\t28/Feb/2003\tINV001\tINV\tSTD\tConsulting          \t\t  1,117.50\t\t\t\t\t\t\t\t\thidden",
    };
}

// A printer whose figures are half as wide again as its other characters, as a proportional
// font's may be wider than its average character.
class WideFiguresPrinter : public platform::RecordingPrinter {
public:
    double TextWidth(const std::string& text) const override
    {
        const auto figures = std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        return RecordingPrinter::TextWidth(text) + static_cast<double>(figures) * FontSize() * 5;
    }
};

TEST_F(ViewerTest, EveryColumnSizedInCharactersShowsItsWidestCellWhole)
{
    datapeek::ViewerWindow& viewer = startOn(SystemAuditReport());
    const platform::Font& font = viewer.ViewGrid.font();
    // A cell fills its column only with room for the grid's margins beside it.
    EXPECT_GT(viewer.ViewGrid.ColWidth(2), services.textWidth(font, "02/Jan/2003"));
    EXPECT_GT(viewer.ViewGrid.ColWidth(8), services.textWidth(font, "1,117.50"));
    // Columns wide enough already, and the column the layout keeps narrow on purpose, stay.
    EXPECT_EQ(viewer.ViewGrid.ColWidth(6), 22 * 85);
    EXPECT_EQ(viewer.ViewGrid.ColWidth(16), 100);
}

// A system audit of 2,000 rows: unique numbers, dates and memos that repeat, amounts right-aligned
// behind blanks of their own, and blank or empty cells.
std::vector<std::string> LongSystemAuditReport()
{
    std::vector<std::string> report = SystemAuditReport();
    report.resize(9); // the settings, the title, the marker, two blank rows and the heading rows
    for (int n = 1; n <= 2000; ++n) {
        const std::string id = std::to_string(100000 + n).substr(1);
        const std::string date = std::to_string(10 + n % 19) + "/Mar/2003";
        const std::string memo = "Memo " + std::to_string(n % 700) + (n % 3 == 0 ? "   " : "");
        const std::string amount = std::string(static_cast<std::size_t>(n % 4), ' ') + std::to_string(n % 250) + ".00";
        report.push_back(id + "\t" + date + "\t" + (n % 5 == 0 ? "      " : "CHQ" + std::to_string(n % 11)) + "\tPAY\tSTD\t"
                         + memo + "\t" + amount + "\t" + (n % 2 ? "" : amount + " "));
    }
    return report;
}

TEST_F(ViewerTest, ColumnSizingMeasuresEachDistinctTextOfAColumnOnce)
{
    datapeek::ViewerWindow& viewer = startOn(LongSystemAuditReport());
    const platform::Grid& grid = viewer.ViewGrid;
    // The columns sized in characters, whose texts are handed over one column after another.
    std::vector<int> sizedColumns;
    const datapeek::ReportLayout* layout = datapeek::FindReportLayout(20);
    ASSERT_NE(layout, nullptr);
    for (int col = 1; col < grid.Cols() && col <= static_cast<int>(layout->widths.size()); ++col)
        if (layout->widths[static_cast<std::size_t>(col - 1)].unit == datapeek::ColumnWidth::Unit::Chars)
            sizedColumns.push_back(col);
    std::map<int, std::vector<std::string_view>> handed;
    int column = 0;
    datapeek::WidestCells(grid, layout, 1, grid.Rows() - 1, [&](const std::vector<std::string_view>& texts) {
        handed[sizedColumns.at(static_cast<std::size_t>(column++))] = texts;
        return 0.0;
    });
    ASSERT_EQ(static_cast<std::size_t>(column), sizedColumns.size());
    for (const int col : sizedColumns) {
        SCOPED_TRACE(col);
        // What a plain set makes of the column: each cell without the blanks away from its alignment.
        const bool right = grid.ColAlignment(col) == platform::RightJustify;
        std::set<std::string> expected;
        for (int row = 1; row < grid.Rows(); ++row) {
            const std::string text = grid.TextMatrix(row, col);
            const std::size_t first = right ? text.find_first_not_of(' ') : 0;
            const std::size_t last = right ? text.size() : text.find_last_not_of(' ') + 1;
            if (first != std::string::npos && last > first)
                expected.insert(text.substr(first, last - first));
        }
        const std::vector<std::string_view>& texts = handed[col];
        EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()), expected);
        EXPECT_EQ(texts.size(), expected.size()) << "a text was handed over twice";
    }
    // The numbers all differ and the 19 dates repeat (beside the heading rows' texts).
    EXPECT_GE(handed[1].size(), 2000u);
    EXPECT_LT(handed[2].size(), 25u);
}

TEST_F(ViewerTest, PrintedColumnsAreWideEnoughForTheirCellsInThePrintersFont)
{
    WideFiguresPrinter printer;
    services.otherPrinter = &printer;
    startOn(SystemAuditReport());
    services.answerPrinterDialog(1);
    window->CmdPrint.userClick();

    ASSERT_EQ(printer.documents().size(), 1u);
    const std::vector<platform::TextRun>& runs = printer.documents()[0].pages[0].runs;
    const auto at = [&runs](const std::string& text) {
        const auto found = std::find_if(runs.begin(), runs.end(), [&text](const platform::TextRun& run) { return run.text == text; });
        EXPECT_NE(found, runs.end()) << text;
        return found == runs.end() ? platform::TextRun{} : *found;
    };
    const platform::TextRun date = at("02/Jan/2003");
    printer.setFontName(date.font.name);
    printer.setFontSize(date.font.size);
    printer.setFontBold(date.font.bold);
    EXPECT_LE(date.x + printer.TextWidth(date.text), at("CHQ100").x);
    const platform::TextRun number = at("000002");
    EXPECT_LE(number.x + printer.TextWidth(number.text), at("28/Feb/2003").x);
}

} // namespace
