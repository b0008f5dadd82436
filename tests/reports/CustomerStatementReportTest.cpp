/*
 * Tests the customer statement report. runAlpha selects the first customer in ListCustState and
 * sets the days-over box, and each test then checks the written statement, the prompts answered,
 * the program started or the error shown. The cases cover ages shown or left out, Notepad output,
 * a customer who owes nothing, an invoice with an impossible date and an unwritable file.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BalanceReportTest.h"
#include "reports/ReportTitle.h"

namespace {

class CustomerStatementReportTest : public BalanceReportTest {
protected:
    void runAlpha(int daysOver)
    {
        run(reports::CustomerStatementKind, [daysOver](reports::ReportForm& f) {
            f.ListCustState.userSelect(0);
            f.ChkDaysOver.setValue(daysOver);
        });
    }
};

TEST_F(CustomerStatementReportTest, ListsUnpaidInvoicesWithTheirAges)
{
    runAlpha(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    expectReport("statement-days.TXT");
    expectViewerStarted();
}

TEST_F(CustomerStatementReportTest, WithoutDaysOverTheFifthCellIsEmpty)
{
    runAlpha(0);
    expectReport("statement.TXT");
}

TEST_F(CustomerStatementReportTest, TextEditorGetsNoViewerLines)
{
    host.output = reports::ReportOutput::Notepad;
    runAlpha(0);
    expectEditorReport("statement.TXT", false);
    expectNotepadStarted();
}

TEST_F(CustomerStatementReportTest, CustomerWithNothingOwedGetsZeroBands)
{
    // Index 2 selects GAMMA3, whose invoice is paid.
    run(reports::CustomerStatementKind, [](reports::ReportForm& f) { f.ListCustState.userSelect(2); });
    const std::vector<std::string> lines = reportLines();
    const auto total = std::find(lines.begin(), lines.end(),
                                 "         \t      \tTOTAL OUTSTANDING : \t       0.00");
    EXPECT_NE(total, lines.end()) << "the paid invoice of GAMMA3 is not owed";
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("\t       0.00"); }), 5)
        << "four bands and the total";
}

TEST_F(CustomerStatementReportTest, InvoiceDateThatIsNoDateEndsTheReport)
{
    // Record 6 is an unpaid invoice of ALPHA1; an edited file dates it 31 February.
    std::string line(book.ledger.Transactions.Line(6));
    // The date is held at characters 6 to 13 of the stored line as YYYYMMDD, and 20250231 is no
    // real date.
    line.replace(6, 8, "20250231");
    book.ledger.Transactions.Replace(6, line);
    // The error box is answered with OK in advance.
    services.answerMessageBox(platform::Answer::OK);
    runAlpha(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"File error : Type mismatch"});
    EXPECT_EQ(services.reportOpenAtBox, std::vector<bool>{false}) << "closed before the box";
    expectNothingStarted();
}

TEST_F(CustomerStatementReportTest, UnwritableFileStartsNothing)
{
    expectUnwritableFileRefused(reports::CustomerStatementKind,
                                [](reports::ReportForm& f) { f.ListCustState.userSelect(0); });
}

} // namespace
