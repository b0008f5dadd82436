/*
 * Handles the transaction menu items. Converting a type looks it up in a fixed table. There is
 * also an EEC toggle, copy and paste through CopiedTransaction and CopiedSplitTail, editing of the
 * next invoice number, and adding the edit box's record as a standing order. The paste item is
 * enabled only by a successful copy, so a copy must come first. Pasting uses
 * ShowTransactionInEditBox, which fills the box from the copied fields and the copied split tail.
 */
#include <optional>
#include <string>
#include <string_view>

#include "core/BusyPointer.h"
#include "core/StandingOrderLine.h"
#include "core/TextTests.h"
#include "core/TypedAmount.h"
#include "mainwindow/main/Main.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// One row of the type table: the stored type it matches, the question asked, and the type set when
// the answer is Yes.
struct Conversion {
    std::string_view from;
    const char* question;
    const char* to;
};

// Each pair is listed both ways round, so a conversion can always be undone.
constexpr Conversion Conversions[] = {
    {"INV", "Convert this Invoice to a Bill?", "BIL"},
    {"BIL", "Convert this Bill to an Invoice?", "INV"},
    {"PAY", "Convert this Payment to a Receipt?", "RCP"},
    {"RCP", "Convert this Receipt to a Payment?", "PAY"},
};

} // namespace

void Main::ItemConvertTType_Click()
{
    // The type is compared after right-trimming. The first matching row decides, and answering No
    // changes nothing and shows no error.
    const std::string type = runtime::rtrim(Entry.Type);
    for (const Conversion& conversion : Conversions) {
        if (conversion.from != type)
            continue;
        if (book.messages.AskYesNo(conversion.question) == platform::Answer::Yes) {
            Entry.Type = conversion.to;
            ApplyTypeToEditBox(Entry.Type);
        }
        return;
    }
    book.messages.ShowErrorBox(
        "You may only convert Payments to Receipts, Receipts to Payments, Invoices to Bills, or Bills to Invoices");
}

void Main::ItemEEC_Click()
{
    // Each use flips the flag and shows it again.
    Entry.EEC = !Entry.EEC;
    ShowEecFlag();
}

void Main::ItemCopyTran_Click()
{
    const core::BusyPointer busy(services());
    // The busy pointer is made before this check, so it is also released on this early return.
    if (!EditBoxOpen)
        return;
    core::TransactionFields copied = EditBoxToRecord();
    // A copy keeps the amount the box shows, or is not made.
    const std::optional<core::Money> amount = core::ReadTypedAmount(Entry.Amount);
    if (!amount) {
        book.messages.Refuse(core::NotAnAmountMessage(Entry.Amount, "Amount"), TextAmount);
        return;
    }
    copied.Amount = *amount;
    copied.Deleted = false;
    // The flags are noted before being cleared, so the message appears only when a flag was
    // actually set.
    const bool cleared = copied.Paid || copied.Reconciled;
    copied.Paid = false;
    copied.Reconciled = false;
    if (cleared) {
        core::SetMousePointer(services(), core::DefaultPointer);
        services().messageBox({"The COPY of this transaction has had its Reconciled and/or Paid boxes cleared.\r\r"
                               "The orginal has NOT been altered in any way.",
                               core::ProductTitle, platform::Buttons::OK, platform::Icon::None});
    }
    // The clipboard gets the assembled line only when assembly succeeds. The copy is kept for
    // pasting either way.
    if (const std::optional<std::string> line = core::AssembleTransactionRecord(book, copied, Entry.SplitTail))
        services().setClipboardText(*line);
    // The copy holds no record number, only six blanks.
    copied.Number = runtime::space(6);
    CopiedTransaction = copied;
    CopiedSplitTail = Entry.SplitTail;
    ItemPasteTran.setEnabled(true);
}

void Main::ShowTransactionInEditBox(const core::TransactionFields& fields)
{
    TakeRecordContent(fields);
    // The split tail always comes from the last copy, not from the fields passed in.
    Entry.SplitTail = CopiedSplitTail;
    ShowEntry();
}

void Main::ItemPasteTran_Click()
{
    // Pasting needs an open box, a copy, and permission to replace the current entry.
    if (!EditBoxOpen || !CopiedTransaction || !EntryMayBeReplaced("before pasting"))
        return;
    const core::BusyPointer busy(services());
    // An update asked for may have closed the box (a transfer's does).
    if (EditBoxOpen)
        ShowTransactionInEditBox(*CopiedTransaction);
}

void Main::EditInvNum_Click()
{
    core::SequenceCounters& counters = book.counters;
    // The counter holds one less than the next number. For example, typing 120 stores 119.
    double next = counters.PeekNextInvoiceNumber();
    // Asked until the number is 1 or more; text that is no whole number is refused and the number
    // suggested before is offered again.
    for (;;) {
        const std::string answer =
            services().inputBox("Next Invoice Number : " + runtime::format(counters.InvoiceNumberCounter + 1, "000000"),
                                core::ProductTitle, runtime::format(next, "000000"));
        // A blank answer leaves the counter unchanged.
        if (core::IsBlank(answer))
            return;
        const std::optional<double> typed = core::ReadTypedInvoiceNumber(answer);
        if (!typed) {
            book.messages.ShowErrorBox("'" + runtime::trim(answer) + "' is not a valid Invoice Number");
            continue;
        }
        next = *typed;
        // A number below 1 is asked for again, with that number offered as the default.
        if (next >= 1)
            break;
    }
    counters.InvoiceNumberCounter = next - 1;
    // The change is marked as a company change and saved if auto-save is on.
    book.MarkChanged(core::BookChange::Company);
    book.SaveIfAutoSave();
}

void Main::AddSTOItem_Click()
{
    const std::string reference = runtime::rtrim(Entry.Reference);
    const std::string question = reference.empty()
                                     ? "Add the current record  to Standing Order List?"
                                     : "Add record reference '" + reference + "' to Standing Order List?";
    if (book.messages.AskYesNo(question) != platform::Answer::Yes)
        return;
    {
        const core::BusyPointer busy(services());
        core::TransactionFields fields = EditBoxToRecord();
        // A transaction the book would refuse makes no standing order either.
        if (!ValidateTransaction(fields))
            return;
        // Only a transfer carries a second bank, upper-cased from the To Bank box.
        std::string secondBank = runtime::trim(Entry.Type) == "XFR" ? runtime::ucase(Entry.ToBank) : "";
        const std::optional<std::string> line = core::AssembleStandingOrderLine(book, fields, secondBank);
        // If no line can be assembled, nothing is added and nothing is saved.
        if (!line)
            return;
        core::AddStandingOrderLine(book, *line);
    }
    // This is reached only when a line was added, after the busy pointer has been released.
    book.SaveIfAutoSave();
}

} // namespace mainwindow
