/*
 * Tests the report font dialog through the ReportTest fixture's scripted services. The constructor
 * gives the screen two fonts and stores the desk settings that every test starts from. Each test
 * either changes those settings or prepares the printer, registers a script that runs while the
 * dialog is modal, and then opens it through ChooseReportFont. Afterwards the test checks what the
 * dialog showed, what reached desk.Settings, the message boxes and the recording printer. The last
 * test builds the dialog directly over its own settings instead of going through ChooseReportFont.
 */
#include <functional>
#include <string>
#include <vector>

#include "ReportTest.h"
#include "reports/FontForm.h"

namespace {

using Lines = std::vector<std::string>;
using reports::FontForm;

// The main program's report font dialog, opened from its Fonts item over a printer with three
// fonts of which the screen shows two.
class FontFormTest : public ReportTest {
protected:
    FontFormTest()
    {
        services.setScreenFonts({"Arial", "Times New Roman"});
        // The fields are, in order, FontName, FontSize, LeftMargin and TopMargin. The Cancel and
        // refusal tests compare against these values: "ARIAL", "8", 720 and 1440.
        desk.Settings = {"ARIAL", "8", 720, 1440};
    }

    // Opens the dialog and lets `user` act in it.
    void choose(const std::function<void(FontForm&)>& user)
    {
        // The script has to be registered before the call, because ChooseReportFont shows the
        // dialog modally and the script acts on it from inside that call.
        services.onModal<FontForm>("FontForm", user);
        reports::ChooseReportFont(desk);
    }

