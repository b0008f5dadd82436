/*
 * Runs the window that edits one transaction's splits. Form_Load reads the host's split tail into
 * splits_, a vector of values that every action edits and from which the list is redrawn whole.
 * SplitFields holds the split picked by a double-click or just added, and its number decides
 * whether Update replaces that split or adds a new one. Each add or change is checked so that the
 * net, VAT and gross totals still fit the transaction's amount columns, and RecalcSplitTotals
 * caches the VAT and gross totals that OK later uses. OK writes the splits back through SplitsHost
 * as a new tail with the VAT total and count; Cancel closes without writing anything.
 */
#include "mainwindow/dialogs/Splits.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/AmountBox.h"
#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/CodeKind.h"
#include "core/CodeList.h"
#include "core/GrossAmount.h"
#include "core/ListHelpers.h"
#include "core/ListSearch.h"
#include "core/MoneyFormat.h"
#include "core/TypedAmount.h"
#include "core/Vat.h"
#include "mainwindow/dialogs/SplitsHost.h"
#include "runtime/Error.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

constexpr const char* Pound = "\xA3"; // Windows-1252
constexpr int MemoWidth = 30;
// Split numbers are written with the format "000", so three digits can hold nothing above this.
constexpr int HighestSplitNumber = 999;
constexpr int VatCodeWidth = core::CodeWidth(core::CodeKind::Vat);

// The transaction takes the splits' totals into its own amount columns, 11 characters each.
constexpr const char* TotalRefusal = "The totals of the splits must lie between -9999999.99 and 99999999.99";

// A split's VAT at its code's rate, rounded to the penny; the transaction keeps the sum as its VAT.
core::Money vatOf(const core::Book& book, const core::SplitEntry& split)
{
    // The rate is looked up by the split's own VAT code, so two splits of the same gross can carry
    // different VAT.
    return core::VatOfGross(core::GetCodeListValue(book.codes.ListVATCodes, split.VatCode), split.Amount);
}

// The totals of splits' net, VAT and gross amounts.
struct SplitTotals {
    core::Money net;
    core::Money vat;
    core::Money gross;

    // Net is worked per split as gross less its VAT: a split of gross 120.00 whose VAT works out
    // at 20.00 adds 100.00 to net, 20.00 to VAT and 120.00 to gross.
    void add(const core::Book& book, const core::SplitEntry& split)
    {
        const core::Money splitVat = vatOf(book, split);
        net += split.Amount - splitVat;
        vat += splitVat;
        gross += split.Amount;
    }
    // All three totals are tested, since any one of them is written to its own column.
    bool fit() const
    {
        return core::FitsAmountColumn(net) && core::FitsAmountColumn(vat) && core::FitsAmountColumn(gross);
    }
};

// The totals of the splits, less the one at `leftOut` (-1: none).
SplitTotals totalsOf(const core::Book& book, const std::vector<core::SplitEntry>& splits, int leftOut = -1)
{
    // With splits of gross 10, 20 and 30 and leftOut 1, the totals cover only 10 and 30; this is
    // how a changed split is weighed without its old value.
    SplitTotals totals;
    for (std::size_t i = 0; i < splits.size(); ++i)
        if (static_cast<int>(i) != leftOut)
            totals.add(book, splits[i]);
    return totals;
}

} // namespace

