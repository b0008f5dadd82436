/*
 * Builds and drives the filter dialog: ten criterion frames, each with an On/Off pair and its
 * value controls, shown either all together in a fixed grid or as the single frame of the grid
 * column the dialog was opened from. ShowFullFilterForm and ShowFilterFormForColumn record the
 * frames on show in shownCriteria_, and DatesInOrder and AmountIsReadable consult that list so
 * only visible criteria are checked. CmdFilter_Click reads the controls into the book's current
 * set-up through core::ReadFilterSetupFromForm, which reaches them through Values and setValues,
 * then applies it and hides the window through CmdCancel_Click. CmdCancel_Click hides every frame,
 * empties shownCriteria_ and stacks the frames at the margin again, leaving the control values for
 * the next showing. Save, Delete and the default set-ups go through core functions and then save
 * the book if auto-save is on.
 */
#include "mainwindow/dialogs/Filter.h"

#include <algorithm>

#include "core/AmountBox.h"
#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/DateBox.h"
#include "core/FilterForm.h"
#include "core/FilterMatch.h"
#include "core/FilterStore.h"
#include "core/IndexOperations.h"
#include "core/ListHelpers.h"
#include "core/ListSearch.h"
#include "core/StandardFilters.h"
#include "core/TextTests.h"
#include "core/TypedAmount.h"
#include "mainwindow/dialogs/Calendar.h"
#include "mainwindow/dialogs/FilterHost.h"
#include "runtime/Date.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// The name box's length comes from the static Width of the type that holds a set-up's name, so the
// combo and the stored name share one limit.
constexpr int FilterNameWidth = decltype(core::FilterSetup::Name)::Width;

// The full layout's window place and size, reapplied by ShowFullFilterForm because the
// one-criterion layout moves and shrinks the window.
constexpr double FullLeft = 375;
constexpr double FullTop = 570;
constexpr double FullWidth = 8910;
constexpr double FullHeight = 6315;
// Size of the one-criterion window: room for one frame with the Filter and Cancel buttons moved
// below it to top 2040.
constexpr double ColumnWidth = 2400;
constexpr double ColumnHeight = 2970;
// The one-criterion window moves this far left when it would reach the screen's right edge.
constexpr double ShiftFromRightEdge = 2385;
// The one-criterion window's top sits this far below the grid's top, as the host reports it.
constexpr double BelowGridTop = 1275;

// Every criterion frame gets this size; FrameMargin is where LayOutCriterionFrames stacks all ten
// while they are hidden.
constexpr double FrameWidth = 2040;
constexpr double FrameHeight = 1800;
constexpr double FrameMargin = 120;
constexpr double ButtonWidth = 960;
constexpr double ButtonHeight = 375;
constexpr double BoxHeight = 285;
// Positions inside a frame: the On/Off pair at OnOffTop, the value controls from ValueTop down.
constexpr double OnOffTop = 240;
constexpr double ValueTop = 660;

// A date box's text as it sorts: "yyyymmdd" for a date, the text itself otherwise.
std::string sortableDate(const std::string& text)
{
    const auto date = runtime::parseDate(text);
    // The year comes first in "yyyymmdd", so comparing two such strings character by character
    // gives date order; a blank or unparsed box compares by its own text.
    return date ? runtime::format(*date, "yyyymmdd") : text;
}

bool ticked(const platform::CheckBox& box)
{
    // Only the value 1 counts as ticked; 0 or any other value the box reports reads as not ticked.
    return box.Value() == 1;
}

} // namespace

// Every control is placed, captioned and wired once here; the window stays hidden until
// ShowFullFilterForm or ShowFilterFormForColumn shows it.
Filter::Filter(core::Book& book, Calendar& calendar, FilterHost& host)
    : Form(book.services(), "Filter"), host_(host), book_(book)
{
    setCaption("Filter");
    Move(FullLeft, FullTop, FullWidth, FullHeight);
    designFrames();
    designButtons();
    wireCriteria();
    wireValueControls(calendar);
    endDesign();
}

