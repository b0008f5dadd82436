/*
 * The object-properties dialog shared by the designer and viewer canvases. The constructor lays
 * out and wires the controls, and Form_Load fills the font and size lists. The canvas then calls
 * ShowObjectNumbers and ShowObject to load one object's settings. Ticks and options restyle only
 * the example label, and the size box is matched against the printer's real sizes. OK checks the
 * font and size, writes the settings into the canvas's record, restyles that object's label and
 * notifies the canvas; Cancel only hides.
 */
#include "documents/ScrnObjForm.h"

#include <exception>

#include "core/BusyPointer.h"
#include "documents/TemplateCanvas.h"
#include "documents/TextForm.h"
#include "platform/Printer.h"
#include "platform/ScreenPlacement.h"
#include "reports/FontForm.h"
#include "reports/FontTests.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace documents {

namespace {

constexpr const char* DialogCaption = "Set Up Screen Object";
// The size the viewer's dialog falls back on when the printer cannot be asked.
constexpr const char* ViewerFallbackSize = "8";
// The size the box and example show for an object whose stored size text reads as zero, such as an
// empty one.
constexpr const char* DefaultSize = "8";
// The printer settles on a size within a few tries.
constexpr int SizeMatchTries = 5;

// A ticked box stores "Y"; an unticked one leaves the flag as a fresh object has it.
char FlagOf(const platform::CheckBox& box)
{
    // The unticked value is whatever a default-constructed object holds in Bold, and it is used
    // for all five flags.
    return box.Value() == 1 ? 'Y' : core::TemplateObject{}.Bold;
}

} // namespace

ScrnObjForm::ScrnObjForm(TemplateCanvas& canvas) : Form(canvas.services(), "ScrnObjForm"), canvas_(canvas)
{
    setCaption(DialogCaption);
    Move(0, 0, 6600, 5550);
    platform::CentreOnScreen(*this);

    LblObjNumHeading.setCaption("Object Number");
    LblObjNumHeading.Move(120, 120, 1335, 255);
    LblObjNum.Move(1500, 120, 600, 255);
    LblTemplateNumHeading.setCaption("Template Number");
    LblTemplateNumHeading.Move(2400, 120, 1455, 255);
    LblTemplateNum.Move(3900, 120, 600, 255);

    LblFontName.setCaption("Font Name");
    LblFontName.Move(120, 480, 2880, 255);
    ListFonts.Move(120, 735, 2880, 2595);
    ListFonts.setSorted(false);
    LblFontSize.setCaption("Font Size");
    LblFontSize.Move(3240, 480, 1215, 255);
    ComboListFontSizes.Move(3240, 735, 1215, 315);

    // The five boxes share one column, 300 apart: Bold at 480, Italic 780, Underline 1080, Visible
    // 1380 and Boxed 1680.
    const struct {
        platform::CheckBox& box;
        const char* caption;
    } checks[] = {{ChkBold, "Bold"}, {ChkItalic, "Italic"}, {ChkUnderline, "Underline"}, {ChkVisible, "Visible"}, {ChkBoxed, "Boxed"}};
    double top = 480;
    for (const auto& [box, text] : checks) {
        box.setCaption(text);
        box.Move(4680, top, 1695, 255);
        top += 300;
    }
    FrameAlignment.setCaption("Alignment");
    FrameAlignment.Move(3240, 1200, 1215, 1335);
    OptLeft.setCaption("Left");
    // The option buttons are placed inside FrameAlignment, so their positions are relative to the
    // frame.
    OptLeft.Move(120, 240, 975, 255);
    OptCentre.setCaption("Centre");
    OptCentre.Move(120, 600, 975, 255);
    OptRight.setCaption("Right");
    OptRight.Move(120, 960, 975, 255);

    LblExampleHeading.setCaption("Example");
    LblExampleHeading.Move(120, 3480, 1215, 255);
    LabelExample.setCaption("ABC abc 123.00");
    LabelExample.setUseMnemonic(false);
    LabelExample.setBackColor(PageWhite);
    LabelExample.Move(120, 3735, 6240, 735);

    CmdText.setCaption("&Text");
    CmdText.Move(120, 4680, 1215, 375);
    CmdOK.setCaption("&OK");
    CmdOK.setDefault(true);
    CmdOK.Move(3840, 4680, 1215, 375);
    CmdCancel.setCaption("&Cancel");
    CmdCancel.setCancel(true);
    CmdCancel.Move(5160, 4680, 1215, 375);

    ListFonts.Click = [this] { ListFonts_Click(); };
    ComboListFontSizes.Click = [this] { ComboListFontSizes_Click(); };
    ComboListFontSizes.LostFocus = [this] { ComboListFontSizes_LostFocus(); };
    // Each tick and option restyles only the example; the object itself changes only on OK.
    ChkBold.Click = [this] { LabelExample.setFontBold(ChkBold.Value() == 1); };
    ChkItalic.Click = [this] { LabelExample.setFontItalic(ChkItalic.Value() == 1); };
    ChkUnderline.Click = [this] { LabelExample.setFontUnderline(ChkUnderline.Value() == 1); };
    ChkBoxed.Click = [this] { LabelExample.setBorderStyle(ChkBoxed.Value() == 1 ? 1 : 0); };
    OptLeft.Click = [this] { LabelExample.setAlignment(platform::LeftJustify); };
    OptCentre.Click = [this] { LabelExample.setAlignment(platform::Center); };
    OptRight.Click = [this] { LabelExample.setAlignment(platform::RightJustify); };
    CmdText.Click = [this] { CmdText_Click(); };
    CmdOK.Click = [this] { CmdOK_Click(); };
    // Cancel hides the dialog without touching the object, and the canvas keeps the dialog for
    // reuse.
    CmdCancel.Click = [this] { Hide(); };
    endDesign();
}