Splits::Splits(core::Book& book, SplitsHost& host, core::Money transactionTotal, std::string originalVatCode)
    : Form(book.services(), "Splits"),
      book_(book),
      host_(host),
      transactionTotal_(transactionTotal),
      originalVatCode_(std::move(originalVatCode))
{
    setCaption("Edit Transaction Splits");
    Move(0, 0, 9420, 5580);

    Label2.Move(120, 120, 8280, 240);
    Label2.setCaption("Item                                   Net             VAT       Total");
    Label2.setFontName("Courier New");
    Label2.setFontSize(8);
    ListSplits.Move(120, 360, 8280, 2280);
    ListSplits.setFontName("Courier New");
    ListSplits.setFontSize(8);
    CmdUpList.Move(8520, 360, 735, 375);
    CmdUpList.setCaption("U&p");
    CmdUpList.setToolTipText("Move the selected split up the list");
    CmdDownList.Move(8520, 780, 735, 375);
    CmdDownList.setCaption("Do&wn");
    CmdDownList.setToolTipText("Move the selected split down the list");

    LblTotals.Move(120, 2700, 3000, 240);
    LblTotals.setCaption("Totals");
    for (platform::Label* total : {&LblNet, &LblVat, &LblTotal}) {
        total->setFontName("Courier New");
        total->setFontSize(8);
        total->setAlignment(platform::RightJustify);
        total->setCaption("0.00");
    }
    // Each total stands under its column of the list.
    LblNet.Move(3135, 2700, 1200, 240);
    LblVat.Move(4725, 2700, 1200, 240);
    LblTotal.Move(5910, 2700, 1200, 240);
    LblTranTotalTitle.Move(2640, 3000, 3120, 240);
    LblTranTotalTitle.setCaption("Original Transaction Total");
    LblTranTotal.Move(5910, 3000, 1200, 240);
    LblTranTotal.setFontName("Courier New");
    LblTranTotal.setFontSize(8);
    LblTranTotal.setAlignment(platform::RightJustify);

    FrameDetails.Move(120, 3360, 9135, 1035);
    LblItem.Move(120, 300, 3600, 240);
    LblItem.setCaption("Item");
    TxtMemo.Move(120, 540, 3600, 285);
    TxtMemo.setMaxLength(MemoWidth);
    LblAmount.Move(3840, 300, 1500, 240);
    LblAmount.setCaption("Amount");
    TxtAmount.Move(3840, 540, 1500, 285);
    TxtAmount.setMaxLength(core::TypedNetAmountWidth);
    TxtAmount.setText("0.00");
    TxtAmount.setToolTipText("Gross amount; end it with N to enter the net amount");
    LblVATCode.Move(5460, 300, 3500, 240);
    LblVATCode.setCaption("VAT Code");
    ComboVATCodes.Move(5460, 540, 3500, 285);

    const char* captions[] = {"&New", "&Delete", "&Update", "OK", "&Cancel"};
    platform::CommandButton* buttons[] = {&CmdNew, &CmdDelete, &CmdUpdate, &CmdOK, &CmdCancel};
    for (int i = 0; i < 5; ++i) {
        // OK and Cancel get an extra 1800 so they stand apart at the right: left edges are 120,
        // 1500 and 2880 for New, Delete and Update, then 6060 and 7440.
        buttons[i]->Move(120 + 1380.0 * i + (i >= 3 ? 1800 : 0), 4560, 1215, 375);
        buttons[i]->setCaption(captions[i]);
    }
    CmdOK.setDefault(true);
    CmdCancel.setCancel(true);

    ListSplits.DblClick = [this] { ListSplits_DblClick(); };
    CmdNew.Click = [this] { CmdNew_Click(); };
    CmdUpdate.Click = [this] { CmdUpdate_Click(); };
    CmdDelete.Click = [this] { CmdDelete_Click(); };
    CmdUpList.Click = [this] { MoveSplit(false); };
    CmdDownList.Click = [this] { MoveSplit(true); };
    CmdOK.Click = [this] { CmdOK_Click(); };
    CmdCancel.Click = [this] { CmdCancel_Click(); };
    // Selecting the whole text on focus means typing replaces the figure instead of adding to it.
    TxtAmount.GotFocus = [this] { core::SelectAllText(services(), TxtAmount); };
    TxtMemo.GotFocus = [this] {
        TxtMemo.setSelStart(0);
        TxtMemo.setSelLength(static_cast<int>(TxtMemo.Text().size()));
    };
    endDesign();
}

void Splits::Form_Load()
{
    const core::BusyPointer busy(services());
    try {
        // Each entry of the tail is read by its place; a read error aborts the whole load into the
        // catch below, which leaves whatever splits were read before it.
        const std::string& tail = host_.EntrySplitTail();
        const int count = core::SplitEntryCount(tail);
        for (int entry = 0; entry < count; ++entry)
            splits_.push_back(core::ReadSplitEntry(tail, entry));
        ShowSplitList(-1);
        RecalcSplitTotals();
        FillSplitVatCodes();
        // A blank SplitFields means the first Update adds a split rather than changing one.
        ClearSplitRecord();
        LblTranTotal.setCaption(core::FormatAmountPlain(transactionTotal_));
        FrameDetails.setCaption("Split Details for " + host_.EntryKindName() + " Ref <" +
                                host_.EntryReference() + ">");
    } catch (const runtime::Error& error) {
        book_.messages.ShowErrorBox("Error while Attempting to Load Splits for this Transaction :" +
                                   error.description());
    }
}

