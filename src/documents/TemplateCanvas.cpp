/*
 * The page canvas shared by the designer and the viewer. A fixed array of labels on a white frame
 * stands for the template's objects, and two bars scroll the frame inside a viewport. Two more
 * bars set the top and side margins, which are drawn as a box. SetUpPage sizes the page from the
 * printer and resets the drag state, then DrawTemplateObjects draws the margins and each object
 * from record(). Dropping a dragged label writes its place back into its object, and a
 * double-click opens the lazily created object dialog. Drawing steps are trapped one by one, so a
 * failure is shown and the rest still draw.
 */
#include "documents/TemplateCanvas.h"

#include <cstdint>
#include <exception>

#include "documents/FieldTags.h"
#include "documents/ScrnObjForm.h"
#include "documents/TextForm.h"
#include "platform/Printer.h"
#include "platform/ScreenPlacement.h"
#include "platform/Services.h"
#include "reports/FontTests.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace documents {

namespace {

constexpr const char* DrawingActivity = "Error initialising Template Screen : ";
constexpr const char* DetailsActivity = "Error setting up object details : ";
// The font a label takes when the screen lacks the object's font and no other was accepted yet.
constexpr const char* SystemFont = "SYSTEM";
// The point size a label gets when its object's size text reads as zero or less.
constexpr double FallbackPointSize = 8;

// The page sits this far inside the viewport when scrolled to its top left corner.
constexpr int PageInset = 120;
// A window shorter or narrower than these is set slightly larger, and the method returns without
// laying anything out; the rest of the layout waits for a later call.
constexpr double SmallestHeight = 3500;
constexpr double CorrectedHeight = 3600;
constexpr double SmallestWidth = 5000;
constexpr double CorrectedWidth = 5100;
constexpr double ViewportLeft = 480;
constexpr double ViewportTop = 720;
// Room below the viewport for its scroll bar, the side-margin bar and the window's border.
constexpr double RoomBelowViewport = 1050;
constexpr double RoomRightOfViewport = 1000;
constexpr double CommandBarRightExtra = 350;
constexpr double BarThickness = 255;
constexpr double GapAboveSideBar = 50;

// Any letter other than 'L' or 'C' gives right alignment.
int AlignmentOf(char alignment)
{
    if (alignment == 'L')
        return platform::LeftJustify;
    if (alignment == 'C')
        return platform::Center;
    return platform::RightJustify;
}

// Sizes one side of the page from the printer's, with the viewport bar's steps; the bar runs
// from 0 to the page's size.
void SizePageSide(double printerSize, platform::ScrollBar& bar, platform::Control& page, bool across)
{
    // A size that is zero or less, or not below LargestPage, leaves the page at LargestPage with
    // steps 160 and 1600. Otherwise the steps are a 200th and a 20th of the size: 12000, if below
    // LargestPage, gives 60 and 600. Sizes of 200 or less keep the bar's own small step, and sizes
    // of 20 or less keep its large step.
    const std::int32_t size = runtime::toInt32(printerSize);
    int pageSize = TemplateCanvas::LargestPage;
    int smallStep = 160;
    int largeStep = 1600;
    if (size > 0 && size < TemplateCanvas::LargestPage) {
        pageSize = size;
        smallStep = size > 200 ? runtime::toInt16(size / 200.0) : bar.SmallChange();
        largeStep = size > 20 ? runtime::toInt16(size / 20.0) : bar.LargeChange();
    }
    if (across)
        page.setWidth(pageSize);
    else
        page.setHeight(pageSize);
    bar.setSmallChange(smallStep);
    bar.setLargeChange(largeStep);
    bar.setMin(0);
    bar.setMax(pageSize);
}

} // namespace