void Filter::designFrames()
{
    // One row per frame, so a frame's caption, tip and full-layout place are kept together.
    struct FrameDesign {
        platform::Frame& frame;
        const char* caption;
        const char* tip;
        double left;
        double top;
    };
    const FrameDesign frames[] = {
        {FrameDate, "Show Dates", "Set from and to dates to exclude all other entries", 120, 120},
        {FrameRefNum, "Show References", "Filter entries by Reference Code", 2280, 120},
        {FrameTypes, "Show Types", "Set entry types to exclude all other entries", 4440, 120},
        {FrameVAT, "Show VAT Code", "Set VAT code to exclude all other entries", 6600, 120},
        {FrameRecon, "Show Transactions", "Choose either to exclude the other", 120, 2040},
        {FrameBank, "Show Bank Code", "Set BANK ACCOUNT to exclude all other entries", 2280, 2040},
        {FrameCust, "Show Customer Code", "Set CUSTOMER to exclude all other entries", 4440, 2040},
        {FrameAnal, "Show Category Code", "Set Category to exclude all other entries", 6600, 2040},
        {FrameAmount, "Show Amounts", "Show only a set value for easy searching", 120, 3960},
        {FrameComment, "Show Comments", "Filter by chosen comments", 2280, 3960},
    };
    // Each frame starts hidden and in the off colour, matching the Off option that wireCriteria
    // chooses for every criterion.
    for (const FrameDesign& design : frames) {
        // The design places keep the full layout's order; the window lays them out when shown.
        design.frame.Move(design.left, design.top, FrameWidth, FrameHeight);
        design.frame.setCaption(design.caption);
        design.frame.setToolTipText(design.tip);
        design.frame.setForeColor(CriterionOffColour);
        design.frame.setVisible(false);
    }

    // Value controls are built with their frame as parent, so these coordinates are inside the
    // frame and repeat in each frame.
    LblFrom.Move(120, ValueTop + 45, 500, BoxHeight);
    LblFrom.setCaption("From");
    FromDate.Move(720, ValueTop, 1200, BoxHeight);
    LblTo.Move(120, ValueTop + 405, 500, BoxHeight);
    LblTo.setCaption("To");
    ToDate.Move(720, ValueTop + 360, 1200, BoxHeight);
    for (platform::TextBox* date : {&FromDate, &ToDate})
        date->setToolTipText("Set from and to dates to exclude all other entries");

    LblRefLike.Move(120, ValueTop + 45, 500, BoxHeight);
    LblRefLike.setCaption("Like");
    TextRefNum.Move(720, ValueTop, 1200, BoxHeight);
    TextRefNum.setMaxLength(6);
    TextRefNum.setToolTipText("Filter entries by Reference Code");

    struct TypeDesign {
        platform::CheckBox& box;
        const char* caption;
    };
    const TypeDesign types[] = {
        {ChkPay, "Payments - PAY"},        {ChkRcp, "Receipts  - RCP"}, {ChkInv, "UNPAID Invoices- INV"},
        {ChkBil, "UNPAID Bills       - BIL"}, {ChkPaidInv, "PAID Invoices"}, {ChkPaidBil, "PAID Bills"},
    };
    // Six boxes 210 apart from 500 end at 500 + 6 × 210 = 1760, inside the frame height of 1800.
    double top = 500;
    for (const TypeDesign& type : types) {
        type.box.Move(120, top, 1860, 210);
        type.box.setCaption(type.caption);
        type.box.setToolTipText("Set entry types to exclude all other entries");
        top += 210;
    }

    LblComLike.Move(120, ValueTop + 45, 500, BoxHeight);
    LblComLike.setCaption("Like");
    TextFiltComment.Move(720, ValueTop, 1200, BoxHeight);
    TextFiltComment.setMaxLength(20);
    TextFiltComment.setToolTipText("Filter by chosen comments");

    CmdAmtOp.Move(120, ValueTop, 495, BoxHeight + 30);
    // Sets amountOperator_ and the button caption together, so the operator kept and the one shown
    // agree from the start.
    showAmountOperator(core::AmountOperator::Equal);
    CmdAmtOp.setToolTipText("Click this button to change to < > Etc.");
    TextFiltAmount.Move(720, ValueTop, 1200, BoxHeight);
    TextFiltAmount.setAlignment(platform::RightJustify);
    TextFiltAmount.setMaxLength(core::TypedAmountWidth);
    TextFiltAmount.setToolTipText("Show only a set value for easy searching");

    LblWhichAre.Move(120, ValueTop - 60, 1000, BoxHeight);
    LblWhichAre.setCaption("which are");
    // The option pair is placed relative to FrameReconState, which itself sits inside FrameRecon.
    FrameReconState.Move(120, ValueTop + 180, 1800, 840);
    OptFiltUnrecon.Move(120, 200, 1560, BoxHeight);
    OptFiltUnrecon.setCaption("Unreconciled");
    // Unreconciled starts chosen; setValues later chooses one of the pair from OptFiltRecon.
    OptFiltUnrecon.setValue(true);
    OptFiltRecon.Move(120, 500, 1560, BoxHeight);
    OptFiltRecon.setCaption("Reconciled");
    for (platform::OptionButton* state : {&OptFiltUnrecon, &OptFiltRecon})
        state->setToolTipText("Choose either to exclude the other");

    struct CodeDesign {
        platform::ComboBox& list;
        const char* tip;
    };
    const CodeDesign codes[] = {
        {ListFiltVAT, "Set VAT code to exclude all other entries"},
        {ListFiltBank, "Set BANK ACCOUNT to exclude all other entries"},
        {ListFiltCust, "Set CUSTOMER to exclude all other entries"},
        {ListFiltAnal, "Set Category to exclude all other entries"},
    };
    for (const CodeDesign& code : codes) {
        code.list.Move(120, ValueTop, 1800, BoxHeight);
        code.list.setToolTipText(code.tip);
    }
}

