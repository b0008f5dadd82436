/*
 * Runs the aged debtors and aged creditors reports through the report chooser with every customer
 * selected. Each run is compared byte for byte with a hand-made file, with and without zero
 * amounts suppressed, for both the viewer and a text editor. A final case checks that an
 * unwritable report file starts nothing.
 */
#include <string>
#include <vector>

#include "BalanceReportTest.h"
#include "reports/ReportTitle.h"

namespace {

class AgedBalanceReportTest : public BalanceReportTest {
protected:
    // Selects every entry in the customer list, then sets the zero-suppression box to
    // `supressZeros`, 1 for ticked.
    void runAllCustomers(int kind, int supressZeros)
    {
        run(kind, [supressZeros](reports::ReportForm& f) {
            selectAll(f.ListDebCredCust);
            f.ChkZeroCust.setValue(supressZeros);
        });
    }
};

TEST_F(AgedBalanceReportTest, DebtorsOweTheirUnpaidInvoicesByAge)
{
    runAllCustomers(reports::AgedDebtorsKind, 0);
    // One writer call was made and it reported success.
    EXPECT_EQ(answers, std::vector<bool>{true});
    expectReport("aged-debtors.TXT");
    expectViewerStarted();
}

TEST_F(AgedBalanceReportTest, SupressZeroAmountsLeavesOutCustomersOwingNothing)
{
    runAllCustomers(reports::AgedDebtorsKind, 1);
    expectReport("aged-debtors-no-zeros.TXT");
}

TEST_F(AgedBalanceReportTest, CreditorsAreOwedTheirUnpaidBills)
{
    runAllCustomers(reports::AgedCreditorsKind, 0);
    expectReport("aged-creditors.TXT");
    runAllCustomers(reports::AgedCreditorsKind, 1);
    expectReport("aged-creditors-no-zeros.TXT");
}

TEST_F(AgedBalanceReportTest, TextEditorGetsNoViewerLines)
{
    host.output = reports::ReportOutput::Notepad;
    runAllCustomers(reports::AgedCreditorsKind, 1);
    // For the editor the five viewer lines are dropped but the marker line is kept, as `false`
    // asks.
    expectEditorReport("aged-creditors-no-zeros.TXT", false);
    expectNotepadStarted();
}

TEST_F(AgedBalanceReportTest, UnwritableFileStartsNothing)
{
    // Only the customers are selected; the zero box keeps its default.
    expectUnwritableFileRefused(reports::AgedDebtorsKind, [](reports::ReportForm& f) { selectAll(f.ListDebCredCust); });
}

} // namespace
