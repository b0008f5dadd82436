/*
 * Tests the start of the viewer and the reading of reports. A start is refused unless the command
 * line holds the launch token. The category analysis report at start is checked for its caption,
 * title, cells, column widths and alignments. Further tests cover how title lines and the marker
 * are told apart, and loads that fail while the rows already shown stay. They also cover rows cut
 * to 17 cells, layouts that depend on the report's kind, row counts past 32767, and a report
 * missing at start. Each test reads its results back from the window's controls and the scripted
 * services.
 */
#include <string>
#include <vector>

#include "ViewerTest.h"
#include "datapeek/ColumnFit.h"

namespace {

using Cells = std::vector<std::string>;

TEST_F(ViewerTest, RefusesAStartWithoutTheLaunchTokenInTheViewersOwnBox)
{
    writeReport("QB.TXT", CategoryAnalysisReport());
    // Empty, lower case, a leading blank, and the token followed by another word are all refused.
    // Trailing blanks alone are accepted, as a later test shows.
    for (const std::string commandLine : {"", "qblaunch", " QBLAUNCH", "QBLAUNCH X"}) {
        SCOPED_TRACE("command line '" + commandLine + "'");
        // A services object of its own keeps this refusal's box out of the fixture's services.
        platform::ScriptedServices refused;
        refused.setCommandLine(commandLine);
        refused.answerMessageBox(platform::Answer::OK);
        // The window is built directly, so the command line set just above is the one it reads.
        datapeek::ViewerWindow viewer(refused, folder.path());
        viewer.Show();
        ASSERT_EQ(refused.messageBoxes().size(), 1u);
        const platform::MessageBox& box = refused.messageBoxes()[0].box;
        EXPECT_EQ(box.text, "QB Viewer runs only from within Quillbook");
        EXPECT_EQ(box.title, "QB Viewer (32-bit) : ");
        EXPECT_EQ(box.icon, platform::Icon::Critical);
        EXPECT_EQ(box.buttons, platform::Buttons::OK);
        // The refusal shows its box without a beep.
        EXPECT_TRUE(refused.beeps().empty());
        EXPECT_TRUE(refused.programEnded());
    }
}

TEST_F(ViewerTest, ShowsTheCategoryAnalysisWithItsTitleCellsWidthsAndAlignments)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_FALSE(services.programEnded());
    EXPECT_EQ(viewer.Caption(), "QB Viewer (32-bit) : Category Analysis Report");
    EXPECT_EQ(viewer.LbLTitle.Caption(),
              "Quillbook 2000-32 Category Analysis     : Fixture Trading Ltd  05/Mar/2026 10:15:00\rFrom 01/Jan/2026 To 31/Mar/2026");
    EXPECT_EQ(viewer.Settings.FontName, "ARIAL");
    EXPECT_EQ(viewer.Settings.FontSize, "8");
    EXPECT_EQ(viewer.Settings.LeftMargin, 720);
    EXPECT_EQ(viewer.Settings.TopMargin, 360);
    // The kind comes from the report's six-digit line, 000014.
    EXPECT_EQ(viewer.CurrentReportKind, 14);

    // Every body line is a row, the closing lines included.
    ASSERT_EQ(viewer.ViewGrid.Rows(), 11);
    // The first body line is blank, so row 1 has no cells.
    EXPECT_EQ(row(1), Cells{});
    EXPECT_EQ(row(3), (Cells{"Category              ", "   Jan 2026", "   Feb 2026", "   Mar 2026", "      Total"}));
    EXPECT_EQ(row(6), (Cells{"RENT   Rent           ", "    -500.00", "    -500.00", "    -500.00", "  -1,500.00"}));
    EXPECT_EQ(row(10), (Cells{"*** End Of", " Report ***"}));