void Filter::designButtons()
{
    LblFilterName.Move(4440, 4020, 1200, BoxHeight);
    LblFilterName.setCaption("Filter Name");
    ComboListFilters.Move(4440, 4260, 3135, BoxHeight);
    // The name combo takes its items from the book's list of set-up names.
    ComboListFilters.setModel(book_.ledger.Filters.Names);
    ComboListFilters.setToolTipText("Select from saved filters");
    // A set-up keeps its name to this width: a longer name is not typed rather than saved cut.
    ComboListFilters.setMaxLength(FilterNameWidth);

    struct ButtonDesign {
        platform::CommandButton& button;
        const char* caption;
        const char* tip;
        double left;
        double top;
        double width;
    };
    // The Create Default Filters row has an empty tip, which the loop below skips.
    const ButtonDesign buttons[] = {
        {CmdSave, "&Save", "Save a new or ammended filter", 4440, 4680, ButtonWidth},
        {CmdDelete, "&Delete", "Delete selected filter", 5520, 4680, ButtonWidth},
        {CmdDefaultFilters, "C&reate Default Filters", "", 6600, 4680, 2160},
        {CmdAllOff, "All &Off", "Set all filters to off", 4440, 5280, ButtonWidth},
        {CmdFilter, "&Filter", "Filter grid by chosen settings in each box", 6600, 5280, ButtonWidth},
        {CmdCancel, "&Cancel", "Cancel the changes you've made", 7800, 5280, ButtonWidth},
    };
    for (const ButtonDesign& design : buttons) {
        design.button.Move(design.left, design.top, design.width, ButtonHeight);
        design.button.setCaption(design.caption);
        // An empty tip leaves the button without a tool tip rather than setting an empty one.
        if (*design.tip)
            design.button.setToolTipText(design.tip);
    }
    // Enter applies the filter as Filter does, and Escape leaves the dialog as Cancel does.
    CmdFilter.setDefault(true);
    CmdCancel.setCancel(true);
    CmdSave.Click = [this] { CmdSave_Click(); };
    CmdSave.GotFocus = [this] { CmdSave_GotFocus(); };
    CmdDelete.Click = [this] { CmdDelete_Click(); };
    CmdDefaultFilters.Click = [this] { CmdDefaultFilters_Click(); };
    CmdAllOff.Click = [this] { CmdAllOff_Click(); };
    CmdFilter.Click = [this] { CmdFilter_Click(); };
    CmdCancel.Click = [this] { CmdCancel_Click(); };
    CmdAmtOp.Click = [this] { CmdAmtOp_Click(); };
    ComboListFilters.Click = [this] { ComboListFilters_Click(); };
}