std::string Splits::SplitListLine(const core::SplitEntry& split) const
{
    std::string net = runtime::space(core::AmountWidth);
    std::string vat = net;
    std::string total = net;
    // A zero split shows blank columns instead of 0.00 figures.
    if (split.Amount != core::Money()) {
        const core::Money vatPart = vatOf(book_, split);
        net = core::FormatAmountPlain(split.Amount - vatPart);
        vat = core::FormatAmountPlain(vatPart);
        total = core::FormatAmountPlain(split.Amount);
    }
    return runtime::padRight(split.Memo, MemoWidth) + " " + net + " " + runtime::padRight(split.VatCode, VatCodeWidth) +
           " " + vat + " " + total + runtime::space(5) + split.Number;
}

void Splits::ShowSplitList(int selected)
{
    ListSplits.Clear();
    for (const core::SplitEntry& split : splits_)
        ListSplits.AddItem(SplitListLine(split));
    if (selected >= 0)
        ListSplits.setListIndex(selected);
}

core::SplitEntry Splits::EditedSplit(const std::string& number, core::Money gross) const
{
    // The VAT code is upper-cased and cut to the code width, the same way ValidateSplitFields
    // checked it.
    return core::SplitEntry{number, TxtMemo.Text(), gross, runtime::left(runtime::ucase(ComboVATCodes.Text()), VatCodeWidth)};
}

int Splits::NextSplitId()
{
    try {
        std::set<int> used;
        for (const core::SplitEntry& split : splits_)
            used.insert(runtime::toInt32(runtime::val(split.Number)));
        // Numbers 001, 002 and 005 give 6: the highest in use plus one, so numbers of deleted
        // splits are not reused while room is left.
        const int next = used.empty() ? 1 : *used.rbegin() + 1;
        if (next <= HighestSplitNumber)
            return next;
        // Three digits hold no higher number: the lowest one no split carries is free.
        int free = 1;
        // With 999 taken, the search starts at 1; at most MaxSplits numbers are in use, so it ends
        // well below 999.
        while (used.contains(free))
            ++free;
        return free;
    } catch (const runtime::Error& error) {
        book_.messages.ShowErrorBox("Error : Unable to assign a reference ID to split : " + error.description());
        // A result of 0 tells CmdUpdate_Click to add nothing; 0 is never a split number, since the
        // search above starts at 1.
        return 0;
    }
}

int Splits::FindSplit(const std::string& number) const
{
    for (std::size_t i = 0; i < splits_.size(); ++i)
        if (splits_[i].Number == number)
            return static_cast<int>(i);
    return -1;
}

int Splits::RemoveSplit(const std::string& number)
{
    const int index = FindSplit(number);
    if (index != -1) {
        // The vector and the list are changed at the same index, so the list's lines stay matched
        // to splits_.
        splits_.erase(splits_.begin() + index);
        ListSplits.RemoveItem(index);
        book_.MarkChanged(core::BookChange::Transactions);
    }
    return index;
}

void Splits::StoreEditedSplit(int number, core::Money gross)
{
    // Keeping the new split's number in SplitFields makes the next Update change this split
    // instead of adding another.
    SplitFields.Number = runtime::format(number, "000");
    SplitFields.Memo = TxtMemo.Text();
    SplitFields.Amount = gross;
    SplitFields.VatCode = ComboVATCodes.Text();
}

void Splits::ClearSplitRecord()
{
    // The blank number that results reads as 0, which CmdUpdate_Click takes as "add" and
    // CmdDelete_Click as "nothing to delete".
    SplitFields = core::SplitEntry{};
}

void Splits::ClearSplitFields()
{
    TxtMemo.setText("");
    TxtAmount.setText("0.00");
    ComboVATCodes.setText("");
    ClearSplitRecord();
}

