/*
 * Tests the viewer's export, its shell-open failure texts, the window's resize and title layout,
 * row selection, Escape, and Tab order. Each ViewerTest case opens the viewer on a report in the
 * fixture's folder with start or startOn, queues scripted answers on services, and drives the
 * window with user clicks or keys. Afterwards it reads back files, message boxes and opened files.
 * A handler given to onModal runs inside the later ExportBtn click, while the dialog is modal. Its
 * answers and message-box replies must therefore be queued before that click.
 */
#include <functional>
#include <string>
#include <vector>

#include "ViewerTest.h"
#include "datapeek/ExportForm.h"
#include "support/TabRound.h"

namespace {

using datapeek::ExportForm;

// The export hands on the report file as the main program wrote it, byte for byte, whatever the
// window shows: here a saved report loaded after the start.
TEST_F(ViewerTest, ExportCopiesTheReportFileAndOpensTheCopy)
{
    // The text ends with a lone CR and no line end, so any copy that rewrote line ends or trimmed
    // the tail would no longer match byte for byte.
    const std::string written = ReportText(CategoryAnalysisReport()) + "Last line\rwith a lone CR, no line end";
    writeBytes(folder / "QB.TXT", written);
    datapeek::ViewerWindow& viewer = start();
    // Loading another report after the start makes the window show something other than QB.TXT,
    // yet both copies below must still equal QB.TXT.
    writeReport("SAVED.EXP", {"ARIAL", "8", "0", "0", "000013", "", "Saved income report", "*** REPORT STARTS ***", "Income\t 10.00\t"});
    ASSERT_TRUE(viewer.LoadReportFile(folder / "SAVED.EXP"));
    // An earlier QB.123 with other bytes shows that the second export overwrites it.
    writeBytes(folder / "QB.123", "an older export");
    // The first ExpBtn click exports under the default first option and gives QB.XLS. Clicking the
    // second option and exporting again gives QB.123. Cancel then closes the dialog.
    services.onModal<ExportForm>("EXPORTFORM", [](ExportForm& dialog) {
        EXPECT_EQ(dialog.Caption(), "Export Report");
        EXPECT_EQ(dialog.Frame1.Caption(), "Export As...");
        EXPECT_TRUE(dialog.Option1[0].Value());
        EXPECT_EQ(dialog.Option1[0].Caption(), "&Microsoft Excel");
        EXPECT_EQ(dialog.Option1[1].Caption(), "&Lotus 123");
        dialog.ExpBtn.userClick();
        // The dialog stays open after an export.
        EXPECT_TRUE(dialog.Visible());
        dialog.Option1[1].userClick();
        dialog.ExpBtn.userClick();
        dialog.CancelBtn.userClick();
    });
    viewer.ExportBtn.userClick();

    // No box shows, and each copy is opened in the order of the two export clicks.
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(services.openedFiles(), (std::vector<std::filesystem::path>{folder / "QB.XLS", folder / "QB.123"}));
    EXPECT_EQ(readBytes(folder / "QB.XLS"), written);
    EXPECT_EQ(readBytes(folder / "QB.123"), written) << "an earlier copy is replaced without a question";
    // The source report stands as written after both copies.
    EXPECT_EQ(readBytes(folder / "QB.TXT"), written);
}

TEST_F(ViewerTest, ExportWithNoProgramForTheKindLeadsWithWhereTheReportWent)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    // The scripted shell open answers 31, which is none of 0, 2 or 21, so the message ends with
    // the numbered text that ShellOpenFailure gives for it.
    services.setShellOpenResult(31);
    // One OK answers the one box this failure shows.
    services.answerMessageBox(platform::Answer::OK);
    services.onModal<ExportForm>("EXPORTFORM", [](ExportForm& dialog) {
        dialog.Option1[1].userClick();
        dialog.ExpBtn.userClick();
        dialog.CancelBtn.userClick();
    });
    viewer.ExportBtn.userClick();
    // The copy is made before the open fails, so it is in place when the message names it.
    EXPECT_EQ(readBytes(folder / "QB.123"), readBytes(folder / "QB.TXT"));
    ASSERT_EQ(services.messageBoxes().size(), 1u);
    EXPECT_EQ(services.messageBoxes()[0].box.text, "The report was written to '" + (folder / "QB.123").string() +
                                                   "', but no program is set to open .123 files.\r\n\r\n"
                                                   "Error Unable to Launch Export File - Error Type UnKnown:  31");
    EXPECT_EQ(services.messageBoxes()[0].box.buttons, platform::Buttons::OK);
}