void Filter::wireCriteria()
{
    // Criterion holds only references; each lambda below captures the frame itself, not the array
    // element, so it stays valid after this local array is gone.
    const Criterion criteria[] = {
        {FrameDate, OptDateOn, OptDateOff},    {FrameRefNum, OptRefOn, OptRefOff}, {FrameTypes, OptTypeOn, OptTypeOff},
        {FrameVAT, OptVATOn, OptVATOff},       {FrameComment, OptComOn, OptComOff}, {FrameAmount, OptAmtOn, OptAmtOff},
        {FrameRecon, OptRecOn, OptRecOff},     {FrameBank, OptBankOn, OptBankOff}, {FrameCust, OptCustOn, OptCustOff},
        {FrameAnal, OptAnalOn, OptAnalOff},
    };
    for (const Criterion& criterion : criteria) {
        criterion.on.Move(120, OnOffTop, 780, 240);
        criterion.on.setCaption("On");
        criterion.off.Move(960, OnOffTop, 780, 240);
        criterion.off.setCaption("Off");
        // Every criterion starts Off, matching the off colour designFrames gave its frame.
        criterion.off.setValue(true);
        // Clicking On or Off only recolours the frame's caption; whether the criterion applies is
        // read later from the option buttons through Values.
        criterion.on.Click = [&frame = criterion.frame] { SetFrameColour(frame, CriterionOnColour); };
        criterion.off.Click = [&frame = criterion.frame] { SetFrameColour(frame, CriterionOffColour); };
    }
}

void Filter::wireValueControls(Calendar& calendar)
{
    // ToDate's LostFocus is assigned after WireDateBox, so CheckToDate is the handler it ends
    // with; CheckToDate calls LeaveDateBox itself for a non-blank box.
    core::WireDateBox(book_, FromDate, &calendar);
    core::WireDateBox(book_, ToDate, &calendar);
    ToDate.LostFocus = [this] { CheckToDate(); };
    // Each lambda captures its own box pointer by value, so each box selects its own text on
    // focus.
    for (platform::TextBox* box : {&TextRefNum, &TextFiltComment, &TextFiltAmount})
        box->GotFocus = [this, box] { core::SelectAllText(services(), *box); };
    for (platform::ComboBox* list : {&ListFiltBank, &ListFiltCust, &ListFiltVAT, &ListFiltAnal})
        core::TypeInCapitals(*list);
}

void Filter::Form_Load()
{
    // On load all frames are stacked at the margin; the Show methods then move the ones they
    // display.
    LayOutCriterionFrames();
}

void Filter::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Closing the window is Cancel: the window and its criteria stay for the next showing.
    if (unloadMode == platform::UnloadByUser) {
        // Setting cancel keeps the form loaded; unload modes other than the user's close go ahead
        // unchanged.
        cancel = 1;
        CmdCancel_Click();
    }
}