bool ScrnObjForm::isViewerCopy() const
{
    return canvas_.role() == CanvasRole::Viewer;
}

void ScrnObjForm::Form_Load()
{
    // The canvas's optional hook runs before the lists are filled.
    if (canvas_.setup().ObjectDialogLoading)
        canvas_.setup().ObjectDialogLoading();
    const core::BusyPointer busy(services());
    // ShowObject searches this list, so an object's font can be chosen only if it appears here.
    for (const std::string& font : reports::PrinterFontsOnScreen(services()))
        ListFonts.AddItem(font);
    // The viewer's own list holds the same sizes as the report font dialog's.
    for (const std::string& size : reports::ReportFontSizes())
        ComboListFontSizes.AddItem(size);
}

void ScrnObjForm::ShowObjectNumbers(int index, int templateNumber)
{
    objectIndex_ = index;
    LblObjNum.setCaption(std::to_string(index));
    // Template number 0, the viewer's document, leaves the number blank.
    LblTemplateNum.setCaption(templateNumber > 0 ? std::to_string(templateNumber) : "");
    // The viewer's dialog keeps its fixed caption.
    if (!isViewerCopy())
        setCaption(std::string(DialogCaption) + " " + std::to_string(index));
}

void ScrnObjForm::ShowObject(const core::TemplateObject& object)
{
    // A font the list lacks leaves none chosen, not the previous object's.
    ListFonts.setListIndex(-1);
    // Every entry is compared, so if IsSameFontName matches several entries, the last one is
    // chosen.
    for (int i = 0; i < ListFonts.ListCount(); ++i)
        if (reports::IsSameFontName(ListFonts.List(i), object.FontName))
            ListFonts.setListIndex(i);
    LabelExample.setFontName(object.FontName);
    // A size text that reads as zero falls back to the default: an empty FontSize gives val 0, so
    // the box shows "8" and the example is 8 points.
    if (runtime::val(object.FontSize) != 0) {
        ComboListFontSizes.setText(object.FontSize);
        LabelExample.setFontSize(runtime::val(object.FontSize));
    } else {
        ComboListFontSizes.setText(DefaultSize);
        LabelExample.setFontSize(runtime::val(DefaultSize));
    }
    ChkBold.setValue(core::IsFlagOn(object.Bold) ? 1 : 0);
    ChkItalic.setValue(core::IsFlagOn(object.Italic) ? 1 : 0);
    ChkUnderline.setValue(core::IsFlagOn(object.Underline) ? 1 : 0);
    LabelExample.setFontBold(core::IsFlagOn(object.Bold));
    LabelExample.setFontItalic(core::IsFlagOn(object.Italic));
    LabelExample.setFontUnderline(core::IsFlagOn(object.Underline));
    ChkVisible.setValue(core::IsFlagOn(object.Visible) ? 1 : 0);
    ChkBoxed.setValue(core::IsFlagOn(object.Boxed) ? 1 : 0);
    LabelExample.setBorderStyle(core::IsFlagOn(object.Boxed) ? 1 : 0);
    // Any alignment letter other than 'L' or 'C' shows as right, matching AlignmentOf on the
    // canvas.
    if (object.Alignment == 'L') {
        OptLeft.setValue(true);
        LabelExample.setAlignment(platform::LeftJustify);
    } else if (object.Alignment == 'C') {
        OptCentre.setValue(true);
        LabelExample.setAlignment(platform::Center);
    } else {
        OptRight.setValue(true);
        LabelExample.setAlignment(platform::RightJustify);
    }
}

void ScrnObjForm::ListFonts_Click()
{
    // Nothing changes until the size box holds a positive size and a font is chosen; the viewer's
    // example then takes only the new font name.
    const double size = runtime::val(ComboListFontSizes.Text());
    if (size <= 0 || ListFonts.ListIndex() < 0)
        return;
    LabelExample.setFontName(ListFonts.Text());
    if (!isViewerCopy())
        LabelExample.setFontSize(size);
}