    // 80 twips to an average character at 8 points.
    EXPECT_EQ(viewer.ScreenCharWidth, 80);
    // Column 0 is set 1 twip wide.
    EXPECT_EQ(viewer.ViewGrid.ColWidth(0), 1);
    // Column 1's ruler fills its 22 characters: the column keeps room for the grid's margins too.
    EXPECT_EQ(viewer.ViewGrid.ColWidth(1), 22 * 80 + datapeek::CellTextRoom);
    for (int col = 2; col <= 17; ++col)
        EXPECT_EQ(viewer.ViewGrid.ColWidth(col), 13 * 80) << "column " << col;
    EXPECT_EQ(viewer.ViewGrid.ColAlignment(1), platform::LeftJustify);
    for (int col = 2; col <= 16; ++col)
        EXPECT_EQ(viewer.ViewGrid.ColAlignment(col), platform::RightJustify) << "column " << col;
    // The last of the 17 columns is left-justified again.
    EXPECT_EQ(viewer.ViewGrid.ColAlignment(17), platform::LeftJustify);
    EXPECT_EQ(viewer.ViewGrid.FontName(), "ARIAL");
    EXPECT_EQ(viewer.ViewGrid.FontSize(), 8);
}

TEST_F(ViewerTest, StartsWithTheTokenFollowedByBlanks)
{
    writeReport("QB.TXT", CategoryAnalysisReport());
    // The token with two trailing blanks starts the viewer, and QB.TXT is read.
    start("QBLAUNCH  ");
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_FALSE(services.programEnded());
    EXPECT_EQ(window->ViewGrid.Rows(), 11);
}

TEST_F(ViewerTest, ReadsTitleLinesAndMarkerAsTheyStand)
{
    std::vector<std::string> report = CategoryAnalysisReport();
    // Blank lines before the first title line vanish; one after it stays. A marker in lower case
    // with trailing blanks is still the marker, one with leading blanks is a title line.
    report.erase(report.begin() + 5, report.begin() + 8);
    report.insert(report.begin() + 5, {"", "   ", "First title", "", "  *** REPORT STARTS ***", "*** report starts ***   "});
    datapeek::ViewerWindow& viewer = startOn(report);
    // The blank lines before "First title" are gone. The empty line after it gives the double CR,
    // and the marker with leading blanks ends the title.
    EXPECT_EQ(viewer.LbLTitle.Caption(), "First title\r\r  *** REPORT STARTS ***");
    EXPECT_EQ(viewer.ViewGrid.Rows(), 11);
}

TEST_F(ViewerTest, AFileWithoutTheMarkerFailsAndKeepsThePreviousRows)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    services.answerMessageBox(platform::Answer::OK);
    // Kind 3 with no marker, so the read runs past the end of the file.
    writeReport("NOMARK.TXT", {"Courier New", "10", "0", "0", "000003", "Only a title", "and another"});
    EXPECT_FALSE(viewer.LoadReportFile(folder / "NOMARK.TXT"));
    EXPECT_EQ(services.messageTexts(),
              std::vector<std::string>{"Error while loading '" + (folder / "NOMARK.TXT").string() + "' : Input past end of file"});
    EXPECT_EQ(viewer.ViewGrid.Rows(), 11);
    // Kind 3 has no layout: caption and widths stay.
    EXPECT_EQ(viewer.Caption(), "QB Viewer (32-bit) : Category Analysis Report");
    // The settings read before the failure stay changed, while the rows, caption and widths do
    // not.
    EXPECT_EQ(viewer.Settings.FontName, "Courier New");
    EXPECT_EQ(viewer.ViewGrid.ColWidth(2), 13 * 80);
}

TEST_F(ViewerTest, AFileThatIsNoReportIsRefusedForWhatItIsAndChangesNothing)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    const std::string fontBefore = viewer.ViewGrid.FontName();
    const std::string settingsFontBefore = viewer.Settings.FontName;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"PAPER.PDF", std::string("%PDF-1.7\r\n%\xE2\xE3\xCF\xD3\r\n1 0 obj\r\n<< /Type /Catalog >>\r\n")},
        {"QB.TXT", "Sales by customer\r\n*** REPORT STARTS ***\r\nCUS001\t12.50\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder / c.name, c.bytes);
        services.answerMessageBox(platform::Answer::OK);
        EXPECT_FALSE(viewer.LoadReportFile(folder / c.name));
        EXPECT_EQ(services.messageTexts().back(), "Error while loading '" + (folder / c.name).string()
                                                      + "' : The file is no report this viewer can show: its first "
                                                        "line names no font of this computer");
        EXPECT_EQ(viewer.ViewGrid.Rows(), 11);
        EXPECT_EQ(viewer.Settings.FontName, settingsFontBefore);
        EXPECT_EQ(viewer.ViewGrid.FontName(), fontBefore);
        EXPECT_EQ(viewer.Caption(), "QB Viewer (32-bit) : Category Analysis Report");
    }
}

