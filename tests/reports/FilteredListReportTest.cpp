/*
 * Tests reports::WriteFilteredListReport. Each test sets up the book, the current filter and the
 * host's choices, writes the report through the fixture's desk, and compares the text file line by
 * line. It then checks what the scripted services recorded: the programs started, the message
 * boxes and the mouse pointer. With a viewer chosen, five settings lines come before the title.
 * After the title come the filter subtitle, a start marker, the headings, one row per grid
 * transaction, a totals block between two rulers, the record count and the end line.
 */
#include <string>
#include <vector>

#include "ReportTest.h"
#include "reports/FilteredListReport.h"
#include "runtime/Text.h"

namespace {

using Lines = std::vector<std::string>;

// Underlines only the Payment and Receipt columns. The fields before them are blanks the widths of
// Date, Ref, Type, VAT and Memo, which makes this exact string a reliable marker for where the
// data rows stop.
const std::string TotalsRuler = "         \t      \t   \t   \t                    \t___________\t___________";
// The same blank lead-in without the underlines. A totals row is this lead followed by whichever
// totals are visible.
const std::string TotalsLead = "         \t      \t   \t   \t                    \t";

class FilteredListReportTest : public ReportTest {
protected:
    // Writes with the fixture's desk, so host settings and book changes made earlier in a test
    // apply.
    bool write() { return reports::WriteFilteredListReport(desk); }

    // The data rows: after the heading and ruler rows, up to the first totals ruler.
    Lines rows() const { return bodyLinesBetween(3, TotalsRuler); }
};

// The expected rows put the 10/Apr payment before the 05/Apr invoice, so the report follows the
// grid rather than sorting by date. The 70.00 payment and the 117.50 receipt are also the two
// column totals.
TEST_F(FilteredListReportTest, ListsTheGridInItsOrderWithTotalsAndCount)
{
    loadCompany();
    ASSERT_TRUE(write());

    // The first five lines are the settings lines written for the viewer. Memos are cut to 20
    // characters, so "Consulting  April wo" ends mid-word.
    EXPECT_EQ(reportLines(),
              (Lines{
                  "ARIAL",
                  "8",
                  "000720",
                  "000720",
                  "000001",
                  "Quillbook 2000-32 Current Filtered List : Acme Trading Ltd 15/Jun/2025 09:30:05",
                  "Filter : (CURRENT)           ",
                  "*** REPORT STARTS ***",
                  " ",
                  " ",
                  "Date     \tRef \tType \tVAT \tMemo            \tPayment \tReceipt \t Rec\tPd? \tBank \tCust \tCat",
                  "_________\t______\t___\t___\t____________________\t___________\t___________\t ___\t___\t______\t______\t____",
                  " ",
                  "10/Apr/2024\tCHQ100\tPAY\tSPL\tOffice supplies     \t      70.00\t           \t  Y\t   \tBANK01\t      \tSTAT",
                  "05/Apr/2024\tINV001\tINV\tSTD\tConsulting  April wo\t           \t     117.50\t   \t Y \tBANK01\tACME01\tSALE",
                  TotalsRuler,
                  TotalsLead + "      70.00\t     117.50",
                  TotalsRuler,
                  "",
                  "2 Records",
                  " ",
                  "*** End Of\t Report ***",
              }));
    // Datapeek output starts exactly one program: the viewer from the program folder, given
    // QBLAUNCH instead of the file name. The pointer is back to 0 once writing ends.
    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "/opt/quillbook\\DATAPEEK.EXE QBLAUNCH");
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(services.mousePointer(), 0);
}

// Notepad output has no settings lines, so the title is the first line, and Notepad is given the
// file name.
TEST_F(FilteredListReportTest, WithNotepadChosenTheFileStartsAtTheTitle)
{
    loadCompany();
    host.output = reports::ReportOutput::Notepad;
    ASSERT_TRUE(write());
    EXPECT_EQ(reportLines().front(), "Quillbook 2000-32 Current Filtered List : Acme Trading Ltd 15/Jun/2025 09:30:05");
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "Notepad.exe QB.TXT");
}

// Each case changes which totals the host reports as shown and checks only the totals row.
TEST_F(FilteredListReportTest, TotalsRowFollowsTheTotalsLabels)
{
    loadCompany();
    // A hidden payment total leaves a 12-space blank field before the receipt. A hidden receipt
    // total just ends the row after the payment.
    const struct {
        bool payVisible;
        bool rcpVisible;
        std::string row;
    } cases[] = {
        {true, true, TotalsLead + "      70.00\t     117.50"},
        {false, true, TotalsLead + "            \t     117.50"},
        {true, false, TotalsLead + "      70.00"},
        {false, false, TotalsLead + "            "},
    };
    for (const auto& c : cases) {
        host.payTotalVisible = c.payVisible;
        host.rcpTotalVisible = c.rcpVisible;
        ASSERT_TRUE(write());
        const Lines body = bodyLines();
        ASSERT_GE(body.size(), 7u);
        // Counting from the end, the body finishes with the end line, a blank, the count, an empty
        // line and the closing ruler, so the totals row is sixth from last. The flags are streamed
        // so a failure shows which case broke.
        EXPECT_EQ(body[body.size() - 6], c.row) << c.payVisible << c.rcpVisible;
    }
}

