/*
 * Tests ScrnObjForm, the object set-up dialog, and TextForm, the text dialog, as the designer and
 * a viewer-role TemplateCanvas open them. Handlers passed to onObjectDialog and onTextDialog are
 * queued and run in order, one each time a dialog opens, so a test queues them before the
 * double-clicks that open the dialogs. The tests check how OK refuses a missing font or a bad
 * size, how a typed size is replaced on leaving the box, how style ticks become 'Y' or blank
 * flags, how text changes move right-aligned objects, and how emptied or hidden objects are shown.
 * The last test runs the same dialogs on a viewer canvas, which reports errors through a callback
 * and counts dialog loads.
 */
#include <string>
#include <vector>

#include "DesignerTest.h"
#include "documents/TemplateCanvas.h"

namespace {

using documents::InvTemplate;
using documents::ScrnObjForm;
using documents::TextForm;
using Lines = std::vector<std::string>;

class ObjectDialogsTest : public DesignerTest {};

TEST_F(ObjectDialogsTest, OkRefusesAMissingFontAndSizesOutside4To128)
{
    // Five answers for the five boxes expected below: one for the missing font and four for the
    // refused sizes.
    for (int i = 0; i < 5; ++i)
        services.answerMessageBox(platform::Answer::OK);
    onObjectDialog([this](ScrnObjForm& dialog) {
        EXPECT_EQ(dialog.Caption(), "Set Up Screen Object 7");
        EXPECT_EQ(dialog.ListFonts.ListCount(), 3) << "the printer's fonts the screen shows too";
        // No font is chosen yet, so this first OK raises the font message.
        dialog.CmdOK.userClick();
        dialog.ListFonts.userSelect(indexOf(dialog.ListFonts, "Courier New"));
        // "3" and "129" lie outside 4 to 128, and "abc" and "12abc" are no numbers; each is
        // refused and the dialog stays open.
        for (const char* size : {"3", "129", "abc", "12abc"}) {
            SCOPED_TRACE(size);
            dialog.ComboListFontSizes.userSetText(size);
            // Leaving the box keeps a text that is no size as typed, for OK to refuse.
            dialog.setFocus(dialog.ComboListFontSizes);
            dialog.setFocus(dialog.CmdOK);
            EXPECT_EQ(dialog.ComboListFontSizes.Text(), size);
            dialog.CmdOK.userClick();
            EXPECT_TRUE(dialog.Visible());
        }
        // Refused OKs store nothing in the record.
        EXPECT_EQ(designer.record().Objects[7].FontName, "");
        // 128 is the upper limit and is accepted, so this OK stores the font and size and closes
        // the dialog.
        dialog.ComboListFontSizes.userSetText("128");
        dialog.CmdOK.userClick();
        EXPECT_FALSE(dialog.Visible());
    });
    // Double-clicking object 7 on the opened template is what opens the queued dialog.
    edit(core::SimpleInvoice, [](InvTemplate& d) { d.ScrnObj[7].userDblClick(); });
    EXPECT_EQ(services.messageTexts(),
              (Lines{"Select a font name for this object", "Font size must lie between 4 and 128 points.",
                     "Font size must lie between 4 and 128 points.", "Font size must lie between 4 and 128 points.",
                     "Font size must lie between 4 and 128 points."}));
    EXPECT_EQ(designer.record().Objects[7].FontName, "Courier New");
    EXPECT_EQ(designer.record().Objects[7].FontSize, "128");
}

TEST_F(ObjectDialogsTest, ATypedSizeBecomesThePrintersOnLeavingTheBoxAndUntickedStylesStoreEmptyFlags)
{
    // Both flags are set before the template opens so the dialog starts with those boxes ticked;
    // one click each unticks them.
    book.Templates[core::SimpleInvoice].Objects[0].Bold = 'Y';
    book.Templates[core::SimpleInvoice].Objects[0].Underline = 'Y';
    onObjectDialog([](ScrnObjForm& dialog) {
        EXPECT_TRUE(dialog.LabelExample.FontBold());
        dialog.ComboListFontSizes.userSetText("11");
        dialog.setFocus(dialog.ComboListFontSizes);
        dialog.setFocus(dialog.CmdOK);
        // With the object's font known, leaving the box replaces the typed "11" with the printer's
        // form "11.00", which is also what gets stored.
        EXPECT_EQ(dialog.ComboListFontSizes.Text(), "11.00");
        EXPECT_EQ(dialog.LabelExample.FontSize(), 11);
        dialog.ChkBold.userClick();
        dialog.ChkUnderline.userClick();
        // Italic is clicked twice and ends unticked, so bold, italic and underline are all stored
        // as blanks, not 'N'.
        dialog.ChkItalic.userClick();
        EXPECT_TRUE(dialog.LabelExample.FontItalic());
        EXPECT_FALSE(dialog.LabelExample.FontBold());
        dialog.ChkItalic.userClick();
        dialog.ChkBoxed.userClick();
        EXPECT_EQ(dialog.LabelExample.BorderStyle(), 1);
        dialog.OptCentre.userClick();
        EXPECT_EQ(dialog.LabelExample.Alignment(), platform::Center);
        dialog.CmdOK.userClick();
    });
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        d.ScrnObj[0].userDblClick();
        const core::TemplateObject& object = d.record().Objects[0];
        EXPECT_EQ(object.FontSize, "11.00");
        EXPECT_EQ(std::string({object.Bold, object.Italic, object.Underline}), "   ");
        EXPECT_EQ(object.Boxed, 'Y');
        EXPECT_EQ(object.Alignment, 'C');
        // On the canvas a boxed object shows with the BoxedShade background.
        EXPECT_EQ(d.ScrnObj[0].BackColor(), documents::BoxedShade);
        EXPECT_EQ(d.ScrnObj[0].Alignment(), platform::Center);
    });
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(ObjectDialogsTest, WithoutAFontChosenTheDesignerKeepsTheTypedSizeSilently)
{
    // Object 5 has no font, so leaving the box keeps "9.5" as typed and shows no box; Cancel then
    // stores nothing.
    onObjectDialog([](ScrnObjForm& dialog) {
        dialog.ComboListFontSizes.userSetText("9.5");
        dialog.setFocus(dialog.ComboListFontSizes);
        dialog.setFocus(dialog.CmdOK);
        EXPECT_EQ(dialog.ComboListFontSizes.Text(), "9.5");
        dialog.CmdCancel.userClick();
    });
    edit(core::SimpleInvoice, [](InvTemplate& d) { d.ScrnObj[5].userDblClick(); });
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(designer.record().Objects[5].FontSize, "");
}

