/*
 * Tests the EEC sales and acquisition lists written by WriteEecListReport, using the company data
 * plus eight transactions added in the fixture, one of which is not marked EEC. Report kinds are
 * passed as the integers 22 and 23. rows() cuts out the listed rows between the headings and the
 * first totals ruler. The cases check the whole sales file, the acquisition rows, a period that
 * includes both its ends, an empty period, an impossible date and an amount wider than its column.
 */
#include <string>
#include <vector>

#include "ReportTest.h"
#include "reports/EecListReport.h"

namespace {

using Lines = std::vector<std::string>;

// The totals ruler leaves the date, ref and memo columns blank and underlines only the
// 11-character amount.
const std::string TotalsRuler = "      \t         \t                                        \t___________";
const std::string TotalsLead = "      \t         \t                                        \t";

class EecListReportTest : public ReportTest {
protected:
    EecListReportTest()
    {
        loadCompany();
        // The memo holds two non-printing bytes between its words, and the sales list shows them
        // as two blanks.
        addTransaction("30/Apr/2024", "RCP", 235.00, "ZER", true, false, "Payment from Lyon\xFC\xFDthank you");
        addTransaction("01/Apr/2024", "INV", 150.00, "ZER", true);
        addTransaction("01/May/2024", "INV", 99.00, "ZER", true);
        // The invoice and bill given the extra true argument are the ones both lists leave out.
        addTransaction("15/Apr/2024", "INV", 80.00, "ZER", true, true);
        addTransaction("16/Apr/2024", "RCP", 55.00, "ZER", false); // not EEC
        addTransaction("17/Apr/2024", "PAY", 40.00, "ZER", true);
        addTransaction("18/Apr/2024", "BIL", 30.00, "ZER", true);
        addTransaction("19/Apr/2024", "BIL", 20.00, "ZER", true, true);
    }

    bool write(int kind, const std::string& from = "01/Apr/2024", const std::string& to = "30/Apr/2024")
    {
        return reports::WriteEecListReport(desk, static_cast<reports::ReportKind>(kind), from, to);
    }

    // The listed rows: after the period, heading and ruler rows, up to the first totals ruler.
    Lines rows() const { return bodyLinesBetween(5, TotalsRuler); }
};

TEST_F(EecListReportTest, SalesListsReceiptsAndUnpaidInvoicesOfThePeriod)
{
    // Sales come to 150.00 + 235.00 = 385.00. The 16 April receipt is not EEC, the 1 May invoice
    // falls outside the period and the 15 April invoice carries the extra flag.
    ASSERT_TRUE(write(22));
    EXPECT_EQ(reportLines(),
              (Lines{
                  "ARIAL",
                  "8",
                  "000720",
                  "000720",
                  "000022",
                  "Quillbook 2000-32 EEC Sales List        : Acme Trading Ltd 15/Jun/2025 09:30:05",
                  "",
                  "*** REPORT STARTS ***",
                  " ",
                  " ",
                  "01/Apr/2024\tTo    \t30/Apr/2024",
                  "",
                  "Date     \tRef   \tMemo                                    \tAmount     ",
                  "_________\t______\t________________________________________\t___________",
                  "",
                  "01/Apr/2024\t      \tGoods                                   \t     150.00",
                  "30/Apr/2024\t      \tPayment from Lyon  thank you            \t     235.00",
                  TotalsRuler,
                  TotalsLead + "     385.00",
                  TotalsRuler,
                  "",
                  "2 Records",
                  " ",
                  "*** End Of\t Report ***",
              }));
    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "/opt/quillbook\\DATAPEEK.EXE QBLAUNCH");
}

TEST_F(EecListReportTest, AcquisitionsListPaymentsAndUnpaidBills)
{
    // Acquisitions list the 40.00 payment and the 30.00 bill; the flagged 20.00 bill is left out.
    ASSERT_TRUE(write(23));
    EXPECT_EQ(reportLines()[5], "Quillbook 2000-32 EEC Acquisition List  : Acme Trading Ltd 15/Jun/2025 09:30:05");
    EXPECT_EQ(rows(), (Lines{"17/Apr/2024\t      \tGoods                                   \t      40.00",
                             "18/Apr/2024\t      \tGoods                                   \t      30.00"}));
    EXPECT_EQ(bodyLines().back(), "*** End Of\t Report ***");
}

TEST_F(EecListReportTest, PeriodIncludesBothEnds)
{
    // The 30 April receipt and the 1 May invoice fall exactly on the period's two ends.
    ASSERT_TRUE(write(22, "30/Apr/2024", "01/May/2024"));
    const Lines found = rows();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].starts_with("30/Apr/2024"));
    EXPECT_TRUE(found[1].starts_with("01/May/2024"));
}

TEST_F(EecListReportTest, NothingListedGivesZeroTotalAndCount)
{
    ASSERT_TRUE(write(22, "01/Jan/2020", "31/Jan/2020"));
    const Lines body = bodyLines();
    EXPECT_EQ(rows(), Lines{});
    EXPECT_EQ(Lines(body.end() - 7, body.end()),
              (Lines{TotalsRuler, TotalsLead + "       0.00", TotalsRuler, "", "0 Records", " ", "*** End Of\t Report ***"}));
}

TEST_F(EecListReportTest, DateThatDoesNotReadEndsTheReportWithTheFileClosed)
{
    services.answerMessageBox(platform::Answer::OK);
    // 31/Apr/2024 does not read as a date, so the write fails.
    EXPECT_FALSE(write(22, "01/Apr/2024", "31/Apr/2024"));
    EXPECT_EQ(services.messageTexts(), Lines{"File error : Type mismatch"});
    EXPECT_EQ(services.reportOpenAtBox, std::vector<bool>{false}) << "closed before the box";
    expectNothingStarted();
    // The timestamp is cleared again after the failure.
    EXPECT_EQ(desk.ReportTimestamp, "") << "the next report takes its own stamp";
}

TEST_F(EecListReportTest, WideAmountIsWrittenWhole)
{
    // 1,234,567.89 has 12 characters, one more than the amount column, yet it is written whole.
    // The total becomes 385.00 + 1,234,567.89 = 1,234,952.89.
    addTransaction("20/Apr/2024", "RCP", 1234567.89, "ZER", true);
    ASSERT_TRUE(write(22));
    const Lines found = rows();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[1], "20/Apr/2024\t      \tGoods                                   \t1,234,567.89");
    EXPECT_EQ(bodyLines()[9], TotalsLead + "1,234,952.89");
}

} // namespace
