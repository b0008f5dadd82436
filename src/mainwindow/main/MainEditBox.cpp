/*
 * Shows a transaction in the edit box and sets the box's look by transaction type. A small table
 * gives each type code its caption, colour and which commands and invoice items it allows; an
 * unknown type matches no row. Loading fills the Entry from stored fields, trimming their padding
 * and restoring line breaks in the memo, then ShowEntry copies every Entry field into its control.
 * Emptying the box also clears the record it names and the copy kept as shown, so nothing counts
 * as changed.
 */
#include <string_view>

#include "core/MoneyFormat.h"
#include "datafile/LineBreakEscape.h"
#include "mainwindow/main/Main.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// Per-type settings: the code, the caption for labels and prompts, the frame colour and which of
// Generate Payment, the invoice items and the remittance item it enables.
struct TypeLook {
    std::string_view code;
    const char* caption;
    long colour;
    bool genPay;
    bool invoiceItems;
    bool remittance;
};

// One row per type; lookups scan it in order and stop at the first code that matches.
constexpr TypeLook TypeLooks[] = {
    {"PAY", "Payment", 16051437, false, false, true},
    {"RCP", "Receipt", 14342634, false, false, false},
    {"XFR", "Transfer", 15529196, false, false, false},
    {"INV", "Invoice", 0x80000018, true, true, false},
    {"BIL", "Bill", platform::ButtonFaceColour, true, false, true},
};

constexpr std::string_view TransferType = "XFR";

// The look of a type by its first three letters; none for a type the box does not know.
const TypeLook* lookOf(std::string_view type)
{
    // Only the first three characters count: "INV" and "INVOICE" both match the invoice row, while
    // "IN" matches none; substr never throws here because it starts at 0.
    const std::string_view code = type.substr(0, 3);
    for (const TypeLook& look : TypeLooks)
        if (look.code == code)
            return &look;
    return nullptr;
}

} // namespace

std::string Main::TypeCaption(std::string_view type)
{
    const TypeLook* look = lookOf(type);
    // An unknown type gives an empty caption, so prompts built from it read without a type name.
    return look ? look->caption : "";
}

void Main::ShowEditFrame(long colour)
{
    FrameEditBox.setBackColor(colour);
    ToLabel[7].setBackColor(colour);
    for (platform::Label& label : EditLabel.elements())
        label.setBackColor(colour);
    CheckReconciled.setBackColor(colour);
    CheckPaid.setBackColor(colour);
}

void Main::ApplyTypeToEditBox(const std::string& type)
{
    // Everything type-dependent is turned off first, so an unknown type leaves the box with no
    // type commands and its colour unchanged.
    ToLabel[7].setVisible(false);
    ComboToBank.setVisible(false);
    CmdGenPay.setEnabled(false);
    RepInvItem.setEnabled(false);
    ItemInvQuickPrint.setEnabled(false);
    ItemRemittance.setEnabled(false);
    const TypeLook* look = lookOf(type);
    if (!look)
        return;
    // The label shows the caption and the combo the three-letter code, whatever longer type text
    // was passed.
    EditLabel[4].setCaption(look->caption);
    ComboType.setText(std::string(look->code));
    CmdGenPay.setEnabled(look->genPay);
    RepInvItem.setEnabled(look->invoiceItems);
    ItemInvQuickPrint.setEnabled(look->invoiceItems);
    ItemRemittance.setEnabled(look->remittance);
    // Only a transfer shows the to-bank label and combo.
    if (look->code == TransferType) {
        ToLabel[7].setVisible(true);
        ComboToBank.setVisible(true);
    }
    ShowEditFrame(look->colour);
}

void Main::LoadTransactionIntoEditBox(const core::TransactionFields& fields, const std::string& splitTail)
{
    // Reset first, so fields the record does not hold, such as the to-bank, start empty rather
    // than keeping the last entry's values.
    Entry = EditEntry{};
    TakeRecordContent(fields);
    // The number keeps its six-character padding so it compares with stored numbers.
    Entry.Number = runtime::padRight(fields.Number, 6);
    Entry.Type = runtime::rtrim(fields.Type);
    Entry.EEC = fields.EEC;
    Entry.SplitTail = splitTail;
    ShowEntry();
}

// What a loaded and a pasted transaction both take: all but its number, type, EEC status and splits.
void Main::TakeRecordContent(const core::TransactionFields& fields)
{
    Entry.Bank = runtime::rtrim(fields.Bank);
    Entry.Date = runtime::rtrim(fields.Date);
    Entry.Reference = runtime::rtrim(fields.Reference);
    std::string memo = fields.Memo;
    // Line breaks are restored before trimming, so trailing padding after the last line is still
    // removed.
    datafile::UnescapeLineBreaks(memo);
    Entry.Memo = runtime::rtrim(memo);
    Entry.Amount = core::FormatAmountBare(fields.Amount);
    Entry.Customer = runtime::rtrim(fields.Customer);
    Entry.VatCode = runtime::rtrim(fields.VAT);
    Entry.Category = runtime::rtrim(fields.Category);
    Entry.Reconciled = fields.Reconciled;
    Entry.Paid = fields.Paid;
    Entry.Deleted = fields.Deleted;
    Entry.VatAmount = fields.VATAmount;
    Entry.SplitCount = fields.SplitCount;
}

void Main::ShowEntry()
{
    ComboBank.setText(Entry.Bank);
    ComboToBank.setText(Entry.ToBank);
    TextDate.setText(Entry.Date);
    TextRef.setText(Entry.Reference);
    ComboType.setText(Entry.Type);
    TextComment.setText(Entry.Memo);
    TextAmount.setText(Entry.Amount);
    ComboCustomer.setText(Entry.Customer);
    ComboVAT.setText(Entry.VatCode);
    ComboAnal.setText(Entry.Category);
    CheckReconciled.setValue(Entry.Reconciled ? 1 : 0);
    CheckPaid.setValue(Entry.Paid ? 1 : 0);
    ShowEecFlag();
}

void Main::EmptyEditBox()
{
    ToLabel[7].setVisible(false);
    ComboToBank.setVisible(false);
    // The box names no stored transaction any more: a later command cannot act on an old number.
    EntryRecord = core::EditedRecord{};
    Entry = EditEntry{};
    // Entry and the shown copy are equal afterwards, so EntryChanged is false and no prompt to
    // update appears.
    EntryAsShown = Entry;
    ShowEntry();
}

void Main::ShowEecFlag()
{
    ItemEEC.setCaption(Entry.EEC ? "Remove EEC Stat&us" : "Give Transaction EEC Stat&us");
    // The EEC marker label shows only while the entry has EEC status.
    EditLabel[7].setVisible(Entry.EEC);
}

} // namespace mainwindow