// Known answers get their own text. Any other number is printed after the colon with a sign place:
// a blank for 1, giving two blanks, and a minus for -4.
TEST(ShellOpenFailureTest, NamesKnownAnswersAndNumbersTheRest)
{
    EXPECT_EQ(datapeek::ShellOpenFailure(0), "Insufficient System Memory or Corrupt Program File");
    EXPECT_EQ(datapeek::ShellOpenFailure(2), "File not Found");
    EXPECT_EQ(datapeek::ShellOpenFailure(21), "Program Requires Windows 32-Bit extensions");
    EXPECT_EQ(datapeek::ShellOpenFailure(1), "Error Unable to Launch Export File - Error Type UnKnown:  1");
    EXPECT_EQ(datapeek::ShellOpenFailure(-4), "Error Unable to Launch Export File - Error Type UnKnown: -4");
}

// A report file that cannot be read, or a copy that cannot be put in place, is told and nothing opens.
TEST_F(ViewerTest, AnExportThatCannotBeMadeIsReportedAndOpensNothing)
{
    const std::filesystem::path report = folder / "QB.TXT";
    const std::filesystem::path copy = folder / "QB.XLS";
    const struct {
        const char* name;
        std::function<void()> setUp;
        std::string message;
    } cases[] = {
        {"no report file", [&] { std::filesystem::remove(report); },
         "Error: The report file '" + report.string() + "' cannot be read : File not found"},
        {"a folder where the copy goes", [&] { std::filesystem::create_directory(copy); }, "Error: Path/File access error"},
    };
    // The fixture's services outlive each iteration, so messageBoxes keeps growing. Counting shown
    // first lets the check look only at this case's box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
        const std::size_t shown = services.messageBoxes().size();
        // setUp runs after startOn, so the report was read and shown, and only the export meets
        // the missing file or the folder.
        c.setUp();
        services.answerMessageBox(platform::Answer::OK);
        services.onModal<ExportForm>("EXPORTFORM", [](ExportForm& dialog) {
            // The default first option aims the copy at QB.XLS, the path the second case blocks
            // with a folder.
            dialog.ExpBtn.userClick();
            dialog.CancelBtn.userClick();
        });
        viewer.ExportBtn.userClick();
        ASSERT_EQ(services.messageBoxes().size(), shown + 1);
        EXPECT_EQ(services.messageBoxes().back().box.text, c.message);
        // is_regular_file rather than exists, because in the second case a folder stands at that
        // path.
        EXPECT_FALSE(std::filesystem::is_regular_file(copy));
        EXPECT_TRUE(services.openedFiles().empty());
    }
}

TEST_F(ViewerTest, ResizeKeepsTheSmallestSizeAndLaysTheControlsOut)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    // 4000 wide is raised to 5070, the least width, while the height of 5000 is kept.
    viewer.Move(0, 0, 4000, 5000);
    EXPECT_EQ(viewer.Width(), 5070);
    EXPECT_EQ(viewer.Height(), 5000);
    // 2000 high is raised to 3090, the least height.
    viewer.Move(0, 0, 6000, 2000);
    EXPECT_EQ(viewer.Height(), 3090);

    // At 9000 by 6000 the title is 8610 wide. The grid's height is 6000 less the title's and the
    // command frame's heights, less 800.
    viewer.Move(0, 0, 9000, 6000);
    EXPECT_EQ(viewer.LbLTitle.Width(), 9000 - 390);
    EXPECT_EQ(viewer.ViewGrid.Width(), viewer.LbLTitle.Width());
    EXPECT_EQ(viewer.ViewGrid.Top(), viewer.LbLTitle.Top() + viewer.LbLTitle.Height() + 75);
    EXPECT_EQ(viewer.ViewGrid.Height(), 6000 - viewer.LbLTitle.Height() - viewer.FrameCommand.Height() - 800);
    EXPECT_EQ(viewer.FrameCommand.Width(), viewer.ViewGrid.Width());
    // CmdSave is centred in the frame, with both halves taken by integer division.
    EXPECT_EQ(viewer.CmdSave.Left(), viewer.FrameCommand.Width() / 2 - viewer.CmdSave.Width() / 2);
    // CmdPrint's right edge sits 240 inside the frame's right edge.
    EXPECT_EQ(viewer.CmdPrint.Left() + viewer.CmdPrint.Width(), viewer.FrameCommand.Width() + viewer.FrameCommand.Left() - 240);
}