TEST_F(ViewerTest, KeepsSeventeenCellsOfALongRow)
{
    std::vector<std::string> report = CategoryAnalysisReport();
    std::string longRow = "c1";
    // The row gets 20 cells, c1 to c20, so c18 to c20 must be dropped.
    for (int c = 2; c <= 20; ++c)
        longRow += "\tc" + std::to_string(c);
    report.push_back(longRow);
    datapeek::ViewerWindow& viewer = startOn(report);
    // The last row is Rows() - 1, because row 0 is the header.
    const Cells cells = row(viewer.ViewGrid.Rows() - 1);
    ASSERT_EQ(cells.size(), 17u);
    EXPECT_EQ(cells.front(), "c1");
    EXPECT_EQ(cells.back(), "c17");
}

TEST_F(ViewerTest, AKindTwentyFourReportKeepsTheLaterColumnsOfTheReportBefore)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    writeReport("NET.TXT", {"ARIAL", "8", "0", "0", "000024", "Net list", "*** REPORT STARTS ***", "a\tb"});
    ASSERT_TRUE(viewer.LoadReportFile(folder / "NET.TXT"));
    EXPECT_EQ(viewer.Caption(), "QB Viewer (32-bit) : Current Filtered List Net of VAT");
    // Kind 24 sets only columns 1 to 10, the last to 76 × 80 = 6080. Columns 11 to 17 keep the
    // 1040 of the report before.
    const int expected[] = {880, 640, 480, 640, 720, 480, 1040, 1040, 1040, 76 * 80};
    for (int col = 1; col <= 10; ++col)
        EXPECT_EQ(viewer.ViewGrid.ColWidth(col), expected[col - 1]) << "column " << col;
    for (int col = 11; col <= 17; ++col)
        EXPECT_EQ(viewer.ViewGrid.ColWidth(col), 13 * 80) << "column " << col;
    EXPECT_EQ(viewer.ViewGrid.ColAlignment(7), platform::RightJustify);
    EXPECT_EQ(viewer.ViewGrid.ColAlignment(2), platform::LeftJustify);
}

TEST_F(ViewerTest, AnAgedBalanceReportRightAlignsEveryAmountTheTotalIncluded)
{
    datapeek::ViewerWindow& viewer = startOn(
        {"ARIAL", "8", "0", "0", "000011", "Aged", "*** REPORT STARTS ***", "SMITH\t      10.00\t\t\t\t      10.00"});
    EXPECT_EQ(viewer.ViewGrid.ColAlignment(1), platform::LeftJustify);
    for (int col = 2; col <= 6; ++col)
        EXPECT_EQ(viewer.ViewGrid.ColAlignment(col), platform::RightJustify) << "column " << col;
}

TEST_F(ViewerTest, LoadsMoreRowsThanASixteenBitCount)
{
    std::vector<std::string> report = {"ARIAL", "8", "0", "0", "000020", "Quillbook 2000-32 System Audit Report", "*** REPORT STARTS ***"};
    // 32773 body rows, with values 0 to 32772 in the first cell.
    for (int n = 0; n < 32766 + 7; ++n)
        report.push_back(std::to_string(n) + "\tT\t20260101");
    datapeek::ViewerWindow& viewer = startOn(report);
    EXPECT_TRUE(services.messageBoxes().empty());
    ASSERT_EQ(viewer.ViewGrid.Rows(), 32766 + 7 + 1);
    // Row 32773 is the last row, holding n = 32772 and its third cell.
    EXPECT_EQ(viewer.ViewGrid.TextMatrix(32773, 1), "32772");
    EXPECT_EQ(viewer.ViewGrid.TextMatrix(32773, 3), "20260101");
}

TEST_F(ViewerTest, AMissingReportAtStartShowsItsMessageAndOpensTheWindow)
{
    // The OK is queued for the one "File not found" box, since the start meets no QB.TXT.
    services.answerMessageBox(platform::Answer::OK);
    start();
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Error while loading '" + (folder / "QB.TXT").string() + "' : File not found"});
    EXPECT_FALSE(services.programEnded());
    // The window still opens, empty, after the message.
    EXPECT_TRUE(window->Visible());
}

} // namespace