TEST_F(ObjectDialogsTest, ARightAlignedObjectKeepsItsRightEdgeAsItsTextChanges)
{
    // Three object-dialog and text-dialog pairs are queued for the three double-clicks below; each
    // object dialog opens the text dialog with CmdText.
    onObjectDialog([](ScrnObjForm& dialog) { dialog.CmdText.userClick(); });
    onTextDialog([](TextForm& dialog) {
        dialog.TextChange.userSetText("A much longer text");
        dialog.CmdOK.userClick();
    });
    onObjectDialog([](ScrnObjForm& dialog) { dialog.CmdText.userClick(); });
    onTextDialog([](TextForm& dialog) {
        // The current text is not a special tag, so no special field is selected.
        EXPECT_EQ(dialog.ComboSpecial.ListIndex(), -1);
        // Trailing blanks are stored as typed, yet the canvas still recognises the tag and shows
        // its sample.
        dialog.TextChange.userSetText("~TN  ");
        dialog.CmdOK.userClick();
    });
    onObjectDialog([](ScrnObjForm& dialog) { dialog.CmdText.userClick(); });
    onTextDialog([](TextForm& dialog) {
        dialog.TextChange.userSetText("Second line, longer");
        dialog.CmdCancel.userClick();
    });
    edit(core::SimpleInvoice, [](InvTemplate& d) {
        platform::Label& amount = d.ScrnObj[1];
        // The right edge is taken before any change; because object 1 is right-aligned, a new text
        // moves Left so that Left + Width stays the same, and the record's Left follows the label.
        const double right = amount.Left() + amount.Width();
        amount.userDblClick();
        EXPECT_EQ(amount.Caption(), "A much longer text");
        EXPECT_EQ(amount.Left() + amount.Width(), right);
        EXPECT_EQ(d.record().Objects[1].Left, amount.Left());
        EXPECT_EQ(d.record().Objects[1].Text, "A much longer text");

        amount.userDblClick();
        EXPECT_EQ(amount.Caption(), "<NET9,999.99>") << "a tag with trailing blanks still shows its sample";
        EXPECT_EQ(d.record().Objects[1].Text, "~TN  ");
        EXPECT_EQ(amount.Left() + amount.Width(), right);

        d.ScrnObj[3].userDblClick();
        EXPECT_EQ(d.ScrnObj[3].Caption(), "Second line") << "Cancel stores nothing";
    });
}

TEST_F(ObjectDialogsTest, ChangeTextOpensSelectedAndAnEmptiedObjectShowsItsGreyedNameAndPrintsNothing)
{
    onObjectDialog([](ScrnObjForm& dialog) { dialog.CmdText.userClick(); });
    onTextDialog([](TextForm& dialog) {
        // The text box opens with the whole old text selected (the 12 characters of "Smith &
        // Sons"), so the first keys typed replace it.
        EXPECT_EQ(dialog.TextChange.SelStart(), 0);
        EXPECT_EQ(dialog.TextChange.SelLength(), 12);
        dialog.userType("XYZ");
        EXPECT_EQ(dialog.TextChange.Text(), "XYZ") << "typing replaces the old text";
        dialog.TextChange.userSetText("");
        dialog.CmdOK.userClick();
    });
    bool reopened = false;
    onObjectDialog([&reopened](ScrnObjForm& dialog) {
        reopened = true;
        dialog.CmdCancel.userClick();
    });
    edit(core::SimpleInvoice, [&reopened](InvTemplate& d) {
        platform::Label& emptied = d.ScrnObj[0];
        EXPECT_EQ(emptied.ForeColor(), platform::Black);
        emptied.userDblClick();
        EXPECT_EQ(d.record().Objects[0].Text, "");
        // An empty object shows its placeholder name in grey and keeps a width, so it can still be
        // double-clicked.
        EXPECT_EQ(emptied.Caption(), "Screen Object 00");
        EXPECT_EQ(emptied.ForeColor(), documents::UnprintedGrey);
        EXPECT_GT(emptied.Width(), 0);
        emptied.userDblClick();
        EXPECT_TRUE(reopened) << "the placeholder is double-clicked like any object";
        EXPECT_EQ(d.ShownLabels()[0].Caption, "") << "the placeholder prints nothing";
        EXPECT_EQ(d.ShownLabels()[3].Caption, "Second line");
        // Object 2 is hidden in this template, and it is greyed like the emptied object.
        EXPECT_EQ(d.ScrnObj[2].ForeColor(), documents::UnprintedGrey) << "a hidden object is greyed alike";
    });
}