void Splits::FillSplitVatCodes()
{
    bool changed = true;
    core::CopyListItems(ComboVATCodes.model(), book_.codes.ComboVAT, changed);
}

void Splits::RecalcSplitTotals()
{
    // totalVat_ and totalGross_ are cached because CmdOK_Click writes and compares them without
    // working them again.
    const SplitTotals totals = totalsOf(book_, splits_);
    totalVat_ = totals.vat;
    totalGross_ = totals.gross;
    LblNet.setCaption(core::FormatAmountPlain(totals.net));
    LblVat.setCaption(core::FormatAmountPlain(totalVat_));
    LblTotal.setCaption(core::FormatAmountPlain(totalGross_));
}

bool Splits::TotalsFitWith(const core::SplitEntry& split, int replaced)
{
    SplitTotals totals = totalsOf(book_, splits_, replaced);
    totals.add(book_, split);
    if (totals.fit())
        return true;
    book_.messages.Refuse(TotalRefusal, TxtAmount);
    return false;
}

std::optional<core::Money> Splits::ValidateSplitFields()
{
    core::Messages& messages = book_.messages;
    // A blank code is allowed and skips the lookup; the amount is then worked with whatever rate
    // the list gives for a blank code.
    const std::string code = runtime::rtrim(runtime::left(runtime::ucase(ComboVATCodes.Text()), VatCodeWidth));
    // Looked up as the table holds it, blank-padded: "s" is the code "S  ".
    if (!code.empty() &&
        core::FindListItem(book_.codes.ComboVAT, runtime::padRight(code, VatCodeWidth), VatCodeWidth) == -1) {
        messages.Refuse("'" + code + "' is not a valid VAT Code", ComboVATCodes);
        return std::nullopt;
    }
    // Whether the typed figure is net or gross comes from the amount box's own reading (a trailing
    // N marks net).
    const std::optional<core::NetOrGrossAmount> typed = core::ReadNetOrGrossAmountBox(messages, TxtAmount, "Amount");
    if (!typed)
        return std::nullopt;
    // The stored amount column keeps 11 characters, the figure typed as well as its gross.
    const std::optional<core::Money> gross =
        core::GrossWithin(*typed, core::GetCodeListValue(book_.codes.ListVATCodes, code), core::FitsAmountColumn);
    if (!gross) {
        messages.Refuse("Split amounts must lie between -9999999.99 and 99999999.99", TxtAmount);
        return std::nullopt;
    }
    // The box shows the gross at the code's rate, and the split keeps the gross it shows.
    if (typed->net)
        TxtAmount.setText(core::FormatAmountBare(*gross));
    return gross;
}

void Splits::MoveSplit(bool down)
{
    const int from = ListSplits.ListIndex();
    const int to = down ? from + 1 : from - 1;
    // Nothing happens with no selection (from is -1) or at either end of the list.
    if (from < 0 || to < 0 || to >= static_cast<int>(splits_.size()))
        return;
    std::swap(splits_[static_cast<std::size_t>(from)], splits_[static_cast<std::size_t>(to)]);
    // Redrawing with the moved split selected lets repeated clicks keep moving the same split.
    ShowSplitList(to);
}

void Splits::ShowTooManySplits()
{
    book_.messages.ShowErrorBox("A transaction can have no more than" + runtime::signedText(MaxSplits) + " splits");
}

void Splits::ListSplits_DblClick()
{
    const int index = ListSplits.ListIndex();
    if (index < 0)
        return;
    // The split is copied, not referenced, so edits in the boxes change nothing until Update.
    SplitFields = splits_[static_cast<std::size_t>(index)];
    TxtMemo.setText(runtime::rtrim(SplitFields.Memo));
    // The amount is shown as gross with leading blanks trimmed, so Update reads it back as gross
    // unless an N is added.
    TxtAmount.setText(runtime::ltrim(core::FormatAmountPlain(SplitFields.Amount)));
    ComboVATCodes.setText(SplitFields.VatCode);
    setFocus(TxtMemo);
}

