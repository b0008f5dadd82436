/*
 * Tests the income and expenditure report through BalanceReportTest's run helper. That helper
 * opens the report chooser for the kind, lets a script fill the chooser's boxes and writes the
 * report file. runSpring fixes one period and the standard option, and varies only the VAT and
 * zero-suppression checkboxes. Some results are compared whole against stored expected files; one
 * test instead scans the EXPENSES section line by line.
 */
#include <string>
#include <vector>

#include "BalanceReportTest.h"
#include "core/TransactionEdits.h"
#include "core/TransactionRecord.h"
#include "reports/ReportTitle.h"
#include "runtime/Text.h"

namespace {

class IncomeExpenditureReportTest : public BalanceReportTest {
protected:
    // March to June over every category, as the chooser opens (all selected).
    void runSpring(int excludeVat, int hideZeros)
    {
        // The dates are 1 March to 30 June 2025 with the standard option. The two checkbox values
        // passed in are 0 or 1.
        run(reports::IncomeExpenditureKind, [excludeVat, hideZeros](reports::ReportForm& f) {
            f.TextPLFrom.setText("01/Mar/2025");
            f.TextPLTo.setText("30/Jun/2025");
            f.OptStdAcc.setValue(true);
            f.ChkExcludeVAT.setValue(excludeVat);
            f.ChkZeroSupress.setValue(hideZeros);
        });
    }
};

TEST_F(IncomeExpenditureReportTest, NetOfVatCountsPaidDocumentsByTheirVat)
{
    runSpring(1, 0);
    EXPECT_EQ(answers, std::vector<bool>{true});
    expectReport("income-expenditure-net.TXT");
    expectViewerStarted();
}

// A paid bill net of VAT counts as its VAT the other way round: where that leaves a category's
// expenditure a credit, its EXPENSES row shows the minus sign, so the rows add up to their total.
TEST_F(IncomeExpenditureReportTest, ACreditAmongTheExpensesShowsItsSign)
{
    // The added bill falls inside the period and is marked paid in full, so the report counts it.
    // Its VAT code "S" and category "SALE" decide where its VAT lands.
    core::TransactionFields bill;
    bill.Date = "20/May/2025";
    bill.Reference = "BIL299";
    bill.Bank = "CURR01";
    bill.Customer = "BETA02";
    bill.VAT = "S";
    bill.Category = "SALE";
    bill.Type = "BIL";
    bill.Memo = "Paid bill";
    bill.Amount = core::MoneyOfPounds(54);
    bill.Paid = true;
    bill.AmountPaid = core::MoneyOfPounds(54);
    core::AddTransaction(book, bill, {});
    runSpring(1, 0);

    const std::string report = readBytes(reportPath());
    // The search includes the CRLF, so "EXPENSES" is found only as a whole line. Adding 10 skips
    // those 8 letters and the 2 line-end bytes.
    const std::size_t start = report.find("EXPENSES\r\n");
    ASSERT_NE(start, std::string::npos);
    std::vector<std::string> amounts;
    std::size_t at = start + 10;
    // The loop walks the lines separated by CRLF. A line counts as an amount row when it has a tab
    // but no underscore, which skips the ruler rows, and its last tab cell is trimmed and kept.
    for (std::size_t end; (end = report.find("\r\n", at)) != std::string::npos; at = end + 2) {
        const std::string line = report.substr(at, end - at);
        if (line.find('\t') != std::string::npos && line.find('_') == std::string::npos)
            amounts.push_back(runtime::trim(line.substr(line.rfind('\t') + 1)));
        if (amounts.size() == 6)
            break;
    }
    // Worked example: 325 + 1,145 + 1,600 − 9 + 100 = 3,161, the size of the sixth, total figure.
    EXPECT_EQ(amounts, (std::vector<std::string>{"325.00", "1,145.00", "1,600.00", "-9.00", "100.00", "-3,161.00"}));
}

TEST_F(IncomeExpenditureReportTest, GrossFiguresWithAndWithoutZeroCategories)
{
    runSpring(0, 0);
    expectReport("income-expenditure-gross.TXT");
    // With hideZeros set to 1 the report is compared against a different expected file.
    runSpring(0, 1);
    expectReport("income-expenditure-gross-hidden.TXT");
}

TEST_F(IncomeExpenditureReportTest, TextEditorGetsNeitherViewerLinesNorMarker)
{
    // Sending the output to the text editor must give the same gross report without the viewer's
    // extra lines.
    host.output = reports::ReportOutput::Notepad;
    runSpring(0, 0);
    expectEditorReport("income-expenditure-gross.TXT", true);
    expectNotepadStarted();
}

TEST_F(IncomeExpenditureReportTest, UnwritableFileStartsNothing)
{
    // Only the dates are filled in here; the helper itself arranges the unwritable file and checks
    // the outcome.
    expectUnwritableFileRefused(reports::IncomeExpenditureKind, [](reports::ReportForm& f) {
        f.TextPLFrom.setText("01/Mar/2025");
        f.TextPLTo.setText("30/Jun/2025");
    });
}

} // namespace
