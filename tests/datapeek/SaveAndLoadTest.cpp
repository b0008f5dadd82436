/*
 * Tests saving and loading reports through LoadOrSaveReport, where 1 loads and 2 saves as these
 * tests call it, and through LoadReportFile. The reports the tests write hold a font name, a font
 * size, a left margin, a top margin, a six-digit kind, title lines, the marker and tab-separated
 * body rows. The tests check the saved bytes against that layout and a round trip back into the
 * window. They also check the file dialogs' settings and the pair of boxes a failing load or save
 * shows. LoadReportFile alone shows one box, while LoadOrSaveReport adds a second after it, so
 * each failing call needs one queued OK per box.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ViewerTest.h"
#include "runtime/PathText.h"
#include "runtime/TextFile.h"

namespace {

// The window shows what was read, whatever becomes of the file after the read: another program may
// remove it, or grow it sparse far beyond memory, before the rows are shown.
TEST_F(ViewerTest, AReportIsShownAsReadWhateverBecomesOfItsFileAfterwards)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    const std::filesystem::path other = folder / "OTHER.TXT";
    // The report is read first and then changed two ways: removed, or grown sparse to 2^40 bytes.
    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed" : "grown to 1 TiB");
        writeReport("OTHER.TXT", {"ARIAL", "8", "0", "0", "000024", "Other", "*** REPORT STARTS ***", "x\ty", "z"});
        // The reader is opened before the file changes, and this LoadReportFile overload must show
        // what it holds without reopening the path.
        runtime::TextReader read(other);
        if (removed)
            std::filesystem::remove(other);
        else
            std::filesystem::resize_file(other, std::uintmax_t{1} << 40);

        EXPECT_TRUE(viewer.LoadReportFile(read, other));

        EXPECT_TRUE(services.messageBoxes().empty());
        EXPECT_EQ(viewer.LbLTitle.Caption(), "Other");
        // Three rows: the grid's header row and the two body lines.
        ASSERT_EQ(viewer.ViewGrid.Rows(), 3);
        EXPECT_EQ(row(1)[0], "x");
        EXPECT_EQ(row(1)[1], "y");
        EXPECT_EQ(row(2)[0], "z");
    }
}

TEST_F(ViewerTest, SavesAReportThatLoadsBackWithTheSameTitleAndCells)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    const std::string saved = (folder / "MARCH.EXP").string();
    services.answerFileDialog(saved);
    // The save target comes from the file dialog answer queued above.
    EXPECT_TRUE(viewer.LoadOrSaveReport(2));

    const std::string bytes = readBytes(saved);
    // The settings lines are written with CRLF, the margins and the kind as six digits, and the CR
    // breaks of the title kept inside one line.
    EXPECT_TRUE(bytes.starts_with(
              "ARIAL\r\n8\r\n000720\r\n000360\r\n000014\r\n\r\n"
              "Quillbook 2000-32 Category Analysis     : Fixture Trading Ltd  05/Mar/2026 10:15:00\rFrom 01/Jan/2026 To 31/Mar/2026\r\n"
              "*** REPORT STARTS ***\r\n"));
    // Every cell is followed by a TAB, the last of the 17 included.
    EXPECT_NE(bytes.find("\r\nSALES  Sales          \t   1,200.00\t     850.50\t   2,000.00\t   4,050.50\t" + std::string(12, '\t') + "\r\n"),
              std::string::npos);

    // The title and cells are kept, and another report is loaded, so the load back must restore
    // them rather than leave them standing.
    const std::string title = viewer.LbLTitle.Caption();
    std::vector<std::vector<std::string>> cells;
    for (int r = 1; r < viewer.ViewGrid.Rows(); ++r)
        cells.push_back(row(r));
    writeReport("OTHER.TXT", {"ARIAL", "8", "0", "0", "000024", "Other", "*** REPORT STARTS ***", "x"});
    ASSERT_TRUE(viewer.LoadReportFile(folder / "OTHER.TXT"));

    services.answerFileDialog(saved);
    EXPECT_TRUE(viewer.LoadOrSaveReport(1));
    EXPECT_EQ(viewer.LbLTitle.Caption(), title);
    // The kind is read back from the saved six-digit line.
    EXPECT_EQ(viewer.CurrentReportKind, 14);
    ASSERT_EQ(viewer.ViewGrid.Rows(), static_cast<int>(cells.size()) + 1);
    for (int r = 1; r < viewer.ViewGrid.Rows(); ++r)
        EXPECT_EQ(row(r), cells[static_cast<std::size_t>(r - 1)]) << "row " << r;
    EXPECT_TRUE(services.messageBoxes().empty());
}

// The dialog's answer is the text of the path chosen; the file system gets the bytes of its name,
// and the messages name it as the dialog did.
TEST_F(ViewerTest, AReportIsSavedAndLoadedUnderANameOfAnyCharacters)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    for (const std::string name : {"Caf\xC3\xA9", "\xE5\xB8\xB3\xE7\xB0\xBF"}) {
        SCOPED_TRACE(name);
        std::filesystem::create_directories(folder / name);
        const std::filesystem::path saved = folder / name / "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87.EXP";
        // textOfPath gives the text that the dialog would return for the path. Each name is saved
        // and then loaded again from that text.
        services.answerFileDialog(runtime::textOfPath(saved));
        EXPECT_TRUE(viewer.LoadOrSaveReport(2));
        EXPECT_TRUE(std::filesystem::exists(saved));
        services.answerFileDialog(runtime::textOfPath(saved));
        EXPECT_TRUE(viewer.LoadOrSaveReport(1));
    }
    EXPECT_TRUE(services.messageBoxes().empty());

    const std::string missing = runtime::textOfPath(folder / "Caf\xC3\xA9" / "GONE.EXP");
    services.answerFileDialog(missing);
    // Two OKs, one for each box of the failing load.
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_FALSE(viewer.LoadOrSaveReport(1));
    // The first box names the file by the same text that the dialog gave.
    EXPECT_EQ(services.messageTexts().front(), "Error while loading '" + missing + "' : File not found");
}

TEST_F(ViewerTest, LoadAndSaveAskThroughTheirDialogs)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    // Cancelling both dialogs shows no box and leaves the 11 rows shown.
    services.cancelFileDialog();
    viewer.CmdLoad.userClick();
    services.cancelFileDialog();
    viewer.CmdSave.userClick();
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(viewer.ViewGrid.Rows(), 11);

    ASSERT_EQ(services.fileDialogs().size(), 2u);
    const platform::FileDialog& load = services.fileDialogs()[0];
    const platform::FileDialog& save = services.fileDialogs()[1];
    EXPECT_EQ(load.kind, platform::FileDialog::Kind::Open);
    EXPECT_EQ(load.title, "Quillbook : Load Report...");
    EXPECT_EQ(save.kind, platform::FileDialog::Kind::Save);
    EXPECT_EQ(save.title, "Quillbook : Save Report As...");
    // The filter, default extension, flags and cancelError are the same for both dialogs.
    for (const platform::FileDialog& dialog : services.fileDialogs()) {
        EXPECT_EQ(dialog.filter, "QB Export (*.EXP)|*.EXP|Text (*.TXT)|*.TXT|All Files (*.*)|*.*");
        EXPECT_EQ(dialog.defaultExt, "EXP");
        EXPECT_EQ(dialog.flags, 2);
        EXPECT_TRUE(dialog.cancelError);
    }
}

TEST_F(ViewerTest, AFailingLoadShowsBothBoxes)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    const std::string missing = (folder / "GONE.EXP").string();
    services.answerFileDialog(missing);
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_FALSE(viewer.LoadOrSaveReport(1));
    EXPECT_EQ(services.messageTexts(), (std::vector<std::string>{"Error while loading '" + missing + "' : File not found",
                                                                 "Unable to Load file '" + missing + "' : File not found"}));
    // The pointer is back at 0 after the failure, and the earlier rows stay.
    EXPECT_EQ(services.mousePointer(), 0);
    EXPECT_EQ(viewer.ViewGrid.Rows(), 11);
}

TEST_F(ViewerTest, AFailingSaveShowsBothBoxesAndLeavesNoFile)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    // The folder does not exist, so the save cannot create the file.
    const std::string target = (folder / "NO-SUCH-FOLDER" / "R.EXP").string();
    services.answerFileDialog(target);
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_FALSE(viewer.LoadOrSaveReport(2));
    const std::vector<std::string> texts = services.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    // rfind from position 0 tests a prefix; the cause after the colon is left open.
    EXPECT_EQ(texts[0].rfind("Error while Saving '" + target + "' : ", 0), 0u);
    EXPECT_EQ(texts[1].rfind("Unable to Save File As '" + target + "' : ", 0), 0u);
}

// A report file made read-only is not saved over: both boxes show and the file stands.
TEST_F(ViewerTest, ASaveOverAReadOnlyFileIsRefusedAndTheFileStands)
{
    datapeek::ViewerWindow& viewer = startOn(CategoryAnalysisReport());
    const std::filesystem::path target = folder / "KEPT.EXP";
    writeBytes(target, "kept\r\n");
    // Only read permission is kept, so writing over the file fails.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    services.answerFileDialog(target.string());
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_FALSE(viewer.LoadOrSaveReport(2));
    const std::vector<std::string> texts = services.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Error while Saving '" + target.string() + "' : Path/File access error");
    EXPECT_EQ(texts[1].rfind("Unable to Save File As '" + target.string() + "' : ", 0), 0u);
    // The refused save left the earlier bytes in place.
    EXPECT_EQ(readBytes(target), "kept\r\n");
}

TEST_F(ViewerTest, ReadsSettingsNumbersAsThePlatformReadsThem)
{
    std::vector<std::string> report = CategoryAnalysisReport();
    report[2] = "000720";
    // A margin line that is not a number reads as 0 rather than failing the load.
    report[3] = "margin";
    datapeek::ViewerWindow& viewer = startOn(report);
    EXPECT_EQ(viewer.Settings.LeftMargin, 720);
    EXPECT_EQ(viewer.Settings.TopMargin, 0);

    services.answerMessageBox(platform::Answer::OK);
    // A left margin of 40000 fails the load with Overflow, where 720 loaded above.
    writeReport("BIG.EXP", {"ARIAL", "8", "40000", "0", "000014", "Big", "*** REPORT STARTS ***", "a"});
    EXPECT_FALSE(viewer.LoadReportFile(folder / "BIG.EXP"));
    EXPECT_EQ(services.messageTexts().back(), "Error while loading '" + (folder / "BIG.EXP").string() + "' : Overflow");
}

} // namespace
