/*
 * Tests WriteNetOfVatListReport, which writes the desk's current filtered list as a Payments
 * section and a Receipts section. Each row shows a total, its VAT and its net amount, and each
 * section can end with a ruler and a totals row. After the sections come a record count and an end
 * marker, and the report viewer is started once. reportLines reads the written file back line by
 * line, and amountsOn picks out one row's three amounts by its date. The tests build the ledger
 * either from the loaded company or from transactions and VAT codes added here.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ReportTest.h"
#include "core/CodeLines.h"
#include "reports/NetOfVatListReport.h"
#include "runtime/Text.h"

namespace {

using Lines = std::vector<std::string>;

// SectionRuler underlines only the three amount columns, with blank padding for the six cells in
// front of them. TotalsLead is the blank run in front of a totals row's amounts, and the tests
// find totals rows by this prefix.
const std::string SectionRuler = "         \t      \t   \t   \t\t\t___________\t___________\t___________";
const std::string TotalsLead = "         \t      \t   \t   \t\t      \t";

class NetOfVatListReportTest : public ReportTest {
protected:
    bool write() { return reports::WriteNetOfVatListReport(desk); }

    // The gross, VAT and net cells of the row whose date cell is `date`.
    Lines amountsOn(const std::string& date) const
    {
        for (const std::string& line : reportLines()) {
            if (line.starts_with(date)) {
                // Every data row is padded or cut to 113 characters, which is the width the memo
                // test relies on.
                EXPECT_EQ(line.size(), 113u) << line;
                const Lines cells = TabCells(line);
                // Cells 6, 7 and 8 are Total, Vat amount and Net Amount in the heading's column
                // order.
                return {cells[6], cells[7], cells[8]};
            }
        }
        // When no row matches, the failure is recorded and an empty list is returned, so the
        // caller's comparison fails as well.
        ADD_FAILURE() << "no row on " << date;
        return {};
    }
};

TEST_F(NetOfVatListReportTest, PaymentsAndReceiptsSectionsWithVatAndNet)
{
    loadCompany();
    ASSERT_TRUE(write());

    // The file opens with the font name and size, then zero-padded six-digit numbers, then the
    // title line with its time stamp, the padded filter name and the start marker.
    EXPECT_EQ(reportLines(),
              (Lines{
                  "ARIAL",
                  "8",
                  "000720",
                  "000720",
                  "000024",
                  "Quillbook 2000-32 Current Filtered List Net of VAT : Acme Trading Ltd 15/Jun/2025 09:30:05",
                  "Filter : (CURRENT)           ",
                  "*** REPORT STARTS ***",
                  " ",
                  " ",
                  "Date     \tRef   \tVAT\tA/C\tCUST  \tCat  \tTotal      \tVat amount \tNet Amount \t Memo",
                  "________ \t______\t___\t___\t______\t_____\t___________\t___________\t___________\t ____",
                  "Payments",
                  " ",
                  runtime::padRight("10/Apr/2024\tCHQ100\tSPL\tBANK01\t      \tSTAT\t      70.00\t       7.50\t      62.50\t Office supplies", 113),
                  SectionRuler,
                  TotalsLead + "      70.00\t       7.50\t      62.50",
                  " ",
                  "Receipts",
                  runtime::padRight("05/Apr/2024\tINV001\tSTD\tBANK01\tACME01\tSALE\t     117.50\t      17.50\t     100.00\t Consulting  April work", 113),
                  SectionRuler,
                  TotalsLead + "     117.50\t      17.50\t     100.00",
                  "",
                  "2 Records",
                  " ",
                  "*** End Of\t Report ***",
              }));
    // Writing the report starts exactly one program, with this command line.
    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "/opt/quillbook\\DATAPEEK.EXE QBLAUNCH");
}

TEST_F(NetOfVatListReportTest, VatByCodeRateEecAndSplits)
{
    // The two VAT codes are 17.5 % and 20 %. The filter's Types string is set here before the
    // transactions are added, and all six of them are counted.
    addVatCode("STD", 17.5);
    addVatCode("E20", 20);
    book.ledger.Filters.CurrentFilter.Types = "PRIBYZ";
    addTransaction("01/May/2024", "PAY", 0.96, "STD");
    // The trailing true marks this bill as EEC. Its 100 holds 20 of VAT at 20 %, leaving 80 net.
    addTransaction("02/May/2024", "BIL", 100, "E20", true);
    addTransaction("03/May/2024", "PAY", 50, "");
    addTransaction("04/May/2024", "RCP", 0.96, "STD");
    addTransaction("05/May/2024", "INV", 40, "XXX");
    core::TransactionFields split;
    split.Date = "06/May/2024";
    split.Type = "RCP";
    split.Amount = core::MoneyOfPounds(30);
    split.VAT = "SPL";
    // The split's VAT of −4 on a receipt is shown as 4.00, leaving 30 − 4 = 26.00 net.
    split.VATAmount = core::MoneyOfPounds(-4);
    core::AddTransaction(book, split, {});
    ASSERT_TRUE(write());

    // Payments and receipts take one VAT rule: 0.96 at 17.5 % holds 0.143 of VAT either way.
    EXPECT_EQ(amountsOn("01/May/2024"), (Lines{"       0.96", "       0.14", "       0.82"}));
    // Worked example: 0.96 × 17.5 / 117.5 = 0.143, which shows as 0.14 of VAT and leaves 0.82 net.
    EXPECT_EQ(amountsOn("04/May/2024"), (Lines{"       0.96", "       0.14", "       0.82"}));
    EXPECT_EQ(amountsOn("02/May/2024"), (Lines{"     100.00", "      20.00", "      80.00"})) << "EEC: VAT on top";
    EXPECT_EQ(amountsOn("03/May/2024"), (Lines{"      50.00", "       0.00", "      50.00"})) << "no VAT code";
    EXPECT_EQ(amountsOn("05/May/2024"), (Lines{"      40.00", "       0.00", "      40.00"})) << "unknown VAT code";
    EXPECT_EQ(amountsOn("06/May/2024"), (Lines{"      30.00", "       4.00", "      26.00"})) << "the splits' VAT";

    const Lines lines = reportLines();
    // Payments: 0.96 + 100 + 50 = 150.96, with VAT 0.14 + 20 = 20.14 and net 130.82. Receipts:
    // 0.96 + 40 + 30 = 70.96, with VAT 0.14 + 0 + 4 = 4.14 and net 66.82.
    const Lines expectedTotals{TotalsLead + "     150.96\t      20.14\t     130.82",
                               TotalsLead + "      70.96\t       4.14\t      66.82"};
    Lines totals;
    for (const std::string& line : lines)
        if (line.starts_with(TotalsLead))
            totals.push_back(line);
    EXPECT_EQ(totals, expectedTotals);
    // The record count sits third from the end, before a blank line and the end marker.
    EXPECT_EQ(lines[lines.size() - 3], "6 Records");
}

TEST_F(NetOfVatListReportTest, NoTotalsRowsWithoutTotalsLabels)
{
    loadCompany();
    // With both totals labels hidden, no totals rows are written, but each section still ends with
    // its ruler.
    host.payTotalVisible = false;
    host.rcpTotalVisible = false;
    ASSERT_TRUE(write());
    const Lines lines = reportLines();
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with(TotalsLead)) << line;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), SectionRuler), 2);
}

TEST_F(NetOfVatListReportTest, WideAmountStaysWholeAndTheMemoGivesWay)
{
    book.ledger.Filters.CurrentFilter.Types = "PRIBYZ";
    // This amount needs 12 characters, one more than the 11-wide cells, and it is printed whole.
    // Because the row is still cut at 113 characters, the memo loses its tail instead.
    addTransaction("01/May/2024", "RCP", 1234567.89, "", false, false, "A memo long enough to reach past the row's end");
    ASSERT_TRUE(write());
    EXPECT_EQ(amountsOn("01/May/2024"), (Lines{"1,234,567.89", "       0.00", "1,234,567.89"}));
    for (const std::string& line : reportLines()) {
        if (line.starts_with("01/May/2024")) {
            EXPECT_TRUE(line.ends_with("\t A memo long enough to reach past")) << line;
        }
    }
}

TEST_F(NetOfVatListReportTest, EmptyListStillHasBothSections)
{
    // No company is loaded here, so the list is empty. Both sections are still written with zero
    // totals, and the count reads "0 Records".
    ASSERT_TRUE(write());
    EXPECT_EQ(bodyLines(), (Lines{
                               "Date     \tRef   \tVAT\tA/C\tCUST  \tCat  \tTotal      \tVat amount \tNet Amount \t Memo",
                               "________ \t______\t___\t___\t______\t_____\t___________\t___________\t___________\t ____",
                               "Payments",
                               " ",
                               SectionRuler,
                               TotalsLead + "       0.00\t       0.00\t       0.00",
                               " ",
                               "Receipts",
                               SectionRuler,
                               TotalsLead + "       0.00\t       0.00\t       0.00",
                               "",
                               "0 Records",
                               " ",
                               "*** End Of\t Report ***",
                           }));
}

TEST_F(NetOfVatListReportTest, AFailedReportStartsNothing)
{
    loadCompany();
    ASSERT_TRUE(write());

    // An OK answer is queued for the file-error message box. The second desk points at a folder
    // that does not exist, so the write fails.
    services.answerMessageBox(platform::Answer::OK);
    reports::ReportDesk nowhere(book, host, folder / "missing");
    EXPECT_FALSE(reports::WriteNetOfVatListReport(nowhere));
    EXPECT_EQ(services.messageTexts(), Lines{"File error : Path not found"});
    // The count stays at 1, so the failed write starts no second program.
    EXPECT_EQ(services.startedPrograms().size(), 1u) << "only the first report's viewer";
}

} // namespace
