#include <utility>

#include "core/DateBox.h"
#include "core/IndexOperations.h"
#include "core/MoneyFormat.h"
#include "core/TransactionEdits.h"
#include "mainwindow/main/Main.h"
#include "runtime/Date.h"
#include "runtime/Error.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

constexpr const char* TransferMemo = "Trnsfr To A/C";

std::string BankCodeOf(std::string_view text)
{
    return runtime::padRight(runtime::ucase(runtime::left(text, 6)), 6);
}

} // namespace

bool Main::CmdChange_Click()
{
    try {
        return StoreEditBox();
    } catch (const runtime::Error& error) {
        // What could be stored has been, and the grid shows it; the user learns what stopped the rest.
        book.messages.ShowErrorBox("Error while updating the transaction : " + error.description());
        return false;
    }
}

bool Main::StoreEditBox()
{
    CmdChange.setDefault(false);
    // The refusal put the focus in the field to mend; where it was there already no GotFocus runs,
    // yet Enter there must store again as it did before.
    const auto refused = [this] {
        CmdChange.setDefault(EnterStoresFrom(ActiveControl()));
        return false;
    };
    // Enter stores from the Date box before it is left: its date is checked as leaving checks it.
    if (ActiveControl() == &TextDate && !core::CheckDateBoxes(book.messages, {&TextDate}))
        return refused();
    core::TransactionFields fields = EditBoxToRecord();
    if (!ValidateTransaction(fields))
        return refused();
    std::optional<int> position;
    if (runtime::trim(Entry.Type) == "XFR") {
        position = StoreTransfer(fields);
    } else if (!EntryRecord.Line.empty()) {
        const std::string before = EntryRecord.Line;
        const int place = core::ReplaceTransaction(book, EntryRecord, fields, Entry.SplitTail);
        // Stored also where the filter now leaves it out, and the emptied box let go of it.
        if (place > 0 || EntryRecord.Line != before)
            position = place;
    } else {
        position = StoreNewTransaction(fields);
    }
    if (!position)
        return false;
    if (EditBoxOpen) {
        // The box shows the amount stored: a net amount typed is now its gross.
        Entry.Amount = core::FormatAmountBare(fields.Amount);
        TextAmount.setText(Entry.Amount);
    }
    EntryAsShown = Entry;
    core::LastUsedCodes& last = book.codes.LastUsed;
    last.Bank = runtime::ucase(Entry.Bank);
    last.VAT = runtime::ucase(Entry.VatCode);
    last.Category = runtime::ucase(Entry.Category);
    last.Customer = runtime::ucase(Entry.Customer);
    BringGridTo(*position);
    book.SaveIfAutoSave();
    return true;
}

std::optional<int> Main::StoreNewTransaction(core::TransactionFields& fields)
{
    core::Ledger& ledger = book.ledger;
    const int before = ledger.Transactions.UpperBound();
    const bool shown = core::AddTransaction(book, fields, Entry.SplitTail);
    // A refused transaction leaves the box on what it was, so the next store cannot overwrite another.
    if (ledger.Transactions.UpperBound() == before)
        return std::nullopt;
    const int record = ledger.Transactions.UpperBound();
    EntryRecord = {record, std::string(ledger.Transactions.Line(record))};
    if (!shown)
        return 0;
    Entry.Number = fields.Number;
    return QueryPositionOf(record);
}

std::optional<int> Main::StoreTransfer(core::TransactionFields& fields)
{
    core::Ledger& ledger = book.ledger;
    if (ledger.Transactions.UpperBound() + 2 > core::TransactionTable::MaxTransactions) {
        book.messages.ShowErrorBox("There is room for only one more transaction in this file and a transfer needs "
                                   "two. Create a new file or try archiving part of this one.");
        return std::nullopt;
    }
    const std::string toBank = BankCodeOf(Entry.ToBank);
    const std::string payingBank = fields.Bank;
    fields.Type = "PAY";
    if (runtime::rtrim(fields.Memo) == TransferMemo)
        fields.Memo = runtime::padRight(std::string(TransferMemo) + " " + toBank, 74);
    const int before = ledger.Transactions.UpperBound();
    core::AddTransaction(book, fields, Entry.SplitTail);
    if (ledger.Transactions.UpperBound() == before)
        return std::nullopt;

    fields.Type = "RCP";
    fields.Memo = runtime::padRight("Trnsfr from A/C " + runtime::padRight(payingBank, 6), 74);
    fields.Bank = toBank;
    fields.Number = book.counters.TakeNextTransactionNumber();
    const bool shown = core::AddTransaction(book, fields, Entry.SplitTail);
    const bool stored = ledger.Transactions.UpperBound() == before + 2;
    BookRowsChanged();
    if (!stored || !shown)
        return 0;
    return QueryPositionOf(ledger.Transactions.UpperBound());
}

