/*
 * Tests the category analysis report by filling its form through the fixture's run callback and
 * checking the written report, either against stored expected files or line by line. runPeriod
 * selects every category in ListAnalCodes, then sets the date range, the by-month box and the
 * zero-suppression box. addOn books one transaction on bank CURR01 so that a test can build its
 * own period. Other tests cover the current filtered list through ChkCatOnQry, a hand-built
 * CategoryAnalysisRequest, Notepad output, a partial category choice, pence that cancel out, share
 * rounding and an unwritable output file.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BalanceReportTest.h"
#include "reports/CategoryAnalysis.h"
#include "reports/ReportListHelpers.h"
#include "reports/ReportTitle.h"

namespace {

class CategoryAnalysisReportTest : public BalanceReportTest {
protected:
    // Every category from `from` to `to`.
    void runPeriod(const std::string& from, const std::string& to, int byMonth, int supressZeros)
    {
        // The callback captures from and to by reference, so it must run before runPeriod returns.
        run(reports::CategoryAnalysisKind, [&](reports::ReportForm& f) {
            // With every code selected, the listed shares and the period totals cover the same
            // categories; UnchosenCategoriesCountOnlyInThePeriodTotals is the case where they
            // differ.
            selectAll(f.ListAnalCodes);
            f.TextAnalFrom.setText(from);
            f.TextAnalTo.setText(to);
            // byMonth and supressZeros are check-box values: 1 for ticked, 0 for clear.
            f.ChkAnalByMonth.setValue(byMonth);
            f.ChkSupressAnalZeros.setValue(supressZeros);
        });
    }

    // Amounts are given in pounds and converted to Money, so 0.10 is ten pence.
    void addOn(const std::string& date, const std::string& type, double amount, const std::string& category)
    {
        core::TransactionFields fields;
        fields.Date = date;
        fields.Type = type;
        fields.Amount = core::MoneyOfPounds(amount);
        fields.Bank = "CURR01";
        fields.Category = category;
        core::AddTransaction(book, fields, {});
    }
};

TEST_F(CategoryAnalysisReportTest, MonthByMonthWithSharesAndTotals)
{
    runPeriod("01/Mar/2025", "30/Jun/2025", 1, 0);
    EXPECT_EQ(answers, std::vector<bool>{true});
    expectReport("category-analysis-by-month.TXT");
    expectViewerStarted();
}

TEST_F(CategoryAnalysisReportTest, OneTotalWithAndWithoutZeroRows)
{
    // The same period runs twice and only zero suppression changes, so any difference between the
    // two expected files comes from that box alone.
    runPeriod("01/Mar/2025", "30/Jun/2025", 0, 0);
    expectReport("category-analysis.TXT");
    runPeriod("01/Mar/2025", "30/Jun/2025", 0, 1);
    expectReport("category-analysis-no-zeros.TXT");
}

// The list is named by the book's current filter set-up, its name as stored (20 characters).
TEST_F(CategoryAnalysisReportTest, CurrentListInReferenceOrderCoversItsWholePeriod)
{
    // No dates are typed, because over the current list the report covers the list's whole period.
    run(reports::CategoryAnalysisKind, [](reports::ReportForm& f) {
        selectAll(f.ListAnalCodes);
        f.ChkCatOnQry.setValue(1);
    });
    expectReport("category-analysis-current-list.TXT");
}

TEST_F(CategoryAnalysisReportTest, ACustomisedCurrentListIsNamedAsTheFilterDialogNamesIt)
{
    // Replacing the stored filter name with CustomisedFilterName makes the heading read
    // (CUSTOMISED).
    book.ledger.Filters.CurrentFilter.Name = core::CustomisedFilterName;
    run(reports::CategoryAnalysisKind, [](reports::ReportForm& f) {
        selectAll(f.ListAnalCodes);
        f.ChkCatOnQry.setValue(1);
    });
    const std::vector<std::string> lines = reportLines();
    // ASSERT rather than EXPECT, so lines[7] is never read when the report is shorter.
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[7], "Analysis of Current Filtered List : (CUSTOMISED)");
}

// The list is in reference order, so a record past the period is passed over, not the end of it.
TEST_F(CategoryAnalysisReportTest, CurrentListSkipsRecordsAfterThePeriod)
{
    run(reports::CategoryAnalysisKind, [](reports::ReportForm& f) {
        selectAll(f.ListAnalCodes);
        f.ChkCatOnQry.setValue(1);
    });
    // The hand-built request limits the current list to March 2025 and to types PRIB, with its
    // dates written as YYYYMMDD strings.
    reports::CategoryAnalysisRequest march;
    march.Selection.DateOn = core::FlagTrue;
    march.Selection.FromDate = "20250301";
    march.Selection.ToDate = "20250331";
    march.Selection.TypeOn = core::FlagTrue;
    march.Selection.Types = "PRIB";
    // The categories are the ones selected in the form filled above.
    march.Categories = reports::CollectSelectedItems(form_->ListAnalCodes, 5);
    march.OverCurrentList = true;
    ASSERT_TRUE(reports::WriteCategoryAnalysisReport(desk, march));
    const std::vector<std::string> lines = reportLines();
    // The net line is a label padded to 20 characters, a tab and an amount 11 characters wide.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "NET                 \t   1,652.50"), lines.end())
        << "March's net, not only the first bill's";
}

TEST_F(CategoryAnalysisReportTest, TextEditorGetsNeitherViewerLinesNorMarker)
{
    // Only the output target changes, so the same expected file is checked as an editor report.
    host.output = reports::ReportOutput::Notepad;
    runPeriod("01/Mar/2025", "30/Jun/2025", 0, 0);
    expectEditorReport("category-analysis.TXT", true);
    expectNotepadStarted();
}

// Categories in the table but not chosen have no row and stay out of the listed shares, yet count
// in the period's income and expenditure (hand sums in hand-sums.txt, less Fuel, Rent, Transfers).
TEST_F(CategoryAnalysisReportTest, UnchosenCategoriesCountOnlyInThePeriodTotals)
{
    // Only list items 1 and 3 are chosen, through the user's own selection path, so the other
    // categories get no row.
    run(reports::CategoryAnalysisKind, [](reports::ReportForm& f) {
        f.ListAnalCodes.userSetSelected(1, true);
        f.ListAnalCodes.userSetSelected(3, true);
        f.TextAnalFrom.setText("01/Mar/2025");
        f.TextAnalTo.setText("30/Jun/2025");
    });
    const std::vector<std::string> lines = reportLines();
    const auto first =
        std::find(lines.begin(), lines.end(), "Materials           \t  -1,293.00\t     -94.08\t     -37.40");
    ASSERT_NE(first, lines.end());
    // The nine lines are pinned in order. EXPENDITURE -1,374.40 is Materials -1,293.00 plus Other
    // (-) -81.40, and NET is 1,258,316.50 - 1,374.40 = 1,256,942.10.
    EXPECT_EQ(std::vector<std::string>(first, first + 9),
              (std::vector<std::string>{
                  "Materials           \t  -1,293.00\t     -94.08\t     -37.40",
                  "Sales               \t1,258,316.50\t     100.00\t      99.99",
                  "Other (-)           \t     -81.40\t      -5.92\t      -2.35",
                  "                    \t___________\t___________\t___________",
                  "",
                  "INCOME              \t1,258,316.50",
                  "EXPENDITURE         \t  -1,374.40",
                  "",
                  "NET                 \t1,256,942.10",
              }));
    // This mixed-case Expenditure line is padded differently from the upper-case EXPENDITURE line,
    // so the two searches cannot match the same line.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Expenditure       \t  -3,456.90"), lines.end());
}

TEST_F(CategoryAnalysisReportTest, PenceThatCancelAreAZeroRow)
{
    // 0.10 + 0.20 - 0.30 is exactly zero only when summed in pence; in doubles, 0.1 + 0.2 - 0.3 is
    // not 0.
    addOn("01/Jul/2025", "RCP", 0.10, "XFR");
    addOn("02/Jul/2025", "RCP", 0.20, "XFR");
    addOn("03/Jul/2025", "PAY", 0.30, "XFR");
    // The lines are read again on each call, because every run rewrites the report.
    const auto transfersRows = [this] {
        const std::vector<std::string> lines = reportLines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("Transfers"); });
    };
    runPeriod("01/Jul/2025", "31/Jul/2025", 0, 0);
    // Without suppression, the zero Transfers row is still listed once.
    EXPECT_EQ(transfersRows(), 1);
    runPeriod("01/Jul/2025", "31/Jul/2025", 0, 1);
    EXPECT_EQ(transfersRows(), 0) << "0.10 + 0.20 - 0.30 shows as 0.00";
}

// A share is worked from the pence and rounded once: 252,432,960.16 of 996,380,344.03 is
// 25.33499999999995...%, which a double's quotient, taken to 15 digits first, rounded to 25.34.
TEST_F(CategoryAnalysisReportTest, ASharesHundredthIsRoundedOnceFromThePence)
{
    // Sales total 84,144,320.05 x 2 + 84,144,320.06 = 252,432,960.16.
    for (const double sale : {84'144'320.05, 84'144'320.05, 84'144'320.06})
        addOn("01/Jul/2025", "RCP", sale, "SALE");
    // Transfers total 7 x 99,999,999.99 = 699,999,999.93, plus 43,947,383.94 = 743,947,383.87;
    // together with sales, income is 996,380,344.03.
    for (int i = 0; i < 7; ++i)
        addOn("02/Jul/2025", "RCP", 99'999'999.99, "XFR");
    addOn("03/Jul/2025", "RCP", 43'947'383.94, "XFR");
    // Exactly half a hundredth goes away from zero: 0.01 of 200.00 is 0.005%.
    addOn("04/Jul/2025", "PAY", 0.01, "FUEL");
    // Fuel 0.01 plus Rent 199.99 make expenditure of 200.00, so Fuel's share is exactly 0.005%,
    // which rounds away from zero to -0.01.
    addOn("04/Jul/2025", "PAY", 199.99, "RENT");

    // Zero suppression is on, yet Fuel's row stays because its amount is not zero.
    runPeriod("01/Jul/2025", "31/Jul/2025", 0, 1);

    const std::vector<std::string> lines = reportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "INCOME              \t996,380,344.03"), lines.end());
    // Sales' exact share is 25.33499...%, which rounds down to 25.33. Transfers' share is
    // 74.66500...%, which rounds up to 74.67, and the two add to 100.00.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Sales               \t252,432,960.16\t      25.33\t      25.33"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Transfers           \t743,947,383.87\t      74.67\t      74.67"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Fuel and travel     \t      -0.01\t      -0.01\t      -0.01"),
              lines.end());
}

TEST_F(CategoryAnalysisReportTest, UnwritableFileStartsNothing)
{
    // The form is filled as in the other tests, so only the unwritable output differs.
    expectUnwritableFileRefused(reports::CategoryAnalysisKind, [](reports::ReportForm& f) {
        selectAll(f.ListAnalCodes);
        f.TextAnalFrom.setText("01/Mar/2025");
        f.TextAnalTo.setText("30/Jun/2025");
    });
}

} // namespace