TemplateCanvas::TemplateCanvas(platform::Services& services, CanvasSetup setup)
    : Form(services, "InvTemplate"), setup_(std::move(setup))
{
    setCaption("Edit Invoice Template");
    Move(0, 0, 9600, 7800);

    FrameCmdBar.Move(120, 0, 9000, 615);
    const struct {
        platform::CommandButton& button;
        const char* caption;
    } buttons[] = {{CmdClose, "&Close"}, {CmdSaveAs, "&Save As"}, {CmdLoad, "&Load"}, {CmdPrint, "&Print"}};
    // All four buttons start at the same spot; LayOutCanvas spreads them across the bar.
    for (const auto& [button, caption] : buttons) {
        button.setCaption(caption);
        button.Move(120, 180, 1095, 375);
    }
    CmdClose.setCancel(true);

    MainFrame.Move(ViewportLeft, ViewportTop, 8600, 6030);
    // The page starts as a LargestPage square until SetUpPage sizes it from the printer.
    ScrollFrame.Move(PageInset, PageInset, LargestPage, LargestPage);
    ScrollFrame.setBorderStyle(0);
    ScrollFrame.setBackColor(PageWhite);
    BoxMargins.Move(0, 0, 0, 0);
    for (platform::Line* guide : {&LineHoriz, &LineVert})
        guide->setVisible(false);
    for (platform::Label& label : ScrnObj.elements()) {
        const int i = label.Index();
        label.setAutoSize(true);
        label.setUseMnemonic(false);
        label.setBackColor(PageWhite);
        label.setForeColor(platform::Black);
        label.setCaption(PlaceholderCaption(i));
        // Placeholders sit in four columns 2400 apart and rows 360 apart, so label 5 starts at
        // left 2640, top 600.
        label.Move(240 + 2400 * (i % 4), 240 + 360 * (i / 4));
        label.MouseDown = [this, i](int, int, double x, double y) { ScrnObj_MouseDown(i, x, y); };
        label.DragDrop = [this, i](platform::Control& source, double x, double y) { ScrnObj_DragDrop(i, source, x, y); };
        label.DblClick = [this, i] { ScrnObj_DblClick(i); };
    }
    ScrollFrame.DragDrop = [this](platform::Control& source, double x, double y) { ScrollFrame_DragDrop(source, x, y); };
    // A press on the page itself, not on a label, shows both guide lines at the pointer and brings
    // them to the front. They follow the pointer until release and stay visible where the button
    // was released.
    ScrollFrame.MouseDown = [this](int, int, double x, double y) {
        if (!HasGuideLines())
            return;
        PlaceGuideLines(x, y);
        for (platform::Line* guide : {&LineVert, &LineHoriz}) {
            guide->ZOrder(0);
            guide->setVisible(true);
        }
        guideLinesActive_ = true;
    };
    ScrollFrame.MouseMove = [this](int, int, double x, double y) {
        if (guideLinesActive_)
            PlaceGuideLines(x, y);
    };
    ScrollFrame.MouseUp = [this](int, int, double x, double y) {
        if (!guideLinesActive_)
            return;
        PlaceGuideLines(x, y);
        guideLinesActive_ = false;
    };

    VScroll.Move(0, ViewportTop, BarThickness, 0);
    HScroll.Move(ViewportLeft, 0, 0, BarThickness);
    Label1[0].setCaption("Top");
    Label1[0].Move(120, ViewportTop, 360, 225);
    ScrollTop.Move(120, ViewportTop + 240, BarThickness, 1560);
    ScrollTop.setSmallChange(20);
    ScrollTop.setLargeChange(144);
    Label1[1].setCaption("Side Margin");
    Label1[1].Move(ViewportLeft, 0, 1020, 255);
    ScrollSide.Move(ViewportLeft + 1080, 0, 2400, BarThickness);
    ScrollSide.setSmallChange(20);
    ScrollSide.setLargeChange(144);
    HScroll.Change = [this] { HScroll_Change(); };
    VScroll.Change = [this] { VScroll_Change(); };
    ScrollTop.Change = [this] { ScrollTop_Change(); };
    ScrollSide.Change = [this] { ScrollSide_Change(); };
    // Lays the window out once before any resize event.
    LayOutCanvas();
}

// Defined here, where ScrnObjForm and TextForm are complete types, as the unique_ptr members
// require.
TemplateCanvas::~TemplateCanvas() = default;

std::string TemplateCanvas::PlaceholderCaption(int index)
{
    // For example, index 7 gives "Screen Object 07".
    return "Screen Object " + runtime::format(index, "00");
}

ScrnObjForm& TemplateCanvas::ObjectDialog()
{
    // Each dialog is created on first use and kept; UnloadObjectDialogs unloads them but does not
    // destroy them, so settings such as the filled lists can last.
    if (!objectDialog_)
        objectDialog_ = std::make_unique<ScrnObjForm>(*this);
    return *objectDialog_;
}

TextForm& TemplateCanvas::TextDialog()
{
    if (!textDialog_)
        textDialog_ = std::make_unique<TextForm>(*this);
    return *textDialog_;
}

