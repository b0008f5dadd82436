/*
 * Drives the template designer window through scripted user actions and checks what reaches the
 * stored template record, the book, the recording printer and the message boxes. Each test queues
 * scripts for the object and text dialogs, and answers for the file, printer and message boxes, in
 * the order the designer asks for them. It then calls edit, which opens the designer on one of the
 * book's templates and runs the lambda inside it. The fixture adds a template file path inside the
 * test folder and the recording printer. The tests cover styling objects, the test print, saving
 * and loading template files, closing with or without storing, and tab order.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DesignerTest.h"
#include "datafile/TemplateBlock.h"
#include "platform/RecordingPrinter.h"
#include "runtime/TextFile.h"
#include "support/TabRound.h"

namespace {

using documents::InvTemplate;
using documents::ScrnObjForm;
using documents::TextForm;
using platform::Answer;
using Lines = std::vector<std::string>;

// Adds to DesignerTest one fixed template file inside the test folder. The save and load tests
// give it as the file dialog's answer, and some write it directly.
class TemplateDesignerTest : public DesignerTest {
protected:
    std::filesystem::path templateFile() const { return folder / "LETTER.TPL"; }
    std::string templatePath() const { return templateFile().string(); }
    // The printer that records pages instead of printing, so tests can read back the runs and
    // strokes of each page.
    platform::RecordingPrinter& printer() { return services.recordingPrinter(); }
};

TEST_F(TemplateDesignerTest, AnUnusedObjectBecomesAVisibleSpecialFieldThroughBothDialogs)
{
    // Runs when object 5 is double-clicked below. Clicking Visible makes the unused object visible
    // (Visible 'Y' below). CmdText opens the text dialog scripted next, before OK closes this
    // dialog.
    onObjectDialog([](ScrnObjForm& dialog) {
        dialog.ListFonts.userSelect(indexOf(dialog.ListFonts, "Arial"));
        dialog.ComboListFontSizes.userSelect(indexOf(dialog.ComboListFontSizes, "12"));
        // The list entry "12" reads back as "12.00", the same form the record's FontSize keeps.
        EXPECT_EQ(dialog.ComboListFontSizes.Text(), "12.00") << "the size the printer takes";
        dialog.OptRight.userClick();
        dialog.ChkVisible.userClick();
        dialog.CmdText.userClick();
        dialog.CmdOK.userClick();
    });
    onTextDialog([](TextForm& dialog) {
        EXPECT_EQ(dialog.ComboSpecial.ListCount(), 24);
        // The typed text is replaced once a special is chosen: choosing the special writes its tag
        // "~TG" into the text box.
        dialog.TextChange.userSetText("typed first");
        dialog.ComboSpecial.userSelect(indexOf(dialog.ComboSpecial, "Transaction Gross"));
        EXPECT_EQ(dialog.TextChange.Text(), "~TG");
        dialog.CmdOK.userClick();
    });
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        // The double-click opens both scripted dialogs in turn; their choices are applied when it
        // returns.
        d.ScrnObj[5].userDblClick();
        const platform::Label& label = d.ScrnObj[5];
        // The label shows the special field's placeholder, while the record below keeps the tag
        // "~TG".
        EXPECT_EQ(label.Caption(), "<GRS9,999.99>");
        EXPECT_EQ(label.FontName(), "Arial");
        EXPECT_EQ(label.FontSize(), 12);
        EXPECT_EQ(label.Alignment(), platform::RightJustify);
        EXPECT_EQ(label.ForeColor(), platform::Black);
        const core::TemplateObject& object = d.record().Objects[5];
        EXPECT_EQ(object.Text, "~TG");
        EXPECT_EQ(object.FontName, "Arial");
        EXPECT_EQ(object.FontSize, "12.00");
        EXPECT_EQ(object.Alignment, 'R');
        EXPECT_EQ(object.Visible, 'Y');
        // Bold and Boxed were never clicked, so they stay blank.
        EXPECT_EQ(object.Bold, ' ');
        EXPECT_EQ(object.Boxed, ' ');
        EXPECT_EQ(object.Left, 3000) << "the dialogs move nothing";
        EXPECT_EQ(object.Top, 5000);
        EXPECT_EQ(label.Left(), 3000);
    });
    // The whole edit shows no message box.
    EXPECT_TRUE(services.messageBoxes().empty());
}

// Choosing size 24 rescales the label on screen but leaves the record's position and stored width
// as they were.
TEST_F(TemplateDesignerTest, AnotherSizeRestylesTheObjectWhereItStands)
{
    onObjectDialog([](ScrnObjForm& dialog) {
        dialog.ComboListFontSizes.userSelect(indexOf(dialog.ComboListFontSizes, "24"));
        dialog.CmdOK.userClick();
    });
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        const double width = d.ScrnObj[0].Width();
        d.ScrnObj[0].userDblClick();
        // Going from the object's earlier size to 24 doubles the label's width, and its Left stays
        // put.
        EXPECT_EQ(d.ScrnObj[0].Width(), 2 * width);
        EXPECT_EQ(d.record().Objects[0].FontSize, "24.00");
        EXPECT_EQ(d.record().Objects[0].Left, 720);
        // The stored width is refreshed only when the layout is stored on closing, so it keeps
        // 2000 here.
        EXPECT_EQ(d.record().Objects[0].Width, 2000) << "the stored size is the last stored layout's";
    });
}

TEST_F(TemplateDesignerTest, TheTestPrintShowsEachVisibleCaptionAtItsPlaceAndFontWithinTheMarginFrame)
{
    // Object 1 is deleted: its text emptied and Visible unticked.
    onObjectDialog([](ScrnObjForm& dialog) {
        dialog.CmdText.userClick();
        dialog.ChkVisible.userClick();
        dialog.CmdOK.userClick();
    });
    onTextDialog([](TextForm& dialog) {
        // The text dialog opens on object 1's current tag and shows it by its special's name.
        EXPECT_EQ(dialog.ComboSpecial.Text(), "Transaction Gross");
        dialog.TextChange.userSetText("");
        dialog.CmdOK.userClick();
    });
    // Object 4 is hidden directly in the book before the designer opens, so the print must also
    // leave out objects that were hidden without a dialog.
    book.Templates[core::SimpleInvoice].Objects[4].Visible = ' ';
    // Answers the printer setup dialog that CmdPrint shows first.
    services.answerPrinterDialog();
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        d.ScrnObj[1].userDblClick();
        EXPECT_EQ(d.record().Objects[1].Text, "");
        // Moving the top bar to 720 sets the top margin; the frame's y1 of 720 below follows it.
        d.ScrollTop.setValue(720);
        d.CmdPrint.userClick();
    });
    ASSERT_EQ(printer().documents().size(), 1u);
    const platform::RecordedPage& page = printer().documents()[0].pages.at(0);
    // Each recorded line reads "x,y:text"; only the two visible objects that still have text
    // print.
    EXPECT_EQ(page.lines(), (Lines{"720,720:Smith & Sons", "720,1080:Second line"}))
        << "the hidden and the emptied objects are left out";
    ASSERT_EQ(page.runs.size(), 2u);
    EXPECT_EQ(page.runs[0].font.size, 12);
    EXPECT_EQ(page.runs[0].font.name, "Arial");
    // The only stroke is the margin frame; the printed objects draw no boxes.
    ASSERT_EQ(page.strokes.size(), 1u);
    const platform::Stroke& frame = page.strokes[0];
    EXPECT_EQ((std::vector<double>{frame.x1, frame.y1, frame.x2, frame.y2}), (std::vector<double>{360, 720, 11186, 15398}));
    EXPECT_EQ(services.messageTexts(), Lines{}) << "the hidden object's font is not checked";
    EXPECT_EQ(services.printerDialogs().size(), 1u);
}

// Cancelling the printer setup must stop the print before any document starts.
TEST_F(TemplateDesignerTest, ACancelledPrinterSetUpPrintsNothing)
{
    services.cancelPrinterDialog();
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        d.CmdPrint.userClick();
        d.Unload();
    });
    EXPECT_TRUE(printer().documents().empty());
    // Only the designer itself was shown modally: the cancelled setup opens no other window.
    EXPECT_EQ(services.modalForms(), Lines{"InvTemplate"});
}

TEST_F(TemplateDesignerTest, ATemplateSavedAsAFileLoadsBackTheSameAfterEdits)
{
    // The first answer goes to Save As and the second to Load, so both use the same file.
    services.answerFileDialog(templatePath());
    services.answerFileDialog(templatePath());
    edit(core::SimpleInvoice, [this](InvTemplate& d) {
        d.CmdSaveAs.userClick();
        // A copy of the record just saved, compared after the edits below are undone by loading.
        const core::TemplateRecord saved = d.record();
        d.ScrnObj[0].userMouseDown(1, 0, 0, 0);
        d.ScrollFrame.userDrop(d.ScrnObj[0], 9000, 9000);
        d.ScrollSide.setValue(1000);
        d.record().Objects[5].Text = "changed";
        d.CmdLoad.userClick();
        // Loading replaces the dragged position, the side margin and the changed text with the
        // file's contents.
        EXPECT_TRUE(core::AreTemplatesEqual(d.record(), saved));
        // The record keeps the name "Designed" across the save and the load.
        EXPECT_EQ(d.record().Name, "Designed");
        EXPECT_EQ(d.ScrnObj[0].Left(), 720);
        // The side bar is restored from the loaded margin, undoing the 1000 set above.
        EXPECT_EQ(d.ScrollSide.Value(), 360);
        // After a load the window caption names the file.
        EXPECT_EQ(d.Caption(), "Edit Template : " + templatePath());
        EXPECT_TRUE(d.ScrollFrame.Visible());
    });
    ASSERT_EQ(services.fileDialogs().size(), 2u);
    const platform::FileDialog& saveAs = services.fileDialogs()[0];
    EXPECT_EQ(saveAs.kind, platform::FileDialog::Kind::Save);
    // The save dialog offers template, text and all-file filters, with TPL as the default
    // extension.
    EXPECT_EQ(saveAs.filter, "QB Templates (*.TPL)|*.TPL|Text (*.TXT)|*.TXT|All Files (*.*)|*.*");
    EXPECT_EQ(saveAs.title, "Quillbook : Save Template As...");
    EXPECT_EQ(saveAs.defaultExt, "TPL");
    EXPECT_EQ(saveAs.flags, 2);
    EXPECT_TRUE(saveAs.cancelError);
    EXPECT_EQ(services.fileDialogs()[1].kind, platform::FileDialog::Kind::Open);
    EXPECT_EQ(services.fileDialogs()[1].title, "Quillbook : Load Template...");
    EXPECT_EQ(services.messageTexts(), Lines{});
    // Saving wrote exactly one file into the test folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(TemplateDesignerTest, ACutTemplateFileIsReportedTwiceAndChangesNothing)
{
    {
        runtime::TextWriter full(templateFile());
        datafile::WriteTemplateBlock(full, DocumentTest::simpleInvoice());
        full.close();
    }
    std::ifstream in(templateFile(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Rewrites the file with only the first half of its bytes, so reading the block runs out part
    // way.
    std::ofstream(templateFile(), std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);

    // Answers for the first load: the file, then an OK for each of the two reports. The cancelled
    // file dialog answers the second load.
    services.answerFileDialog(templatePath());
    services.answerMessageBox(Answer::OK);
    services.answerMessageBox(Answer::OK);
    services.cancelFileDialog();
    edit(core::SimpleInvoice, [this](InvTemplate& d) {
        d.CmdLoad.userClick();
        // The failed load leaves the record, its name, the labels and the caption as they were
        // before.
        EXPECT_TRUE(core::AreTemplatesEqual(d.record(), designedTemplate()));
        EXPECT_EQ(d.record().Name, "Designed");
        EXPECT_EQ(d.ScrnObj[0].Caption(), "Smith & Sons");
        EXPECT_EQ(d.Caption(), "Edit Simple Invoice template");
        // This second load meets the cancelled file dialog and so does nothing and reports
        // nothing.
        d.CmdLoad.userClick();
        d.Unload();
    });
    // The first message comes from reading the block; the second comes from the load as a whole,
    // with nothing after its colon.
    EXPECT_EQ(services.messageTexts(),
              (Lines{"Error Loading Letter Template : Input past end of file", "Unable to Load Template file " + templatePath() + " : "}));
}

TEST_F(TemplateDesignerTest, ALoadedTemplateShowsEmptyObjectsByTheirPlaceholders)
{
    core::TemplateRecord other = designedTemplate();
    // Object 0 gets empty text in the file that is loaded below.
    other.Objects[0].Text = "";
    {
        runtime::TextWriter file(templateFile());
        datafile::WriteTemplateBlock(file, other);
        file.close();
    }
    services.answerFileDialog(templatePath());
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        d.CmdLoad.userClick();
        // An object with empty text shows a numbered placeholder caption instead of nothing.
        EXPECT_EQ(d.ScrnObj[0].Caption(), "Screen Object 00");
    });
}

TEST_F(TemplateDesignerTest, AFileThatCannotBeOpenedOrWrittenIsReported)
{
    // The first path names no file; the second sits in a folder that does not exist.
    services.answerFileDialog((folder / "missing.TPL").string());
    services.answerFileDialog((folder / "no folder" / "x.TPL").string());
    services.answerMessageBox(Answer::OK);
    services.answerMessageBox(Answer::OK);
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        // Argument 1 loads and 2 saves, judging by the two messages. Each returns false after
        // reporting its failure.
        EXPECT_FALSE(d.LoadOrSaveTemplateFile(1));
        EXPECT_FALSE(d.LoadOrSaveTemplateFile(2));
        d.Unload();
    });
    EXPECT_EQ(services.messageTexts(), (Lines{"Error while attempting to load template : File not found",
                                              "Error while attempting to save template : Path not found"}));
}

TEST_F(TemplateDesignerTest, ClosingAChangedTemplateOffersToStoreIt)
{
    // Yes stores it, with the sizes the page shows, and marks the book changed.
    book.MarkUnchanged();
    // Answers the save question that closing a changed template asks.
    services.answerMessageBox(Answer::Yes);
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        d.ScrollTop.setValue(500);
        d.CmdClose.userClick();
        EXPECT_FALSE(d.isLoaded());
    });
    EXPECT_EQ(services.messageTexts(), Lines{"This template has changed. Save changes to main data file before exit?"});
    EXPECT_EQ(services.messageBoxes()[0].box.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(book.Templates[core::SimpleInvoice].TopMargin, 500);
    // Storing takes object 0's width from its label on the page, not the 2000 the stored layout
    // held.
    EXPECT_EQ(book.Templates[core::SimpleInvoice].Objects[0].Width, 12 * 10 * 12);
    EXPECT_TRUE(book.Changed());

    // No leaves the stored template; Cancel keeps the window open with its edits.
    book.MarkUnchanged();
    // The first close is answered Cancel and the second No.
    services.answerMessageBox(Answer::Cancel);
    services.answerMessageBox(Answer::No);
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        // The earlier store put 500 into the book, so a fresh designer opens with it.
        EXPECT_EQ(d.ScrollTop.Value(), 500) << "a fresh opening shows the stored template";
        d.ScrollTop.setValue(900);
        d.CmdClose.userClick();
        // Cancel keeps the window open with its unstored edit of 900.
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.ScrollTop.Value(), 900);
        d.CmdClose.userClick();
        EXPECT_FALSE(d.isLoaded());
    });
    EXPECT_EQ(book.Templates[core::SimpleInvoice].TopMargin, 500);
    // No closes without storing, so the book keeps 500 and stays unchanged.
    EXPECT_FALSE(book.Changed());
}

TEST_F(TemplateDesignerTest, StoringMovesNoPrintedTextTheUserDidNotMove)
{
    // The stored boxes are wider than their texts: the amount's text prints against the right edge
    // 6000 + 2400, the note's about the middle 720 + 9500 / 2.
    book.Templates[core::SimpleInvoice].Objects[1].Width = 2400;
    // Arguments after the text are placed as the comment above reads them: Left 720, alignment
    // 'C', width 9500.
    book.Templates[core::SimpleInvoice].Objects[6] = object("Centred note", 720, 6000, 'C', 9500);
    book.Templates[core::SimpleInvoice].Objects[7] = object("Right note", 6000, 6600, 'R', 2400);
    // Only object 7 is double-clicked, so only its text becomes "A much longer note".
    onObjectDialog([](ScrnObjForm& dialog) { dialog.CmdText.userClick(); });
    onTextDialog([](TextForm& dialog) {
        dialog.TextChange.userSetText("A much longer note");
        dialog.CmdOK.userClick();
    });
    services.answerMessageBox(Answer::Yes);
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        // Both labels must be narrower than their stored boxes, or keeping the print position
        // would be trivially true.
        ASSERT_LT(d.ScrnObj[1].Width(), 2400);
        ASSERT_LT(d.ScrnObj[6].Width(), 9500);
        d.ScrnObj[7].userDblClick();
        // The amount is dragged 500 twips to the right.
        d.ScrnObj[1].userMouseDown(1, 0, 0, 0);
        // Object 1 stood at 6000, so dropping it at 6500 moves it 500 twips right.
        d.ScrollFrame.userDrop(d.ScrnObj[1], 6500, 1440);
        d.CmdClose.userClick();
    });
    const auto& stored = book.Templates[core::SimpleInvoice].Objects;
    // Right edge of stored object i: its Left plus its Width.
    const auto rightEdge = [&](int i) { return stored[static_cast<std::size_t>(i)].Left + stored[static_cast<std::size_t>(i)].Width; };
    EXPECT_EQ(stored[6].Left + stored[6].Width / 2, 720 + 9500 / 2) << "untouched, the centred note stays";
    EXPECT_EQ(rightEdge(7), 6000 + 2400) << "a longer text keeps the right edge it prints against";
    // The right-aligned box grows leftwards to hold the longer text.
    EXPECT_LT(stored[7].Left, 6000);
    EXPECT_EQ(rightEdge(1), 6500 + 2400) << "the dragged amount moved by the drag alone";
    EXPECT_EQ(stored[0].Width, 12 * 10 * 12) << "a left-aligned object takes its label's width";
}

TEST_F(TemplateDesignerTest, ClosingUnchangedAsksNothingAndAutoSaveSavesAStoredTemplate)
{
    book.AutoSave = true;
    // With the book unchanged and AutoSave on, any save the window makes can only come from
    // storing a template.
    book.MarkUnchanged();
    edit(core::RemittanceAdvice, [](InvTemplate& d) {
        EXPECT_EQ(d.Caption(), "Edit Remittance Advice template");
        d.CmdClose.userClick();
    });
    // Closing an untouched template asks nothing and saves nothing.
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(window.saves, 0);

    services.answerMessageBox(Answer::Yes);
    edit(core::MailMergeLetter, [](InvTemplate& d) {
        EXPECT_EQ(d.Caption(), "Edit Mail Merge template");
        d.ScrnObj[0].userMouseDown(1, 0, 0, 0);
        // Dropping object 0 at 100,100 changes the template, so closing asks the question answered
        // Yes above.
        d.ScrollFrame.userDrop(d.ScrnObj[0], 100, 100);
        d.CmdClose.userClick();
    });
    EXPECT_EQ(book.Templates[core::MailMergeLetter].Objects[0].Left, 100);
    // After storing with AutoSave on, the main window saves the book once.
    EXPECT_EQ(window.saves, 1);
}

// A template made for a larger page has margins beyond what the bars reach: it opens with its bars
// at their ends and its margins as stored, so closing it unchanged asks nothing and stores nothing.
TEST_F(TemplateDesignerTest, MarginsBeyondTheBarsStayAsStoredUntilABarIsMoved)
{
    book.MarkUnchanged();
    book.Templates[core::SimpleInvoice].SideMargin = 3000;
    book.Templates[core::SimpleInvoice].TopMargin = 4300;
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        // Preconditions: both stored margins lie beyond what their bars can reach.
        ASSERT_LT(d.ScrollSide.Max(), 3000);
        ASSERT_LT(d.ScrollTop.Max(), 4300);
        EXPECT_EQ(d.ScrollSide.Value(), d.ScrollSide.Max());
        EXPECT_EQ(d.ScrollTop.Value(), d.ScrollTop.Max());
        // The margin box shows the stored margins, not the bar ends.
        EXPECT_EQ(d.BoxMargins.Left(), 3000);
        EXPECT_EQ(d.BoxMargins.Top(), 4300);
        d.CmdClose.userClick();
        EXPECT_FALSE(d.isLoaded());
    });
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(book.Templates[core::SimpleInvoice].SideMargin, 3000);
    EXPECT_EQ(book.Templates[core::SimpleInvoice].TopMargin, 4300);
    // The bars resting at their ends do not count as a change.
    EXPECT_FALSE(book.Changed());

    services.answerMessageBox(Answer::Yes);
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        // Only the side bar moves, so only the side margin is replaced; the top margin keeps its
        // stored 4300.
        d.ScrollSide.setValue(1000);
        d.CmdClose.userClick();
    });
    EXPECT_EQ(services.messageTexts(), Lines{"This template has changed. Save changes to main data file before exit?"});
    EXPECT_EQ(book.Templates[core::SimpleInvoice].SideMargin, 1000);
    EXPECT_EQ(book.Templates[core::SimpleInvoice].TopMargin, 4300);
}

// Uses the plain designer fixture. An empty tabRoundFault result means Tab visits the form's
// controls in one round.
TEST_F(DesignerTest, TabGoesRoundTheWindowAndItsObjectDialogs)
{
    onObjectDialog([](documents::ScrnObjForm& dialog) {
        EXPECT_EQ(tabRoundFault(dialog), "");
        dialog.CmdText.userClick();
        dialog.CmdCancel.userClick();
    });
    onTextDialog([](documents::TextForm& dialog) {
        EXPECT_EQ(tabRoundFault(dialog), "");
        dialog.CmdCancel.userClick();
    });
    edit(1, [&](documents::InvTemplate& canvas) {
        // Tab order is checked from the Close button as its starting focus.
        canvas.CmdClose.setFocus();
        EXPECT_EQ(tabRoundFault(canvas), "");
        // The double-click opens the object dialog, whose CmdText opens the text dialog, so all
        // three windows get checked.
        canvas.ScrnObj[0].userDblClick();
        canvas.CmdClose.userClick();
    });
    // Fails if either dialog script never ran.
    EXPECT_TRUE(services.allScriptsUsed());
}

} // namespace
