/*
 * Prints a reconciliation of eight- and nine-digit amounts to a PDF, extracts its text with
 * pdftotext, and checks that each amount comes out as one whole word. The fixture fills
 * desk.Reconciliation directly, so no window or stored transactions are involved. ReconcileRow
 * builds ticked rows whose effect is the running balance after the row. The pdftotext tool must be
 * installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "OnScreenWindow.h"
#include "reports/CancelForm.h"
#include "reports/FakeReportHost.h"
#include "reports/ReconciliationPrint.h"
#include "reports/ReconciliationPrintout.h"
#include "reports/ReportDesk.h"
#include "support/BoundedCommand.h"
#include "support/FileBytes.h"

namespace {

// A ticked row of the reconciliation window's list.
reports::ReconciliationRow ReconcileRow(const std::string& date, const std::string& ref, const std::string& memo,
                                        bool payment, double amount, double effect, int record)
{
    // The literal true is the ticked flag; the amounts are converted from pounds.
    return {date, ref, memo, true, payment, core::MoneyOfPounds(amount), core::MoneyOfPounds(effect), record};
}

// The printed reconciliation, by the Qt printer to a PDF file in the proportional report font.
class ReconciliationPdfOnScreen : public OnScreenWindow, public testing::Test {
protected:
    ReconciliationPdfOnScreen()
    {
        desk.Settings.LeftMargin = 720;
        desk.Settings.TopMargin = 720;
        // Effects run from the 1,250 start: plus 1,000,000 gives 1,001,250; less 99,999,999.99
        // gives -98,998,749.99; plus 2,749,680 gives -96,249,069.99, the ending balance.
        desk.Reconciliation = {"BANK01 Current",
                               "01/Apr/2024",
                               "30/Apr/2024",
                               core::MoneyOfPounds(1250),
                               core::MoneyOfPounds(-96249069.99),
                               {ReconcileRow("10/Apr/2024", "BIG001", "Sale of premises", false, 1000000, 1001250, 1),
                                ReconcileRow("11/Apr/2024", "BIG002", "Building works", true, 99999999.99,
                                             -98998749.99, 2),
                                ReconcileRow("12/Apr/2024", "BIG003", "Grant", false, 2749680, -96249069.99, 3)}};
    }

    FakeReportHost host;
    reports::ReportDesk desk{book, host, folder.path()};
};

TEST_F(ReconciliationPdfOnScreen, EveryAmountPrintsWhole)
{
    desk.PrintJobWindow().ShowJob("Reconciliation Report", reports::ReconciliationTag);
    const std::filesystem::path pdf = folder.path() / "out.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::filesystem::path text = folder.path() / "out.txt";
    // Plain text extraction, without word boxes; paths are single-quoted for the shell.
    const std::string command = "pdftotext '" + pdf.string() + "' '" + text.string() + "'";
    ASSERT_EQ(RunBounded(command, "pdftotext"), 0);
    // Each amount is one word of its own: neither cut short nor run into its neighbour.
    std::istringstream printed(readBytes(text));
    // Splitting on whitespace means an amount cut short or run into its neighbour fails to match
    // exactly.
    std::vector<std::string> words{std::istream_iterator<std::string>(printed), std::istream_iterator<std::string>()};
    for (const char* amount : {"1,250.00", "1,000,000.00", "1,001,250.00", "99,999,999.99", "-98,998,749.99",
                               "2,749,680.00"})
        EXPECT_EQ(std::ranges::count(words, amount), 1) << amount;
    // The last row's effect equals the ending balance, so that text appears twice.
    EXPECT_EQ(std::ranges::count(words, "-96,249,069.99"), 2) << "the last effect and the ending balance";
}

} // namespace
