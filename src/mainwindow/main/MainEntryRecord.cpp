/*
 * Creates new entries, converts the edit box to a stored record and checks the amount before
 * anything is stored or printed. Entry holds what the controls show, EntryAsShown what was last
 * loaded or prepared, and EntryRecord the stored record being edited, empty for a new one.
 * EntryMayBeReplaced compares the first two and, when they differ, asks to update, drop or cancel
 * before any command that would replace the entry. ReadStoredAmount refuses bad text, negatives
 * and amounts whose gross is too wide for the stored column.
 */
#include <optional>

#include "core/AmountBox.h"
#include "core/CodeList.h"
#include "core/GrossAmount.h"
#include "core/MoneyFormat.h"
#include "core/TextTests.h"
#include "core/TypedAmount.h"
#include "datafile/LineBreakEscape.h"
#include "mainwindow/main/Main.h"
#include "runtime/Date.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace mainwindow {

void Main::NewTransactionItem_Click(const std::string& type)
{
    // Nothing changes when the user cancels or a requested update is refused.
    if (EntryMayBeReplaced("before starting a new " + TypeCaption(type)))
        PrepareEditBoxForType(type);
}

bool Main::EntryChanged() const
{
    // A closed edit box never counts as changed, whatever Entry holds.
    return EditBoxOpen && Entry != EntryAsShown;
}

bool Main::EntryMayBeReplaced(const std::string& before)
{
    if (!EntryChanged())
        return true;
    // An entry with no stored line is described as new, one with a line as changed.
    const std::string entry = (EntryRecord.Line.empty() ? "The new " : "The changed ") + TypeCaption(Entry.Type);
    const platform::Answer answer = book.messages.AskYesNoCancel(
        entry + " has not been updated. Do you wish to update it " + before + "?");
    if (answer == platform::Answer::Cancel)
        return false;
    if (answer == platform::Answer::Yes)
        // A refused update keeps the entry, its message shown and the field to mend focused.
        return CmdChange_Click();
    // Dropped: the box shows the entry as it was before the typing.
    Entry = EntryAsShown;
    ShowEntry();
    return true;
}

void Main::PrepareEditBoxForType(const std::string& type)
{
    EnableRecordCommands();
    // The entry and its shown copy start equal, so a new entry left untouched prompts for nothing.
    Entry = NewTransactionEntry(type);
    EntryAsShown = Entry;
    // The next store appends.
    EntryRecord = core::EditedRecord{};
    ApplyTypeToEditBox(type);
    ShowEntry();
    // Focus goes to the bank combo only when it can take it.
    focusIfReachable(ComboBank);
}

EditEntry Main::NewTransactionEntry(const std::string& type) const
{
    EditEntry entry;
    entry.Type = type;
    // The date is today, written such as "05/Mar/2025".
    entry.Date = runtime::format(services().now(), "dd/Mmm/yyyy");
    entry.Reference = book.counters.PeekNextTransactionNumberText();
    // Each type starts paid with a zero amount; invoices and bills turn Paid off below.
    entry.Amount = "0.00";
    entry.Paid = true;
    if (type == "PAY" || type == "RCP") {
        TakeLastUsedCodes(entry);
    } else if (type == "XFR") {
        entry.Memo = "Trnsfr To A/C";
        const platform::ListModel& categories = book.codes.ComboAnal;
        bool transferCategory = false;
        // Stops at the first category whose first four characters are "XFR ", and the entry takes
        // "XFR".
        for (int i = 0; i < categories.ListCount() && !transferCategory; ++i)
            transferCategory = core::IsSameFirstFour(categories.List(i), "XFR ");
        entry.Category = transferCategory ? "XFR" : "";
    } else if (type == "INV" || type == "BIL") {
        if (type == "INV")
            entry.Reference = book.counters.PeekNextInvoiceNumberText();
        TakeLastUsedCodes(entry);
        entry.Paid = false;
    }
    return entry;
}

void Main::TakeLastUsedCodes(EditEntry& entry) const
{
    const core::LastUsedCodes& last = book.codes.LastUsed;
    // Last-used codes are stored padded; trimming keeps the trailing spaces out of the combos.
    entry.Bank = runtime::rtrim(last.Bank.view());
    entry.Customer = runtime::rtrim(last.Customer.view());
    entry.VatCode = runtime::rtrim(last.VAT.view());
    entry.Category = runtime::rtrim(last.Category.view());
}

core::TransactionFields Main::EditBoxToRecord() const
{
    // Codes are stored uppercased and padded to their width: "bank1" at width 6 becomes "BANK1 ".
    const auto code = [](const std::string& text, int width) { return runtime::padRight(runtime::ucase(text), width); };
    core::TransactionFields fields;
    fields.Number = runtime::padRight(Entry.Number, 6);
    // Whole: Update may come by Enter while the box still holds "15 March 2025".
    fields.Date = Entry.Date;
    fields.Reference = runtime::padRight(Entry.Reference, 6);
    fields.Bank = code(Entry.Bank, 6);
    fields.Customer = code(Entry.Customer, 6);
    fields.VAT = code(Entry.VatCode, 3);
    fields.Category = code(Entry.Category, 4);
    fields.Type = runtime::padRight(Entry.Type, 3);
    // The memo is cut to 74 characters before its line breaks are escaped, then padded to 74.
    std::string memo = runtime::left(Entry.Memo, 74);
    datafile::EscapeLineBreaks(memo);
    fields.Memo = runtime::padRight(memo, 74);
    fields.Reconciled = Entry.Reconciled;
    fields.Paid = Entry.Paid;
    fields.Deleted = Entry.Deleted;
    fields.VATAmount = Entry.VatAmount;
    fields.SplitCount = Entry.SplitCount;
    // The amount paid always starts at zero in the record built here.
    fields.AmountPaid = core::Money();
    fields.EEC = Entry.EEC;
    return fields;
}

double Main::EntryVatRate() const
{
    // The rate is looked up by the first three characters of the VAT code in capitals.
    return core::GetCodeListValue(book.codes.ListVATCodes, runtime::left(runtime::ucase(Entry.VatCode), 3));
}

std::optional<core::Money> Main::ReadStoredAmount()
{
    // A parse failure refuses with the typed text named and focuses the amount box.
    const std::optional<core::NetOrGrossAmount> amount = core::ReadNetOrGrossAmount(Entry.Amount);
    if (!amount) {
        book.messages.Refuse(core::NotAnAmountMessage(Entry.Amount, "Amount"), TextAmount);
        return std::nullopt;
    }
    // The stored amount is unsigned: the type gives the sign.
    if (amount->figure.Pence() < 0) {
        book.messages.Refuse("Amount '" + Entry.Amount + "' may not be negative: the transaction type gives its sign",
                             TextAmount);
        return std::nullopt;
    }
    // Neither the figure typed nor its gross may be wider than the column that stores the amount.
    const std::optional<core::Money> gross = core::GrossWithin(*amount, EntryVatRate(), core::FitsUnsignedAmountColumn);
    if (!gross) {
        book.messages.Refuse(std::string("Amount must be between ") + core::UnsignedAmountColumnRange, TextAmount);
        return std::nullopt;
    }
    return gross;
}

} // namespace mainwindow