// A title in a large font, one line wider than the window: each line shows whole on one line, and
// the grid starts below the last.
TEST_F(ViewerTest, TheTitleKeepsEachLineWholeAboveTheGridInAnyFont)
{
    const std::string wide = "From 01/Jan/2025 To 31/Dec/2025 for every account of the book, each of its transactions";
    datapeek::ViewerWindow& viewer = startOn(
        {"ARIAL", "24", "0", "0", "000009", "Bank Activity Report", wide, "** Detail **", "*** REPORT STARTS ***", "a\tb", "c\td"});
    const platform::Font& font = viewer.LbLTitle.font();
    // The title lines are joined with CR, and the marker line is not part of the caption.
    EXPECT_EQ(viewer.LbLTitle.Caption(), "Bank Activity Report\r" + wide + "\r** Detail **");
    EXPECT_GT(viewer.LbLTitle.Width(), services.textWidth(font, wide)) << "no line is broken";
    // The height is the measured height of the whole caption plus 75, so the grid below never
    // covers the last line.
    EXPECT_EQ(viewer.LbLTitle.Height(), services.textHeight(font, viewer.LbLTitle.Caption()) + 75);
    EXPECT_EQ(viewer.ViewGrid.Top(), viewer.LbLTitle.Top() + viewer.LbLTitle.Height() + 75);
    // The title may run wider than the window, but the grid is held to the window width less 390.
    EXPECT_EQ(viewer.ViewGrid.Width(), viewer.Width() - 390) << "the grid keeps to the window";
}

// At the start and after a Load only the current row shows selected, as after a click.
TEST_F(ViewerTest, ALoadedReportShowsOnlyItsFirstRowSelected)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    const auto expectFirstRowSelected = [&viewer] {
        EXPECT_EQ(viewer.ViewGrid.Row(), 1);
        EXPECT_EQ(viewer.ViewGrid.Col(), 1);
        EXPECT_EQ(viewer.ViewGrid.SelStartRow(), 1);
        EXPECT_EQ(viewer.ViewGrid.SelEndRow(), 1);
        EXPECT_EQ(viewer.ViewGrid.SelStartCol(), 1);
        // The selection spans columns 1 to 17, the most cells a row keeps.
        EXPECT_EQ(viewer.ViewGrid.SelEndCol(), 17);
    };
    expectFirstRowSelected();
    // Clicking elsewhere first means that the check after the load proves the selection was reset.
    viewer.ViewGrid.userClickCell(5, 3);
    writeReport("AGAIN.TXT", CategoryAnalysisReport());
    ASSERT_TRUE(viewer.LoadReportFile(folder / "AGAIN.TXT"));
    expectFirstRowSelected();
}

TEST_F(ViewerTest, AClickOrAKeyboardMoveSelectsTheWholeRow)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    viewer.ViewGrid.userClickCell(5, 3);
    EXPECT_EQ(viewer.ViewGrid.SelStartRow(), 5);
    EXPECT_EQ(viewer.ViewGrid.SelEndRow(), 5);
    EXPECT_EQ(viewer.ViewGrid.SelStartCol(), 1);
    EXPECT_EQ(viewer.ViewGrid.SelEndCol(), 17);
    EXPECT_EQ(viewer.ViewGrid.Col(), 1);

    // A move to row 6, column 2, followed by a key release with code 40, must still end with row 6
    // selected whole and the current column back at 1.
    viewer.ViewGrid.userMoveTo(6, 2);
    viewer.userKeyUp(40);
    EXPECT_EQ(viewer.ViewGrid.SelStartRow(), 6);
    EXPECT_EQ(viewer.ViewGrid.SelEndCol(), 17);
    EXPECT_EQ(viewer.ViewGrid.Col(), 1);
}

} // namespace

namespace {

// Escape in the grid closes the viewer as Close does.
TEST_F(ViewerTest, EscapeClosesTheViewerAsCloseDoes)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    viewer.setFocus(viewer.ViewGrid);
    // Escape in the grid ends the program through the same path as Close.
    viewer.userKeyDown(platform::KeyEscape);
    EXPECT_TRUE(services.programEnded());
}

TEST_F(ViewerTest, TabGoesRoundTheWindowFromTheGridAndRoundTheExportDialog)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    viewer.ViewGrid.setFocus();
    // An empty fault text means Tab went round every control in order, starting from the grid.
    EXPECT_EQ(tabRoundFault(viewer), "");
    services.onModal<ExportForm>("EXPORTFORM", [](ExportForm& dialog) {
        EXPECT_EQ(tabRoundFault(dialog), "");
        dialog.CancelBtn.userClick();
    });
    viewer.ExportBtn.userClick();
    // allScriptsUsed shows that the dialog's handler ran, so the Tab check inside it was reached.
    EXPECT_TRUE(services.allScriptsUsed());
}

} // namespace