void TemplateCanvas::UnloadObjectDialogs()
{
    if (objectDialog_)
        objectDialog_->Unload();
    if (textDialog_)
        textDialog_->Unload();
}

void TemplateCanvas::Trapped(const std::string& activity, const std::function<void()>& step) const
{
    try {
        // Only exceptions derived from std::exception are caught and shown; anything else passes
        // through.
        step();
    } catch (const std::exception& error) {
        ShowError(activity + error.what());
    }
}

void TemplateCanvas::SetUpPage()
{
    // Clears any half-done drag and guide-line tracking before the page is rebuilt.
    grabX_ = 0;
    grabY_ = 0;
    dragged_ = -1;
    guideLinesActive_ = false;
    platform::Printer& printer = services().printer();
    // Both SizePageSide calls resize the same frame, one for its height and one for its width,
    // each with its own scroll bar.
    SizePageSide(printer.ScaleHeight(), VScroll, ScrollFrame, false);
    SizePageSide(printer.ScaleWidth(), HScroll, ScrollFrame, true);
    const double height = ScrollFrame.Height();
    const double width = ScrollFrame.Width();
    // The margin bars briefly reach the whole page, and a stored margin is shown only if it is
    // below that; DrawMargins later narrows them to a quarter of the page.
    ScrollTop.setMax(runtime::toInt16(height));
    ScrollSide.setMax(runtime::toInt16(width));
    if (record().TopMargin < ScrollTop.Max())
        ScrollTop.setValue(record().TopMargin);
    if (record().SideMargin < ScrollSide.Max())
        ScrollSide.setValue(record().SideMargin);
    LineVert.setY1(0);
    LineVert.setY2(height);
    LineHoriz.setX1(0);
    LineHoriz.setX2(width);
    const std::vector<std::string> fonts = printer.fonts();
    // The printer's first font becomes the fallback for objects whose font the screen lacks, until
    // an object with an available font replaces it.
    fallbackFont_ = fonts.empty() ? std::string() : fonts.front();
    // The window grows so that the page and an inset on each side fit in the viewport.
    platform::GrowToShowPage(*this, MainFrame, width + 2 * PageInset, height + 2 * PageInset);
}

void TemplateCanvas::Form_Resize()
{
    LayOutCanvas();
    // After every layout, and after each scroll, focus returns to Close if it can take it.
    focusIfReachable(CmdClose);
}

void TemplateCanvas::LayOutCanvas()
{
    // A minimised window is left alone, so its real size is not taken as too small.
    if (WindowState() == platform::Minimized)
        return;
    if (Height() < SmallestHeight) {
        setHeight(CorrectedHeight);
        return;
    }
    if (Width() < SmallestWidth) {
        setWidth(CorrectedWidth);
        return;
    }
    // The viewport fills the window less the fixed room, and the scroll bars hug its right and
    // bottom edges.
    MainFrame.setHeight(Height() - MainFrame.Top() - RoomBelowViewport);
    MainFrame.setWidth(Width() - RoomRightOfViewport);
    VScroll.setLeft(MainFrame.Left() + MainFrame.Width());
    VScroll.setHeight(MainFrame.Height());
    HScroll.setTop(MainFrame.Top() + MainFrame.Height());
    HScroll.setWidth(MainFrame.Width());
    ScrollSide.setTop(MainFrame.Top() + MainFrame.Height() + GapAboveSideBar + HScroll.Height());
    Label1[1].setTop(ScrollSide.Top());
    FrameCmdBar.setWidth(VScroll.Width() + MainFrame.Width() + CommandBarRightExtra);
    // Print's offset from the right matches Close's from the left. On a bar 9000 wide, Print goes
    // to 7785, Save As to (7785 - 1215) / 2 - 1095 + 1215 - 50 = 3355, and Load to 3355 + 1095 +
    // 100 = 4550.
    CmdPrint.setLeft(FrameCmdBar.Width() - CmdClose.Width() - CmdClose.Left());
    const double closeRight = CmdClose.Left() + CmdClose.Width();
    CmdSaveAs.setLeft((CmdPrint.Left() - closeRight) / 2 - CmdSaveAs.Width() + closeRight - 50);
    CmdLoad.setLeft(CmdSaveAs.Left() + CmdSaveAs.Width() + 100);
}

void TemplateCanvas::HScroll_Change()
{
    // A bar value of 0 puts the page at the inset, and a value v moves it v further left; the
    // vertical bar does the same upward.
    ScrollFrame.setLeft(PageInset - HScroll.Value());
    focusIfReachable(CmdClose);
}

