/*
 * Handles the menu items for splits, standing orders and the reconciliation report, all hooked up
 * in wireSplits. The splits handler reads the edit box's amount and opens the Splits dialog
 * modally. It then compares Entry.SplitTail with its value from before and calls CmdChange_Click
 * only if the tail changed. The standing orders and reconciliation items also open modal forms and
 * then bring the main window up to date. Standing orders re-filter and redraw the book.
 * Reconciliation copies a stored reconciled mark back into the edit box.
 */
#include "core/AmountBox.h"
#include "core/TypedAmount.h"
#include "core/BusyPointer.h"
#include "core/IndexOperations.h"
#include "core/RecordField.h"
#include "mainwindow/main/Main.h"
#include "mainwindow/dialogs/Splits.h"

namespace mainwindow {

void Main::wireSplits()
{
    ItemSplits.Click = [this] { ItemSplits_Click(); };
    STOItem.Click = [this] { STOItem_Click(); };
    RepReconItem.Click = [this] { RepReconItem_Click(); };
}

void Main::ItemSplits_Click()
{
    // The splits add up to the edit box's amount: text that is no amount is refused before they open.
    const std::optional<core::NetOrGrossAmount> amount = core::ReadNetOrGrossAmount(Entry.Amount);
    if (!amount) {
        book.messages.Refuse(core::NotAnAmountMessage(Entry.Amount, "Amount"), TextAmount);
        return;
    }
    const std::string before = Entry.SplitTail;
    {
        // The dialog exists only inside this block, so it has been destroyed before the tail is
        // compared.
        Splits splits(book, *this, amount->figure, Entry.VatCode);
        splits.Show(true);
    }
    // Closing the dialog with the tail unchanged stores nothing, because only a changed tail leads
    // to CmdChange_Click.
    if (Entry.SplitTail != before)
        CmdChange_Click();
}

void Main::STOItem_Click()
{
    // If EntryMayBeReplaced answers no, the standing orders are not shown at all.
    if (!EntryMayBeReplaced())
        return;
    BookRowsChanged();
    stoForm.ShowStandingOrders();
    stoForm.Show(true);
    // The modal form has closed by now, so the filter is applied again in sort order and the grid
    // is redrawn, keeping its start row.
    core::ApplyFilterInSortOrder(book);
    ShowBookAfresh(GridStart::Kept);
}

void Main::RepReconItem_Click()
{
    // An empty bank list means there is nothing to report on, so the form is not opened.
    if (ComboBank.ListCount() == 0) {
        book.messages.ShowErrorBox("There are no Bank Accounts on the system yet");
        return;
    }
    core::SetMousePointer(services(), core::HourglassPointer);
    reconform.Show(true);
    // The modal form has closed by now, so a mark it changed on the record being edited is taken
    // into the edit box.
    TakeStoredReconciledMark();
}

void Main::TakeStoredReconciledMark()
{
    core::EditedRecord& edited = EntryRecord;
    // An empty Line means no record is being edited.
    if (edited.Line.empty())
        return;
    const std::string_view stored = book.ledger.Transactions.Line(edited.Number);
    const bool reconciled = core::RecordFlag(stored, core::RecordColumns::Reconciled);
    // Only the mark can have changed: a later Change must not write the old one back.
    if (reconciled == core::RecordFlag(edited.Line, core::RecordColumns::Reconciled))
        return;
    // The whole stored line replaces the edited copy, and the three places that show the mark are
    // set to match.
    edited.Line = stored;
    Entry.Reconciled = reconciled;
    EntryAsShown.Reconciled = reconciled;
    CheckReconciled.setValue(reconciled ? 1 : 0);
}

} // namespace mainwindow