void Splits::CmdNew_Click()
{
    if (static_cast<int>(splits_.size()) >= MaxSplits) {
        ShowTooManySplits();
        return;
    }
    ClearSplitFields();
    setFocus(TxtMemo);
}

void Splits::CmdUpdate_Click()
{
    const std::optional<core::Money> gross = ValidateSplitFields();
    if (!gross)
        return;
    try {
        // SplitFields' number, not the list's selection, decides the action: a number of 0, as
        // after New or a clear, adds.
        const int selected = runtime::toInt32(runtime::val(SplitFields.Number));
        if (selected == 0) {
            // Update adds a split when none is chosen, so the limit holds here as for New.
            if (static_cast<int>(splits_.size()) >= MaxSplits) {
                ShowTooManySplits();
                return;
            }
            const int number = NextSplitId();
            if (number == 0)
                return;
            const core::SplitEntry split = EditedSplit(runtime::format(number, "000"), *gross);
            // The totals are checked before anything is stored, so a refusal leaves the splits and
            // the list as they were.
            if (!TotalsFitWith(split, -1))
                return;
            splits_.push_back(split);
            ShowSplitList(static_cast<int>(splits_.size()) - 1);
            StoreEditedSplit(number, *gross);
        } else if (const int index = FindSplit(SplitFields.Number); index != -1) {
            const core::SplitEntry split = EditedSplit(SplitFields.Number, *gross);
            if (!TotalsFitWith(split, index))
                return;
            // Removing and inserting at the same index keeps the changed split in its place in the
            // list.
            RemoveSplit(SplitFields.Number);
            splits_.insert(splits_.begin() + index, split);
            ShowSplitList(index);
        }
        RecalcSplitTotals();
    } catch (const runtime::Error& error) {
        book_.messages.ShowErrorBox("Error placing item in split list : \r\r " + std::to_string(error.number()) +
                                   ": " + error.description());
    }
}

void Splits::CmdDelete_Click()
{
    // Only a split chosen by a double-click or just added can be deleted; a cleared record returns
    // at once.
    if (runtime::val(SplitFields.Number) <= 0)
        return;
    if (RemoveSplit(SplitFields.Number) != -1) {
        ClearSplitFields();
        RecalcSplitTotals();
    }
}

void Splits::CmdOK_Click()
{
    // Splits read from a file may add up to more than the transaction's columns hold.
    if (!totalsOf(book_, splits_).fit()) {
        book_.messages.Refuse(TotalRefusal, TxtAmount);
        return;
    }
    const std::string total = runtime::ltrim(core::FormatAmountPlain(totalGross_));
    const std::string pound = Pound;
    // The splits' gross is compared with the amount the main window passed in when the window was
    // made.
    if (transactionTotal_ != totalGross_) {
        const platform::Answer answer = book_.messages.AskYesNoCancel(
            "The value of these splits = " + pound + total + ", but the total for the transaction = " + pound +
            runtime::ltrim(core::FormatAmountPlain(transactionTotal_)) + ". Do you wish to update the transaction amount on the main "
            "screen to " + pound + total + " ?");
        // Cancel leaves the window open with the splits unsaved; No keeps the main window's amount
        // and still writes the splits.
        if (answer == platform::Answer::Cancel)
            return;
        if (answer == platform::Answer::Yes)
            host_.setEntryAmount(totalGross_);
    }
    {
        const core::BusyPointer busy(services());
        std::string tail;
        for (const core::SplitEntry& split : splits_)
            core::AppendSplitEntry(tail, split);
        host_.setEntrySplitTail(tail);
        host_.setEntryVatAmount(totalVat_);
        // The count is read back from the new tail rather than taken from splits_.size().
        const int count = core::SplitEntryCount(tail);
        host_.setEntrySplitCount(count);
        // With every split deleted, the transaction takes back the VAT code it had when the window
        // opened.
        if (count <= 0)
            host_.setEntryVatCode(originalVatCode_);
    }
    book_.SaveIfAutoSave();
    Unload();
}

void Splits::CmdCancel_Click()
{
    const core::BusyPointer busy(services());
    // Nothing is written to the host, so all adds, changes and moves made in the window are
    // dropped; splits removed through RemoveSplit have still marked the book changed.
    Unload();
}

} // namespace mainwindow