// The viewer's canvas: the same dialogs with the viewer's differences.
class ViewerCanvas : public documents::TemplateCanvas {
public:
    // Routes error messages into the caller's vector and counts dialog loads through the
    // viewer-role options; endDesign is called once the canvas is built.
    ViewerCanvas(platform::Services& services, core::TemplateRecord& document, Lines& errors, int& dialogLoads)
        : TemplateCanvas(services, {document, [&errors](const std::string& message) { errors.push_back(message); },
                                    documents::CanvasRole::Viewer, [&dialogLoads] { ++dialogLoads; }})
    {
        endDesign();
    }
};

TEST_F(ObjectDialogsTest, TheViewersDialogsKeepTheirCaptionShowTextsAsTypedAndGreyHiddenObjects)
{
    core::TemplateRecord document = designedTemplate();
    Lines errors;
    int dialogLoads = 0;
    ViewerCanvas viewer(services, document, errors, dialogLoads);
    viewer.Show();
    onObjectDialog([&](ScrnObjForm& dialog) {
        // The load counter has already moved to 1 by the time the handler runs.
        EXPECT_EQ(dialogLoads, 1) << "the viewer's error box speaks once the dialog has loaded";
        EXPECT_EQ(dialog.Caption(), "Set Up Screen Object");
        EXPECT_EQ(dialog.LblObjNum.Caption(), "3");
        EXPECT_EQ(dialog.LblTemplateNum.Caption(), "") << "a document is no stored template";
        // The viewer's size list holds 16 sizes, from "6" to "30".
        EXPECT_EQ(dialog.ComboListFontSizes.ListCount(), 16);
        EXPECT_EQ(dialog.ComboListFontSizes.List(0), "6");
        EXPECT_EQ(dialog.ComboListFontSizes.List(15), "30");
        dialog.ComboListFontSizes.userSetText("12");
        dialog.ListFonts.userSelect(indexOf(dialog.ListFonts, "Times New Roman"));
        EXPECT_EQ(dialog.LabelExample.FontName(), "Times New Roman");
        // The "12" was typed but focus never left the box, so the example keeps the size of 10.
        EXPECT_EQ(dialog.LabelExample.FontSize(), 10) << "choosing a font leaves the example's size";
        // Unticking Visible stores ' ' in the object's Visible flag and greys the label.
        dialog.ChkVisible.userClick();
        // CmdText opens the text dialog before OK closes this one, so the text typed there is
        // applied too.
        dialog.CmdText.userClick();
        dialog.CmdOK.userClick();
    });
    onTextDialog([](TextForm& dialog) {
        // The viewer's text dialog hides the special-field list and leaves it empty, and the
        // canvas shows "~TG" as typed rather than a sample.
        EXPECT_FALSE(dialog.ComboSpecial.Visible());
        EXPECT_EQ(dialog.ComboSpecial.ListCount(), 0);
        dialog.TextChange.userSetText("~TG");
        dialog.CmdOK.userClick();
    });
    viewer.ScrnObj[3].userDblClick();
    EXPECT_EQ(viewer.ScrnObj[3].Caption(), "~TG");
    EXPECT_EQ(viewer.ScrnObj[3].ForeColor(), documents::UnprintedGrey);
    EXPECT_EQ(document.Objects[3].Visible, ' ');
    EXPECT_EQ(document.Objects[3].FontName, "Times New Roman");

    // A size the printer cannot be asked about: the viewer says so and takes 8.
    onObjectDialog([](ScrnObjForm& dialog) {
        // Object 4 uses Wingdings, so checking the size with the printer fails: the viewer reports
        // through its error callback, not a message box, and puts "8" in the box.
        dialog.ComboListFontSizes.userSetText("14");
        dialog.setFocus(dialog.ComboListFontSizes);
        dialog.setFocus(dialog.CmdOK);
        EXPECT_EQ(dialog.ComboListFontSizes.Text(), "8");
        dialog.CmdCancel.userClick();
    });
    viewer.ScrnObj[4].userDblClick();
    EXPECT_EQ(errors, Lines{"Testing specified fontsize 'Wingdings' 10' with printer : Invalid property value"});
    // The load count is still 1 after this second dialog.
    EXPECT_EQ(dialogLoads, 1);
}

} // namespace