    // OK pressed with `size` typed and no font chosen.
    void pressOkWithSize(const std::string& size)
    {
        choose([&](FontForm& dialog) {
            // An index of -1 clears any font that the stored setting preselected, so OK takes the
            // fallback font name that the no-font tests check.
            dialog.ListFonts.setListIndex(-1);
            dialog.ComboListFontSizes.userSetText(size);
            dialog.CmdOK.userClick();
        });
    }
};

TEST_F(FontFormTest, OpensOnTheScreenFontsOfThePrinterWithTheStoredSettings)
{
    // The stored name is in lower case with trailing spaces, and the list still preselects index
    // 1. Preselection therefore ignores letter case and trailing blanks.
    desk.Settings = {"times new roman  ", "10", 360, 500};
    choose([](FontForm& dialog) {
        EXPECT_EQ(dialog.Caption(), "Choose Font");
        ASSERT_EQ(dialog.ListFonts.ListCount(), 2);
        EXPECT_EQ(dialog.ListFonts.List(0), "Arial");
        EXPECT_EQ(dialog.ListFonts.List(1), "Times New Roman");
        EXPECT_EQ(dialog.ListFonts.ListIndex(), 1);
        EXPECT_EQ(dialog.ComboListFontSizes.Text(), "10");
        // The size list holds 16 entries, running from "6" at index 0 to "30" at index 15.
        EXPECT_EQ(dialog.ComboListFontSizes.ListCount(), 16);
        EXPECT_EQ(dialog.ComboListFontSizes.List(0), "6");
        EXPECT_EQ(dialog.ComboListFontSizes.List(15), "30");
        EXPECT_EQ(dialog.HScrollMargins.Value(), 360);
        EXPECT_EQ(dialog.VScrollTopBottom.Value(), 500);
        // The margin scroll bars run up to 2880, with a small change of 20 and a large change of
        // 144. The later margin arithmetic relies on these steps.
        EXPECT_EQ(dialog.HScrollMargins.Max(), 2880);
        EXPECT_EQ(dialog.HScrollMargins.SmallChange(), 20);
        EXPECT_EQ(dialog.VScrollTopBottom.LargeChange(), 144);
        EXPECT_TRUE(dialog.CmdSetUpPrt.Visible());
        EXPECT_EQ(dialog.CmdSetUpPrt.Caption(), "&Set Up Printer...");
    });
    EXPECT_EQ(services.modalForms(), Lines{"FontForm"});
    // Once the dialog has closed, the mouse pointer is back at 0.
    EXPECT_EQ(services.mousePointer(), 0);
}

TEST_F(FontFormTest, AStoredSizeOfNoValueShowsEightAndAFontTheListLacksChoosesNothing)
{
    // A stored size with no numeric value is shown as "8". A stored font that is not in the list
    // leaves the list with no selection.
    desk.Settings.FontSize = "abc";
    desk.Settings.FontName = "Courier New";
    choose([](FontForm& dialog) {
        EXPECT_EQ(dialog.ComboListFontSizes.Text(), "8");
        EXPECT_EQ(dialog.ListFonts.ListIndex(), -1);
    });
}

// The first opening changes the size and the margin and then closes with Close. The second opening
// still lists 2 fonts and 16 sizes, so each opening refills the lists rather than appending to
// them.
TEST_F(FontFormTest, EachOpeningRefillsTheListAndShowsTheSettingsAgain)
{
    choose([](FontForm& dialog) {
        dialog.ComboListFontSizes.userSetText("12");
        dialog.HScrollMargins.userStep(3);
        dialog.CmdClose.userClick();
    });
    choose([](FontForm& dialog) {
        EXPECT_EQ(dialog.ListFonts.ListCount(), 2);
        EXPECT_EQ(dialog.ComboListFontSizes.Text(), "8");
        EXPECT_EQ(dialog.ComboListFontSizes.ListCount(), 16);
        EXPECT_EQ(dialog.HScrollMargins.Value(), 720);
    });
}

TEST_F(FontFormTest, OkStoresTheChosenFontTheSizeAsTypedAndBothMargins)
{
    choose([](FontForm& dialog) {
        dialog.ListFonts.userSelect(1);
        dialog.ComboListFontSizes.userSetText("8.5");
        // Worked example: the left margin 720 plus two small steps of 20 gives 760. The top margin
        // 1440 minus one large step of 144 gives 1296.
        dialog.HScrollMargins.userStep(2);
        dialog.VScrollTopBottom.userStep(-1, true);
        dialog.CmdOK.userClick();
        // OK hides the dialog, which lets ChooseReportFont return.
        EXPECT_FALSE(dialog.Visible());
    });
    EXPECT_EQ(desk.Settings.FontName, "Times New Roman");
    EXPECT_EQ(desk.Settings.FontSize, "8.5");
    EXPECT_EQ(desk.Settings.LeftMargin, 760);
    EXPECT_EQ(desk.Settings.TopMargin, 1296);
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(FontFormTest, OkWithNoFontChosenStoresMsSerif)
{
    // The size is typed, but no font is chosen, so the stored font becomes the fixed fallback name
    // while the size is kept.
    pressOkWithSize("10");
    EXPECT_EQ(desk.Settings.FontName, "MS SERIF");
    EXPECT_EQ(desk.Settings.FontSize, "10");
}

TEST_F(FontFormTest, SizesFromFourToOneHundredAndTwentyEightPointsPass)
{
    // Both ends of the range, 4 and 128, are accepted as typed, so the bounds are inclusive.
    for (const std::string size : {"4", "128"}) {
        pressOkWithSize(size);
        EXPECT_EQ(desk.Settings.FontSize, size);
    }
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(FontFormTest, ASizeOutsideTheRangeIsRefusedStoresNothingAndKeepsTheDialogOpen)
{
    // The sizes tried are just below 4, just above 128, empty text, letters, trailing letters and
    // exponent form. "1e2" is refused even though 100 lies in range, so only a plain number
    // passes.
    for (const std::string size : {"3.9", "129", "", "abc", "12abc", "1e2"}) {
        // Each refusal shows one message box, so an OK answer is queued before every opening. Six
        // sizes give the six boxes counted at the end.
        services.answerMessageBox(platform::Answer::OK);
        choose([&](FontForm& dialog) {
            dialog.ListFonts.userSelect(1);
            dialog.ComboListFontSizes.userSetText(size);
            dialog.HScrollMargins.userStep(5);
            dialog.CmdOK.userClick();
            // After a refusal the dialog stays visible, so the script presses Close to let choose
            // return.
            EXPECT_TRUE(dialog.Visible()) << size;
            dialog.CmdClose.userClick();
        });
        EXPECT_EQ(services.messageTexts().back(), "Font Size must lie between 4 and 128 points") << size;
        EXPECT_EQ(desk.Settings.FontName, "ARIAL") << size;
        EXPECT_EQ(desk.Settings.FontSize, "8") << size;
        // The stored font, size and margin are all unchanged, so a refused OK stores none of the
        // dialog's values.
        EXPECT_EQ(desk.Settings.LeftMargin, 720) << size;
    }
    EXPECT_EQ(services.messageBoxes().size(), 6u);
}

TEST_F(FontFormTest, CancelKeepsAllFourSettings)
{
    choose([](FontForm& dialog) {
        dialog.ListFonts.userSelect(1);
        dialog.ComboListFontSizes.userSetText("12");
        dialog.HScrollMargins.userStep(4);
        dialog.VScrollTopBottom.userStep(4);
        dialog.CmdClose.userClick();
        EXPECT_FALSE(dialog.Visible());
    });
    EXPECT_EQ(desk.Settings.FontName, "ARIAL");
    EXPECT_EQ(desk.Settings.FontSize, "8");
    EXPECT_EQ(desk.Settings.LeftMargin, 720);
    EXPECT_EQ(desk.Settings.TopMargin, 1440);
}

TEST_F(FontFormTest, TheExampleShowsTheChosenFontAndTheSizeThePrinterTakes)
{
    platform::RecordingPrinter& printer = services.recordingPrinter();
    choose([&](FontForm& dialog) {
        // The example label opens with this fixed sample text.
        EXPECT_EQ(dialog.LblExample.Caption(), "ABC abc 123.00");
        dialog.ComboListFontSizes.userSetText("9");
        dialog.ListFonts.userSelect(1);
        EXPECT_EQ(dialog.LblExample.FontName(), "Times New Roman");
        EXPECT_EQ(dialog.LblExample.FontSize(), 9);
        EXPECT_FALSE(dialog.LblExample.FontBold());

        // Bold is switched on on the printer before a size is chosen from the list. Choosing index
        // 6, which is 12, hands the chosen font and size to the printer and clears bold again.
        printer.setFontBold(true);
        dialog.ComboListFontSizes.userSelect(6);
        EXPECT_EQ(printer.FontName(), "Times New Roman");
        EXPECT_EQ(printer.FontSize(), 12);
        EXPECT_FALSE(printer.FontBold());
        EXPECT_EQ(dialog.LblExample.FontSize(), 12);
        dialog.CmdClose.userClick();
    });
}

TEST_F(FontFormTest, ASizeChosenWithNoFontChosenLeavesThePrintersFont)
{
    // The stored font is not in the list, so no font is chosen. Choosing size index 0, which is 6,
    // then changes only the printer's size and keeps the printer's own font.
    desk.Settings.FontName = "Wingdings";
    services.recordingPrinter().setFontName("Courier New");
    choose([](FontForm& dialog) {
        dialog.ComboListFontSizes.userSelect(0);
        EXPECT_EQ(dialog.LblExample.FontSize(), 6);
    });
    EXPECT_EQ(services.recordingPrinter().FontName(), "Courier New");
    EXPECT_EQ(services.recordingPrinter().FontSize(), 6);
}

TEST_F(FontFormTest, SetUpPrinterRunsThePrinterDialogAndTheDialogStaysOpen)
{
    // A printer-dialog answer is queued so that the set-up button's printer dialog completes
    // inside the script.
    services.answerPrinterDialog(2);
    choose([](FontForm& dialog) {
        dialog.CmdSetUpPrt.userClick();
        EXPECT_TRUE(dialog.Visible());
    });
    ASSERT_EQ(services.printerDialogs().size(), 1u);
    // Exactly one printer dialog is run, and it carries the fixed title checked here.
    EXPECT_EQ(services.printerDialogs()[0].title, "Quillbook : Set Up Printer");
}

// The report viewer's copy: no printer button, no size check, its own font when none is chosen.
TEST_F(FontFormTest, TheReportViewersCopyStoresWhateverIsTyped)
{
    // This dialog is built over its own settings object rather than the desk's. ShowSettings loads
    // those settings into the controls before the modal script runs.
    reports::ReportSettings viewerSettings{"Courier New", "8.25", 100, 200};
    FontForm dialog(services, viewerSettings);
    dialog.ShowSettings("8.25");
    services.onModal<FontForm>("FontForm", [](FontForm& shown) {
        EXPECT_FALSE(shown.CmdSetUpPrt.Visible());
        shown.ComboListFontSizes.userSetText("abc");
        shown.HScrollMargins.userStep(1);
        shown.CmdOK.userClick();
    });
    // Show(true) shows the dialog modally, and the registered script presses OK.
    dialog.Show(true);
    EXPECT_EQ(viewerSettings.FontName, "MS Sans Serif");
    EXPECT_EQ(viewerSettings.FontSize, "abc");
    // Worked example: 100 plus one small step of 20 gives 120. The top margin 200 is untouched,
    // and the desk's own settings stay as they were.
    EXPECT_EQ(viewerSettings.LeftMargin, 120);
    EXPECT_EQ(viewerSettings.TopMargin, 200);
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(desk.Settings.FontName, "ARIAL");
}

} // namespace
