/*
 * Computes one bank's activity for March 2025 straight from the book, without the chooser or a
 * report file. The fixture adds six transactions, of which only three fall in BANK01, are payments
 * or receipts, and are dated within March. The test checks the rows, running balances and totals
 * for both settings of CountUnreconciled.
 */
#include <string>
#include <vector>

#include "ReportTest.h"
#include "reports/BankActivity.h"

namespace {

// A bank's March 2025 computed straight from the book and a request: no chooser, no report file.
class BankActivityTest : public ReportTest {
protected:
    BankActivityTest()
    {
        book.ledger.Filters.CurrentFilter.Types = "PRIBYZ";
        // The 20.00 payment on 05/Mar is the only unreconciled row in the period.
        add("03/Mar/2025", "RCP", 50.00, "BANK01", true);
        add("05/Mar/2025", "PAY", 20.00, "BANK01", false);
        add("07/Mar/2025", "INV", 99.00, "BANK01", true); // not a payment or receipt
        add("08/Mar/2025", "RCP", 70.00, "CASH01", true); // another account
        add("09/Mar/2025", "RCP", 10.00, "BANK01", true);
        add("01/Apr/2025", "PAY", 5.00, "BANK01", true); // after the period
    }

    void add(const std::string& date, const std::string& type, double amount, const std::string& bank, bool reconciled)
    {
        core::TransactionFields fields;
        fields.Date = date;
        fields.Type = type;
        fields.Amount = core::MoneyOfPounds(amount);
        fields.Bank = bank;
        fields.Category = "SALE";
        fields.Reconciled = reconciled;
        core::AddTransaction(book, fields, {});
    }

    // Dates are given as yyyymmdd strings, with the selection limited to BANK01 and a 100.00 start
    // balance.
    static reports::BankActivityRequest March(bool countUnreconciled)
    {
        reports::BankActivityRequest request;
        request.Selection.DateOn = core::FlagTrue;
        request.Selection.FromDate = "20250301";
        request.Selection.ToDate = "20250331";
        request.Selection.BankOn = core::FlagTrue;
        request.Selection.BankCode = "BANK01";
        request.StartBalance = core::MoneyOfPounds(100);
        request.CountUnreconciled = countUnreconciled;
        return request;
    }
};

TEST_F(BankActivityTest, RunningBalanceCountsUnreconciledOnlyWhenAsked)
{
    struct Case {
        bool countUnreconciled;
        std::vector<double> balances;
        double payments;
        double receipts;
        double end;
    };
    // Without counting, the unreconciled 20.00 payment is listed but skipped: 100+50=150, then
    // 150, then +10=160. With counting it is taken off: 150, 130, 140, and Payments becomes 20.
    for (const Case& c : {Case{false, {150, 150, 160}, 0, 60, 160}, Case{true, {150, 130, 140}, 20, 60, 140}}) {
        const reports::BankActivity activity = reports::ComputeBankActivity(book, March(c.countUnreconciled));
        std::vector<core::Money> balances;
        for (const reports::BankActivityRow& row : activity.Rows)
            balances.push_back(row.Balance);
        std::vector<core::Money> expected;
        for (const double pounds : c.balances)
            expected.push_back(core::MoneyOfPounds(pounds));
        EXPECT_EQ(balances, expected) << c.countUnreconciled;
        // The row count is asserted only after the balances are compared, so a wrong count still
        // shows which balances came back.
        ASSERT_EQ(activity.Rows.size(), 3u);
        EXPECT_TRUE(activity.Rows[1].Payment);
        EXPECT_FALSE(activity.Rows[1].Reconciled);
        EXPECT_EQ(activity.Rows[1].Amount, core::MoneyOfPounds(20));
        EXPECT_EQ(activity.StartBalance, core::MoneyOfPounds(100));
        EXPECT_EQ(activity.Payments, core::MoneyOfPounds(c.payments));
        EXPECT_EQ(activity.Receipts, core::MoneyOfPounds(c.receipts));
        EXPECT_EQ(activity.EndBalance, core::MoneyOfPounds(c.end));
    }
}

} // namespace