void TemplateCanvas::VScroll_Change()
{
    ScrollFrame.setTop(PageInset - VScroll.Value());
    focusIfReachable(CmdClose);
}

void TemplateCanvas::ScrollTop_Change()
{
    // Equal top and bottom margins: the box starts at the margin and is the page height less twice
    // the margin.
    const int margin = ScrollTop.Value();
    BoxMargins.setTop(margin);
    // Every change writes into the record, so moving the bar makes the template differ from the
    // stored one.
    record().TopMargin = runtime::toInt16(margin);
    BoxMargins.setHeight(ScrollFrame.Height() - 2 * margin);
}

void TemplateCanvas::ScrollSide_Change()
{
    const int margin = ScrollSide.Value();
    BoxMargins.setLeft(margin);
    record().SideMargin = runtime::toInt16(margin);
    BoxMargins.setWidth(ScrollFrame.Width() - 2 * margin);
}

void TemplateCanvas::DrawTemplateObjects()
{
    DrawMargins();
    // Each object is drawn in its own trap, so one failure leaves the others drawn.
    for (int i = 0; i < ObjectCount; ++i)
        Trapped(DrawingActivity, [&] { DrawObject(i); });
}

void TemplateCanvas::DrawMargins()
{
    core::TemplateRecord& tmpl = record();
    const double width = ScrollFrame.Width();
    const double height = ScrollFrame.Height();
    // The bars reach a quarter of the page. A margin beyond that (a template made for a larger
    // page) shows its bar at the end and stays as stored until the user moves the bar, so a
    // template opened and closed unchanged is still equal to the one stored.
    const std::int16_t side = tmpl.SideMargin;
    const std::int16_t top = tmpl.TopMargin;
    // Setting the bars' values fires their Change handlers, which write the bars' possibly clamped
    // values into the record and move the box.
    Trapped(DrawingActivity, [&] {
        ScrollSide.setMax(runtime::toInt16(width / 4));
        ScrollTop.setMax(runtime::toInt16(height / 4));
        ScrollSide.setValue(side);
        ScrollTop.setValue(top);
    });
    // Writing back the saved margins undoes what the Change handlers wrote, so the record keeps
    // its stored margins.
    tmpl.SideMargin = side;
    tmpl.TopMargin = top;
    // The box follows the stored margins even when a bar is pinned at its end.
    Trapped(DrawingActivity, [&] { BoxMargins.Move(side, top, width - 2 * side, height - 2 * top); });
}

void TemplateCanvas::DrawObject(int index)
{
    const core::TemplateObject& object = record().Objects[static_cast<std::size_t>(index)];
    platform::Label& label = ScrnObj[index];
    // An empty object shows its placeholder, so that nothing of the template shown before stays on
    // the page.
    label.setCaption(ObjectCaption(object, true).value_or(PlaceholderCaption(index)));
    // An available font is used and remembered as the fallback for later objects. Otherwise the
    // last accepted font is used, or SYSTEM if none has been accepted yet.
    if (reports::ScreenHasFont(services(), object.FontName)) {
        label.setFontName(object.FontName);
        fallbackFont_ = object.FontName;
    } else {
        label.setFontName(fallbackFont_.empty() ? SystemFont : fallbackFont_);
    }
    ApplyObjectLook(label, object);
    // An object lying outside the page is shown at 1 on that side, but its stored place changes
    // only if it is dropped.
    label.setTop(object.Top < ScrollFrame.Height() ? object.Top : 1);
    label.setLeft(object.Left < ScrollFrame.Width() ? object.Left : 1);
}

std::optional<std::string> TemplateCanvas::ObjectCaption(const core::TemplateObject& object, bool withSamples)
{
    // With samples, a non-blank special-field sample wins. Otherwise only a text that is not blank
    // after trimming counts, so text of spaces alone gives nullopt.
    if (withSamples)
        if (std::string sample = GetSpecialFieldSample(object.Text); !runtime::rtrim(sample).empty())
            return sample;
    if (runtime::rtrim(object.Text).empty())
        return std::nullopt;
    return object.Text;
}

long TemplateCanvas::TextColourOf(const core::TemplateObject& object)
{
    // Only a visible object with non-blank text is black; hidden or blank objects are grey.
    const bool printed = core::IsFlagOn(object.Visible) && ObjectCaption(object, false).has_value();
    return printed ? platform::Black : UnprintedGrey;
}