core::FilterFormValues Filter::Values() const
{
    // Each control maps to the field of the same name: option buttons give whether they are
    // chosen, check boxes go through ticked, and the operator comes from amountOperator_, not from
    // the button caption.
    core::FilterFormValues values;
    values.OptDateOn = OptDateOn.Value();
    values.FromDate = FromDate.Text();
    values.ToDate = ToDate.Text();
    values.OptRefOn = OptRefOn.Value();
    values.TextRefNum = TextRefNum.Text();
    values.OptTypeOn = OptTypeOn.Value();
    values.ChkPay = ticked(ChkPay);
    values.ChkRcp = ticked(ChkRcp);
    values.ChkInv = ticked(ChkInv);
    values.ChkBil = ticked(ChkBil);
    values.ChkPaidInv = ticked(ChkPaidInv);
    values.ChkPaidBil = ticked(ChkPaidBil);
    values.OptVATOn = OptVATOn.Value();
    values.ListFiltVAT = ListFiltVAT.Text();
    values.OptRecOn = OptRecOn.Value();
    values.OptFiltRecon = OptFiltRecon.Value();
    values.OptBankOn = OptBankOn.Value();
    values.ListFiltBank = ListFiltBank.Text();
    values.OptCustOn = OptCustOn.Value();
    values.ListFiltCust = ListFiltCust.Text();
    values.OptAnalOn = OptAnalOn.Value();
    values.ListFiltAnal = ListFiltAnal.Text();
    values.OptAmtOn = OptAmtOn.Value();
    values.CmdAmtOp = amountOperator_;
    values.TextFiltAmount = TextFiltAmount.Text();
    values.OptComOn = OptComOn.Value();
    values.TextFiltComment = TextFiltComment.Text();
    values.ComboListFilters = ComboListFilters.Text();
    return values;
}

void Filter::setValues(const core::FilterFormValues& values)
{
    // Choosing one button of a pair is enough, since the option group clears the other.
    const auto choose = [](platform::OptionButton& on, platform::OptionButton& off, bool isOn) {
        (isOn ? on : off).setValue(true);
    };
    const auto tick = [](platform::CheckBox& box, bool on) { box.setValue(on ? 1 : 0); };
    choose(OptDateOn, OptDateOff, values.OptDateOn);
    FromDate.setText(values.FromDate);
    ToDate.setText(values.ToDate);
    choose(OptRefOn, OptRefOff, values.OptRefOn);
    TextRefNum.setText(values.TextRefNum);
    choose(OptTypeOn, OptTypeOff, values.OptTypeOn);
    tick(ChkPay, values.ChkPay);
    tick(ChkRcp, values.ChkRcp);
    tick(ChkInv, values.ChkInv);
    tick(ChkBil, values.ChkBil);
    tick(ChkPaidInv, values.ChkPaidInv);
    tick(ChkPaidBil, values.ChkPaidBil);
    choose(OptVATOn, OptVATOff, values.OptVATOn);
    ListFiltVAT.setText(values.ListFiltVAT);
    choose(OptRecOn, OptRecOff, values.OptRecOn);
    // OptFiltRecon is the chosen side when the value is true; false chooses Unreconciled.
    choose(OptFiltRecon, OptFiltUnrecon, values.OptFiltRecon);
    choose(OptBankOn, OptBankOff, values.OptBankOn);
    ListFiltBank.setText(values.ListFiltBank);
    choose(OptCustOn, OptCustOff, values.OptCustOn);
    ListFiltCust.setText(values.ListFiltCust);
    choose(OptAnalOn, OptAnalOff, values.OptAnalOn);
    ListFiltAnal.setText(values.ListFiltAnal);
    choose(OptAmtOn, OptAmtOff, values.OptAmtOn);
    // Routed through showAmountOperator so the kept operator and the button caption change
    // together.
    showAmountOperator(values.CmdAmtOp);
    TextFiltAmount.setText(values.TextFiltAmount);
    choose(OptComOn, OptComOff, values.OptComOn);
    TextFiltComment.setText(values.TextFiltComment);
    ComboListFilters.setText(values.ComboListFilters);
}

void Filter::SetFrameColour(platform::Frame& frame, long colour)
{
    frame.setForeColor(colour);
}

void Filter::LayOutCriterionFrames()
{
    // Moves only; hidden frames stay hidden, and the one-criterion layout shows its frame at this
    // margin, the window's top left.
    for (platform::Frame* frame : criterionFrames())
        frame->Move(FrameMargin, FrameMargin);
}

std::array<platform::Frame*, 10> Filter::criterionFrames()
{
    return {&FrameDate, &FrameRefNum, &FrameTypes, &FrameVAT, &FrameComment,
            &FrameAmount, &FrameRecon, &FrameBank, &FrameCust, &FrameAnal};
}