void ScrnObjForm::ComboListFontSizes_Click()
{
    // A click matches the size only once a font is chosen, while leaving the box always matches;
    // with no font, MatchPrinterFontStyleSize's error path keeps the designer's typed text.
    if (ListFonts.ListIndex() >= 0)
        MatchSizeBox();
}

void ScrnObjForm::ComboListFontSizes_LostFocus()
{
    MatchSizeBox();
}

void ScrnObjForm::MatchSizeBox()
{
    // A text that is no size stays as typed for OK to refuse, rather than become another size.
    if (!reports::ReadTypedFontSize(ComboListFontSizes.Text()))
        return;
    // The box takes the printer's size as two-decimal text, and the example then reads it back
    // from the box.
    ComboListFontSizes.setText(MatchPrinterFontStyleSize(runtime::val(ComboListFontSizes.Text())));
    const double size = runtime::val(ComboListFontSizes.Text());
    if (size > 0)
        LabelExample.setFontSize(size);
}

std::string ScrnObjForm::MatchPrinterFontStyleSize(double size)
{
    platform::Printer& printer = services().printer();
    try {
        // The printer gets the font and the example's styles before any size, so the size it
        // settles on is for that exact face.
        printer.setFontName(ListFonts.Text());
        printer.setFontBold(LabelExample.FontBold());
        printer.setFontUnderline(LabelExample.FontUnderline());
        printer.setFontItalic(LabelExample.FontItalic());
        // Each try asks for the size the printer gave last time. If asking for 11 gave 10.5, the
        // next try asks for 10.5, and the result is written "10.50".
        for (int i = 0; i < SizeMatchTries; ++i) {
            printer.setFontSize(size);
            if (printer.FontSize() != size)
                size = printer.FontSize();
        }
        return runtime::format(printer.FontSize(), "0.00");
    } catch (const std::exception& error) {
        // The designer keeps what was typed (no font chosen yet, or one the printer refuses);
        // OK then judges the size. The viewer says so and takes its fallback.
        if (!isViewerCopy())
            return ComboListFontSizes.Text();
        // The viewer's message names the example's current font and size together with the
        // printer's error text.
        canvas_.ShowError("Testing specified fontsize '" + LabelExample.FontName() + "' " +
                          runtime::trim(runtime::signedText(LabelExample.FontSize())) + "' with printer : " + error.what());
        return ViewerFallbackSize;
    }
}

void ScrnObjForm::CmdText_Click()
{
    // The text dialog opens for the object whose number ShowObjectNumbers last set.
    canvas_.TextDialog().EditObjectText(objectIndex_);
}

void ScrnObjForm::CmdOK_Click()
{
    try {
        // The font is checked before the size, and either failure leaves the dialog open with
        // nothing written.
        if (ListFonts.ListIndex() < 0) {
            canvas_.ShowError("Select a font name for this object");
            return;
        }
        if (!reports::ReadTypedFontSize(ComboListFontSizes.Text())) {
            canvas_.ShowError("Font size must lie between 4 and 128 points.");
            return;
        }
        // objectIndex_ is whatever ShowObjectNumbers last set; the canvas sets it on each
        // double-click before showing the dialog.
        const int n = objectIndex_;
        // The object keeps its text, place and size: the dialog moves nothing.
        core::TemplateObject& object = canvas_.record().Objects[static_cast<std::size_t>(n)];
        object.FontName = ListFonts.Text();
        // The size is stored as text, exactly as the box holds it, which may be MatchSizeBox's
        // two-decimal form.
        object.FontSize = ComboListFontSizes.Text();
        object.Bold = FlagOf(ChkBold);
        object.Italic = FlagOf(ChkItalic);
        object.Underline = FlagOf(ChkUnderline);
        object.Visible = FlagOf(ChkVisible);
        object.Boxed = FlagOf(ChkBoxed);
        // Right wins over Centre, and Centre over Left, so with no option set the object is stored
        // as 'L'.
        object.Alignment = OptRight.Value() ? 'R' : OptCentre.Value() ? 'C' : 'L';
        platform::Label& label = canvas_.ScrnObj[n];
        // ApplyObjectLook leaves the font name alone, so it is set here directly, without
        // DrawObject's screen-font fallback.
        label.setFontName(object.FontName);
        TemplateCanvas::ApplyObjectLook(label, object);
        canvas_.ObjectRestyled(n);
        // The dialog hides only after a full save; if an error is raised, it is shown with this
        // prefix and the dialog stays open.
        Hide();
    } catch (const std::exception& error) {
        canvas_.ShowError("Error while saving object : " + std::string(error.what()));
    }
}

} // namespace documents