void TemplateCanvas::ApplyObjectLook(platform::Label& label, const core::TemplateObject& object)
{
    const double size = runtime::val(object.FontSize);
    label.setFontSize(size > 0 ? size : FallbackPointSize);
    label.setFontBold(core::IsFlagOn(object.Bold));
    label.setFontItalic(core::IsFlagOn(object.Italic));
    label.setFontUnderline(core::IsFlagOn(object.Underline));
    label.setAlignment(AlignmentOf(object.Alignment));
    label.setForeColor(TextColourOf(object));
    // A boxed object is marked on the canvas by a shaded background.
    label.setBackColor(core::IsFlagOn(object.Boxed) ? BoxedShade : PageWhite);
}

ShownObjects TemplateCanvas::ShownLabels()
{
    ShownObjects shown;
    for (const platform::Label& label : ScrnObj.elements()) {
        const auto i = static_cast<std::size_t>(label.Index());
        const bool hasText = ObjectCaption(record().Objects[i], false).has_value();
        // Objects with blank text give an empty caption, so placeholders are never passed on.
        // Otherwise the label's shown caption, width, alignment and position are taken as they are
        // now.
        shown[i] = {hasText ? label.Caption() : std::string(), label.Width(), label.Alignment(), label.Left(), label.Top()};
    }
    return shown;
}

void TemplateCanvas::ScrnObj_MouseDown(int index, double x, double y)
{
    // Remembered so the drop knows which object to update, and brought to the front so it is not
    // hidden under other labels.
    dragged_ = index;
    ScrnObj[index].ZOrder(0);
    BeginObjectDrag(ScrnObj[index], x, y);
}

void TemplateCanvas::BeginObjectDrag(platform::Label& label, double x, double y)
{
    label.Drag(1);
    // The grab point inside the label is kept so the drop places the label's corner, not the
    // pointer.
    grabX_ = runtime::toInt16(x);
    grabY_ = runtime::toInt16(y);
}

void TemplateCanvas::ScrollFrame_DragDrop(platform::Control& source, double x, double y)
{
    // For a label grabbed at 30,10 and dropped with the pointer at 500,400, the label goes to
    // 470,390.
    DropDragged(source, x - grabX_, y - grabY_);
}

void TemplateCanvas::ScrnObj_DragDrop(int index, platform::Control& source, double x, double y)
{
    // The label under the pointer only gives the place; the dragged one moves.
    const platform::Label& target = ScrnObj[index];
    // The drop point is relative to the target label, so the target's position is added to get
    // page coordinates.
    DropDragged(source, x - grabX_ + target.Left(), y - grabY_ + target.Top());
}

void TemplateCanvas::DropDragged(platform::Control& source, double left, double top)
{
    source.Move(left, top);
    // The source is moved even when no object drag began here; dragged_ of -1 only skips the
    // record update.
    if (dragged_ >= 0)
        ObjectDropped(dragged_);
    dragged_ = -1;
}

void TemplateCanvas::ObjectDropped(int index)
{
    core::TemplateObject& object = record().Objects[static_cast<std::size_t>(index)];
    // The object takes the label's position after the move.
    object.Left = static_cast<float>(ScrnObj[index].Left());
    object.Top = static_cast<float>(ScrnObj[index].Top());
}

void TemplateCanvas::PlaceGuideLines(double x, double y)
{
    LineVert.setX1(x);
    LineVert.setX2(x);
    LineHoriz.setY1(y);
    LineHoriz.setY2(y);
}

void TemplateCanvas::ScrnObj_DblClick(int index)
{
    // The double-click's press began a drag; the dialog must have the mouse.
    ScrnObj[index].Drag(0);
    dragged_ = -1;
    ScrnObjForm& dialog = ObjectDialog();
    // The numbers are set before the object, so the dialog's object index and caption are right
    // before OK can use them.
    dialog.ShowObjectNumbers(index, TemplateNumber());
    ShowObjectDetails(record().Objects[static_cast<std::size_t>(index)]);
    // The dialog is shown modally, so this returns only after it is hidden.
    dialog.Show(true);
}

void TemplateCanvas::ShowObjectDetails(const core::TemplateObject& object)
{
    ScrnObjForm& dialog = ObjectDialog();
    // An error while filling the dialog is shown with the details prefix, and the dialog is still
    // shown afterwards.
    Trapped(DetailsActivity, [&] { dialog.ShowObject(object); });
}

} // namespace documents