int Main::QueryPositionOf(int recordNumber) const
{
    const core::Ledger& ledger = book.ledger;
    const core::IndexKind kind = core::ResolveIndexKind(book, core::IndexKind::Query);
    return ledger.QueryIndex.FindIndexEntry(core::BuildIndexKey(ledger.Transactions.Line(recordNumber), kind),
                                            recordNumber);
}

void Main::BringGridTo(int position)
{
    if (position < 1) {
        // Left out by the filter: the grid stays where it is, without it.
        RefitQueryGrid();
        return;
    }
    SyncQueryScrollBar(position);
    SelectedMark = position + 1;
    RefreshQueryGrid(QRYScroll.Value());
    SetQueryGridSelection(position - QRYScroll.Value() + 1);
}

void Main::CmdDelete_Click()
{
    if (EntryRecord.Line.empty())
        return;
    if (book.messages.AskYesNo("Delete transaction ref '" + Entry.Reference + "'") != platform::Answer::Yes)
        return;
    if (!core::DeleteTransaction(book, EntryRecord))
        return;
    BookRowsChanged();
    ShowGridAfresh(GridStart::Top);
    book.SaveIfAutoSave();
}

void Main::CmdGenPay_Click()
{
    try {
        // Validated before anything is assembled, so an amount too wide for its column gets the plain
        // message rather than the assembly's dump.
        core::TransactionFields fields = EditBoxToRecord();
        if (!ValidateTransaction(fields))
            return;
        if (Entry.Paid &&
            book.messages.AskYesNo("This transaction has already been paid. Do you wish to generate another balancing "
                                   "payment against it?") != platform::Answer::Yes)
            return;
        Entry.Paid = true;
        CheckPaid.setValue(1);
        // The payment balances the invoice or bill as stored; without it there is nothing to balance.
        if (!StoreEditBox())
            return;
        // The payment takes the invoice's or bill's splits as stored.
        const core::ParsedTransaction stored = core::ParseTransactionRecord(EntryRecord.Line);
        fields = stored.Fields;
        fields.Number = book.counters.TakeNextTransactionNumber();
        fields.Memo = runtime::padRight(runtime::left("VS " + fields.Memo, 74), 74);
        LoadTransactionIntoEditBox(fields, stored.SplitTail);
        EntryRecord = core::EditedRecord{};

        const bool invoice = Entry.Type == "INV";
        const std::string oldName = invoice ? "Invoice" : "Bill";
        const std::string newName = invoice ? "Receipt" : "Payment";
        Entry.Type = invoice ? "RCP" : "PAY";
        ApplyTypeToEditBox(Entry.Type);
        if (!runtime::trim(Entry.VatCode).empty() &&
            book.messages.AskYesNo("The original " + oldName + " had a VAT code of '" + Entry.VatCode +
                                   "'. Do you want to keep this VAT code on the generated " + newName +
                                   "? (Hint - If you use the CASH Accounting VAT scheme, choose YES but if you use "
                                   "Standard Accounting methods choose NO).") != platform::Answer::Yes)
            Entry.VatCode.clear();
        Entry.Date = runtime::format(services().now(), "dd/Mmm/yyyy");
        ShowEntry();
        StoreEditBox();
        book.SaveIfAutoSave();
    } catch (const runtime::Error& error) {
        book.messages.ShowErrorBox("Error While generating transaction : " + error.description());
    }
}

} // namespace mainwindow
