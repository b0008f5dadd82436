/*
 * Runs the bank activity report through the report chooser and checks its text. It covers the
 * running balance with and without unreconciled amounts, the editor output, how a typed start
 * balance is read, exact sums over very large amounts, and that both ends of the period are
 * listed. Each test fills the form through the fixture's run or runBankActivity, presses Report,
 * then reads the report file back line by line.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BalanceReportTest.h"
#include "core/MoneyFormat.h"
#include "core/TransactionEdits.h"
#include "reports/ReportTitle.h"

namespace {

class BankActivityReportTest : public BalanceReportTest {
protected:
    // CURR01 over March to June from a start balance typed with a thousands separator.
    void runCurrentAccount(int sumUnreconciled)
    {
        // The separator in "1,250.00" must be accepted as part of the amount.
        runBankActivity("01/Mar/2025", "30/Jun/2025", "1,250.00", sumUnreconciled);
    }
};

// With 1 ticked, unreconciled amounts also move the running balance.
TEST_F(BankActivityReportTest, RunningBalanceCountsEveryAmountWhenAsked)
{
    runCurrentAccount(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    expectReport("bank-activity-all.TXT");
    expectViewerStarted();
}

TEST_F(BankActivityReportTest, UnreconciledAmountsAreListedButNotCounted)
{
    runCurrentAccount(0);
    expectReport("bank-activity-reconciled.TXT");
}

TEST_F(BankActivityReportTest, TextEditorGetsNoViewerLines)
{
    host.output = reports::ReportOutput::Notepad;
    runCurrentAccount(0);
    expectEditorReport("bank-activity-reconciled.TXT", false);
    expectNotepadStarted();
}

// The start balance is read whole, an empty box as nothing. (Text that is not an amount is refused
// by the chooser before anything is written.)
TEST_F(BankActivityReportTest, StartBalanceIsReadWhole)
{
    struct Case {
        std::string typed;
        std::string opening;
    };
    // The opening balance is right-aligned in eleven characters: "-20.75" gets five leading spaces
    // and an empty box gives "       0.00". Longer amounts such as 12,345,678.50 run wider, and
    // the missing second decimal is filled in.
    for (const Case& c : {Case{"12,345,678.5", "12,345,678.50"}, Case{"-20.75", "     -20.75"},
                          Case{"", "       0.00"}}) {
        // Every case reuses the one chooser form made on the first run.
        run(reports::BankActivityKind, [&](reports::ReportForm& f) {
            f.ComboListBanks.userSelect(0);
            f.TextBankFrom.setText("01/Jul/2025");
            f.TextBankTo.setText("31/Jul/2025");
            f.TextStartBal.setText(c.typed);
        });
        const std::vector<std::string> lines = reportLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Starting\t Balance : \t" + c.opening), lines.end()) << c.typed;
    }
}

// Thousands of the largest amount a transaction stores: every running balance keeps its pennies
// where a sum of binary fractions of a pound drifts by several.
TEST_F(BankActivityReportTest, RunningBalancesOfLargeAmountsAreExact)
{
    constexpr int Count = 3000;
    // 3000 of these plus the 1 penny start give 29,999,999,997,001 pence, shown as
    // 299,999,999,970.01.
    constexpr std::int64_t Largest = 9'999'999'999; // 99,999,999.99 in pence
    for (int i = 0; i < Count; ++i) {
        core::TransactionFields fields;
        fields.Date = "10/Jul/2025";
        fields.Type = "RCP";
        // The amount must come out as exactly Largest pence for the expected balances to hold.
        fields.Amount = core::MoneyOfPounds(99999999.99);
        fields.Bank = "CURR01";
        core::AddTransaction(book, fields, {});
    }
    runBankActivity("01/Jul/2025", "31/Jul/2025", "0.01", 1);
    // Starts at the 1 penny typed below as the start balance.
    std::int64_t expected = 1;
    int rows = 0;
    for (const std::string& line : reportLines()) {
        // Only the added rows carry this date, so they are picked out by their leading date.
        if (!line.starts_with("10/Jul/2025"))
            continue;
        expected += Largest;
        ++rows;
        // The running balance is the last tab-separated field of a row.
        const std::string balance = line.substr(line.rfind('\t') + 1);
        // An assertion stops at the first wrong balance rather than reporting up to 3000 failures.
        ASSERT_EQ(balance, core::FormatAmountGrouped(core::Money::FromPence(expected))) << "row " << rows;
    }
    EXPECT_EQ(rows, Count);
    const std::vector<std::string> lines = reportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ending\t Balance : \t299,999,999,970.01"), lines.end());
}

TEST_F(BankActivityReportTest, BothEndsOfThePeriodAreListed)
{
    run(reports::BankActivityKind, [](reports::ReportForm& f) {
        f.ComboListBanks.userSelect(1);
        f.TextBankFrom.setText("03/Mar/2025");
        f.TextBankTo.setText("05/Mar/2025");
        f.TextStartBal.setText("0.00");
    });
    const std::vector<std::string> lines = reportLines();
    // Rows dated on the first and on the last day of the period must both appear, the 05/Mar
    // cheque right after the first, followed by the underline row.
    const auto first =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("03/"); });
    ASSERT_NE(first, lines.end());
    EXPECT_TRUE(first[1].starts_with("05/Mar/2025\tCHQ301"));
    EXPECT_EQ(first[2], "         \t      \t                   \t   \t___________\t___________\t___________");
}

TEST_F(BankActivityReportTest, UnwritableFileStartsNothing)
{
    expectUnwritableFileRefused(reports::BankActivityKind, [](reports::ReportForm& f) {
        f.ComboListBanks.userSelect(1);
        f.TextBankFrom.setText("01/Mar/2025");
        f.TextBankTo.setText("30/Jun/2025");
    });
}

} // namespace