// No company is loaded, so there are no rows, yet the totals block still prints 0.00 for both
// columns and the count reads "0 Records".
TEST_F(FilteredListReportTest, EmptyListHasHeadingsTotalsAndNoRows)
{
    EXPECT_TRUE(write());
    EXPECT_EQ(bodyLines(), (Lines{
                               "Date     \tRef \tType \tVAT \tMemo            \tPayment \tReceipt \t Rec\tPd? \tBank \tCust \tCat",
                               "_________\t______\t___\t___\t____________________\t___________\t___________\t ___\t___\t______\t______\t____",
                               " ",
                               TotalsRuler,
                               TotalsLead + "       0.00\t       0.00", // the empty list's totals, as under the grid
                               TotalsRuler,
                               "",
                               "0 Records",
                               " ",
                               "*** End Of\t Report ***",
                           }));
}

// A named filter is padded to a fixed width after "Filter : ". An empty name, or a default
// FilterSetup, gives an empty subtitle line.
TEST_F(FilteredListReportTest, SubtitleNamesTheFilterOrIsEmpty)
{
    const struct {
        core::FilterSetup filter;
        std::string line;
    } cases[] = {
        {[] { core::FilterSetup f; f.Name = "All Off"; return f; }(), "Filter : All Off             "},
        {[] { core::FilterSetup f; f.Name = ""; return f; }(), ""},
        {core::FilterSetup{}, ""}, // a cleared set-up: its name is NUL characters
    };
    for (const auto& c : cases) {
        book.ledger.Filters.CurrentFilter = c.filter;
        ASSERT_TRUE(write());
        // Index 6 is the subtitle because the five settings lines and the title come first under
        // the default Datapeek output.
        EXPECT_EQ(reportLines()[6], c.line);
        // The raw bytes are checked as well, so a NUL that line splitting could hide would still
        // be caught.
        EXPECT_EQ(readBytes(reportPath()).find('\0'), std::string::npos);
    }
}

// The filter's types are set so that all three added transactions are listed. The bill's amount
// goes to Payment and the invoice's and receipt's to Receipt. The two bytes inside the invoice
// memo print as two spaces before the 20-character cut. The 1,234,567.89 receipt is 12 characters,
// one wider than the column, and is printed whole rather than truncated.
TEST_F(FilteredListReportTest, AmountsGoToTheirSideAndWideAmountsStayWhole)
{
    book.ledger.Filters.CurrentFilter.Types = "PRIBYZ";
    addTransaction("01/May/2024", "BIL", 12.50, "STD", false, false, "Parts for the Leeds workshop\xFC\xFDsecond line");
    addTransaction("02/May/2024", "INV", 12.50, "STD", false, true, "Ab\xFC\xFD" "cdefghijklmnopqrstuvwxyz");
    addTransaction("03/May/2024", "RCP", 1234567.89);
    ASSERT_TRUE(write());
    const Lines found = rows();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], "01/May/2024\t      \tBIL\tSTD\tParts for the Leeds \t      12.50\t           \t   \t   \tBANK01\t      \tSALE");
    EXPECT_EQ(found[1], "02/May/2024\t      \tINV\tSTD\tAb  cdefghijklmnopqr\t           \t      12.50\t   \t Y \tBANK01\t      \tSALE");
    EXPECT_EQ(found[2], "03/May/2024\t      \tRCP\tSTD\tGoods               \t           \t1,234,567.89\t   \t   \tBANK01\t      \tSALE");
}

// A desk whose folder does not exist cannot open the report. A critical box shows the path error,
// no viewer starts and the pointer is restored.
TEST_F(FilteredListReportTest, UnwritableFolderGivesFileErrorAndStartsNothing)
{
    loadCompany();
    // A separate desk is used, so the fixture's desk is unchanged.
    reports::ReportDesk nowhere(book, host, folder / "missing");
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_FALSE(reports::WriteFilteredListReport(nowhere));
    EXPECT_EQ(services.messageTexts(), Lines{"File error : Path not found"});
    EXPECT_EQ(services.messageBoxes()[0].box.icon, platform::Icon::Critical);
    expectNothingStarted();
    EXPECT_EQ(services.mousePointer(), 0);
}

// Each report takes its own stamp: after the clock moves to 10:00:00, the second title carries the
// new time rather than 09:30:05.
TEST_F(FilteredListReportTest, NextReportTakesANewStamp)
{
    loadCompany();
    ASSERT_TRUE(write());
    setClock(10, 0, 0);
    ASSERT_TRUE(write());
    EXPECT_EQ(reportLines()[5], "Quillbook 2000-32 Current Filtered List : Acme Trading Ltd 15/Jun/2025 10:00:00");
}

} // namespace