// Columns 7 and 8 both give the amount frame; column 10, 1 and anything above 13 give null. For
// example, column 10 makes ShowFilterFormForColumn show no frame, only Filter and Cancel.
platform::Frame* Filter::frameOfColumn(int column)
{
    switch (column) {
    case 2: return &FrameDate;
    case 3: return &FrameRefNum;
    case 4: return &FrameTypes;
    case 5: return &FrameVAT;
    case 6: return &FrameComment;
    case 7:
    case 8: return &FrameAmount;
    case 9: return &FrameRecon;
    case 11: return &FrameBank;
    case 12: return &FrameCust;
    case 13: return &FrameAnal;
    default: return nullptr;
    }
}

void Filter::showCodeOfColumn(int column)
{
    // Each call overwrites the list's text with the current set-up's code, so a code typed but
    // never applied is replaced by the one in force.
    const core::FilterSetup& current = book_.ledger.Filters.CurrentFilter;
    switch (column) {
    case 5: ListFiltVAT.setText(core::ShownFilterText(current.VATCode.view())); break;
    case 11: ListFiltBank.setText(core::ShownFilterText(current.BankCode.view())); break;
    case 12: ListFiltCust.setText(core::ShownFilterText(current.CustCode.view())); break;
    case 13: ListFiltAnal.setText(core::ShownFilterText(current.CatCode.view())); break;
    default: break;
    }
}

void Filter::RefillCodeList(core::CodeKind table)
{
    // Any kind other than Bank, Vat or Customer falls through to the category list.
    platform::ComboBox& list = table == core::CodeKind::Bank ? ListFiltBank
                               : table == core::CodeKind::Vat ? ListFiltVAT
                               : table == core::CodeKind::Customer ? ListFiltCust
                                                                   : ListFiltAnal;
    core::CopyListItems(list.model(), book_.codes.mirror(table));
}

void Filter::ShowChosenSetUp(const core::FilterSetup& setup)
{
    // The name box is set after the set-up is shown, so it ends with the set-up's own name.
    core::ShowFilterSetupOnForm(book_, *this, setup);
    ComboListFilters.setText(setup.Name.str());
}

void Filter::ShowFullFilterForm()
{
    {
        // The busy pointer lives only for this inner block and is gone before Show is called.
        core::BusyPointer busy(services());
        const struct {
            platform::Frame& frame;
            double left;
            double top;
        } places[] = {
            {FrameDate, 120, 120},   {FrameRefNum, 2280, 120},  {FrameTypes, 4440, 120}, {FrameVAT, 6600, 120},
            {FrameRecon, 120, 2040}, {FrameBank, 2280, 2040},   {FrameCust, 4440, 2040}, {FrameAnal, 6600, 2040},
            {FrameAmount, 120, 3960}, {FrameComment, 2280, 3960},
        };
        // All ten frames are recorded, so DatesInOrder and AmountIsReadable check both the dates
        // and the amount.
        shownCriteria_.clear();
        for (const auto& place : places) {
            place.frame.Move(place.left, place.top);
            place.frame.setVisible(true);
            shownCriteria_.push_back(&place.frame);
        }
        // The window and the two buttons go back to their full-layout places, undoing what
        // ShowFilterFormForColumn moved.
        Move(FullLeft, FullTop, FullWidth, FullHeight);
        CmdFilter.Move(6600, 5280);
        CmdCancel.Move(7800, 5280);
        // The four code lists are refreshed from the current set-up each time the full form opens.
        for (int column : {5, 11, 12, 13})
            showCodeOfColumn(column);
    }
    Show(true);
}

void Filter::ShowFilterFormForColumn(int column)
{
    {
        core::BusyPointer busy(services());
        // The mouse position is the grid's; the window is placed on the screen.
        double left = host_.GridMouseLeft();
        // Example: with a screen 12000 wide and the mouse at 10000, 10000 + 2385 ≥ 12000, so the
        // window's left becomes 7615.
        if (left + ShiftFromRightEdge >= services().screenWidth())
            left -= ShiftFromRightEdge;
        Move(left, host_.GridTop() + BelowGridTop, ColumnWidth, ColumnHeight);
        CmdFilter.Move(120, 2040);
        CmdCancel.Move(1320, 2040);
        shownCriteria_.clear();
        // Only the clicked column's frame is recorded and shown; a column with no frame leaves
        // shownCriteria_ empty, so no criterion is checked.
        if (platform::Frame* frame = frameOfColumn(column)) {
            frame->setVisible(true);
            shownCriteria_.push_back(frame);
            showCodeOfColumn(column);
        }
    }
    Show(true);
}

void Filter::CmdFilter_Click()
{
    // Checks run in order and the first failure stops the click, before anything is read into the
    // current set-up.
    if (!DatesInOrder() || !AmountIsReadable() || !host_.EntrySettled())
        return;
    core::FilterSetup& current = book_.ledger.Filters.CurrentFilter;
    // The book's current set-up is overwritten from the form before it is applied.
    core::ReadFilterSetupFromForm(book_, *this, current);
    // The book announces the filter applied; the main window shows the new query index and the
    // filter's name.
    const int passed = core::ApplyCurrentFilter(book_);
    // A result above zero hides the window through Cancel; otherwise the window stays open with
    // the error, the new set-up already current.
    if (passed > 0)
        CmdCancel_Click();
    else
        book_.messages.ShowErrorBox("No records match the filter criteria...");

    // Asked once the rows are shown, so that a name not stored is reported after an empty list is.
    if (!core::IsFilterCustomised(book_, current, core::ShownFilterText(current.Name.view())))
        return;
    // When the book reports the applied set-up as customised, the name box shows the customised
    // name and the book marks the current set-up as such.
    ComboListFilters.setText(std::string(core::CustomisedFilterName));
    core::CustomiseCurrentFilter(book_);
}

void Filter::CmdCancel_Click()
{
    // Cancel restores no values: edits made in the controls stay for the next showing.
    for (platform::Frame* frame : criterionFrames())
        frame->setVisible(false);
    shownCriteria_.clear();
    LayOutCriterionFrames();
    Hide();
}

void Filter::CmdAllOff_Click()
{
    for (platform::OptionButton* off : {&OptDateOff, &OptRefOff, &OptVATOff, &OptRecOff, &OptBankOff, &OptCustOff,
                                        &OptAnalOff, &OptAmtOff, &OptComOff})
        off->setValue(true);
    for (platform::CheckBox* type : {&ChkPay, &ChkRcp, &ChkInv, &ChkBil, &ChkPaidInv, &ChkPaidBil})
        type->setValue(1);
    // With the name box empty, entering Save fills it in from the current set-up's name (see
    // CmdSave_GotFocus).
    ComboListFilters.setText("");
}

void Filter::CmdAmtOp_Click()
{
    // NextAmountOperator gives the operator after the current one; showAmountOperator keeps it and
    // captions the button.
    showAmountOperator(core::NextAmountOperator(amountOperator_));
}

void Filter::showAmountOperator(core::AmountOperator op)
{
    amountOperator_ = op;
    CmdAmtOp.setCaption(std::string(core::OperatorText(op)));
}

void Filter::CmdDefaultFilters_Click()
{
    // The question names the current month and year; only a Yes answer creates the set-ups.
    const runtime::Date today = services().now();
    const std::string question = "Create Default Filters for the month of " + runtime::format(today, "Mmmm") + " '" +
                                 runtime::format(today, "yyyy") + "?";
    if (book_.messages.AskYesNo(question) != platform::Answer::Yes)
        return;
    // The standard set-ups are made in the book, then saved if auto-save is on.
    core::MakeStandardFilterSetups(book_);
    book_.SaveIfAutoSave();
}

void Filter::CmdDelete_Click()
{
    // The typed name passes through a 20-wide FixedText before the lookup; DeleteFilterSetup then
    // upper-cases it.
    DeleteFilterSetup(ComboListFilters, core::FixedText<20>(ComboListFilters.Text()).str());
    book_.SaveIfAutoSave();
}

void Filter::DeleteFilterSetup(platform::ComboBox& list, const std::string& name)
{
    const std::string wanted = runtime::ucase(name);
    const std::string shown = runtime::rtrim(wanted);
    // The comparison uses the upper-cased, right-trimmed name, so lower-case typing or trailing
    // spaces still hit the protected set-up.
    if (shown == core::PreviousFilterName) {
        book_.messages.ShowErrorBox("You may not delete the '(Previous)' system filter");
        return;
    }
    // The search compares the whole upper-cased name; a negative index means no such item, which
    // is reported and nothing is removed.
    const int index = core::FindListItem(list.model(), wanted, static_cast<int>(wanted.size()));
    if (index < 0) {
        book_.messages.ShowErrorBox("Filter set-up '" + shown + "' does not exist");
        return;
    }
    if (book_.messages.AskYesNo("Delete filter set-up '" + shown + "' ?") != platform::Answer::Yes)
        return;
    // The item is removed from this list first, then the set-up from the book, and focus returns
    // to the list where it can.
    list.RemoveItem(index);
    core::RemoveFilterSetup(book_, wanted);
    focusIfReachable(list);
}

void Filter::CmdSave_GotFocus()
{
    // A blank or all-space name box takes the current set-up's name, so Save stores under it; a
    // typed name is left as it is.
    if (runtime::rtrim(ComboListFilters.Text()).empty())
        ComboListFilters.setText(core::ShownFilterText(book_.ledger.Filters.CurrentFilter.Name.view()));
}

void Filter::CmdSave_Click()
{
    if (!AmountIsReadable())
        return;
    // Save reads a fresh set-up from the form and stores it without applying it or changing the
    // current set-up.
    core::FilterSetup working;
    core::ReadFilterSetupFromForm(book_, *this, working);
    core::StoreFilterSetup(book_, working);
    book_.SaveIfAutoSave();
    focusIfReachable(ComboListFilters);
}

bool Filter::DatesInOrder()
{
    // Enter presses Filter from a date box before it is left: its date is checked as leaving does.
    const bool datesShown = showsCriterion(FrameDate);
    if (datesShown && !core::CheckDateBoxes(book_.messages, {&FromDate, &ToDate}))
        return false;
    // If the date frame is not shown, the dates pass unchecked; otherwise To must not sort before
    // From in sortableDate's form.
    if (!datesShown || sortableDate(ToDate.Text()) >= sortableDate(FromDate.Text()))
        return true;
    // The refusal names ToDate as the box to correct, and the filter is not applied.
    book_.messages.Refuse("To Date is before From Date...", ToDate);
    return false;
}

bool Filter::AmountIsReadable()
{
    // The amount box is read only when its frame is shown; a hidden amount criterion never blocks
    // Filter or Save.
    return !showsCriterion(FrameAmount) || core::ReadAmountBox(book_.messages, TextFiltAmount, "Amount");
}

bool Filter::showsCriterion(const platform::Frame& frame) const
{
    // Frames are compared by address, so only the frame objects recorded by the Show methods
    // match.
    return std::find(shownCriteria_.begin(), shownCriteria_.end(), &frame) != shownCriteria_.end();
}

void Filter::ComboListFilters_Click()
{
    core::FilterSetup working;
    // The set-up found under the typed name is shown on the form, and focus moves to Save so it
    // can be stored again.
    core::FindFilterSetup(book_, ComboListFilters.Text(), working);
    core::ShowFilterSetupOnForm(book_, *this, working);
    focusIfReachable(CmdSave);
}

void Filter::CheckToDate()
{
    // A blank To takes From's text, giving a range of one day; a filled To goes through the usual
    // leaving check.
    if (core::IsBlank(ToDate.Text()))
        ToDate.setText(FromDate.Text());
    else
        core::LeaveDateBox(book_.messages, ToDate);
}

} // namespace mainwindow
