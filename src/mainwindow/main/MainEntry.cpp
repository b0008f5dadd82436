/*
 * Wires the edit box's controls: new-transaction items and buttons, the record commands, focus and
 * Enter handling, code checks on leaving a combo, and reports of each field back into Entry. Every
 * field's Change or Click writes the control's text into the matching Entry member, which is what
 * EntryChanged, Update and the documents later read. CmdChange is made the default button while a
 * single-line field has focus and cleared when it loses focus, so Enter stores only from those
 * fields. Leaving a date or amount field tidies what was typed.
 */
#include <algorithm>
#include <iterator>

#include "core/AmountBox.h"
#include "core/DateBox.h"
#include "core/ListHelpers.h"
#include "core/ListSearch.h"
#include "core/PickDate.h"
#include "core/TextTests.h"
#include "core/TypedAmount.h"
#include "mainwindow/main/Main.h"
#include "core/MoneyFormat.h"
#include "runtime/Date.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace mainwindow {

void Main::wireEntry()
{
    // Items and buttons are paired by position: the item at index i and the button at index i make
    // the same type.
    const std::pair<platform::Menu*, const char*> newItems[] = {
        {&PayItem, "PAY"}, {&RcpItem, "RCP"}, {&XfrItem, "XFR"}, {&InvItem, "INV"}, {&BillItem, "BIL"}};
    platform::CommandButton* newButtons[] = {&CmdNewPay, &CmdNewRcp, &CmdXfr, &CmdNewInv, &CmdNewBill};
    for (std::size_t i = 0; i < std::size(newItems); ++i) {
        platform::Menu& item = *newItems[i].first;
        item.Click = [this, type = std::string(newItems[i].second)] { NewTransactionItem_Click(type); };
        // The button calls whatever handler the item holds when clicked, so rewiring the item
        // changes the button too; the item is a member and lives as long as the window.
        newButtons[i]->Click = [&item] { item.Click(); };
    }
    CmdChange.Click = [this] { CmdChange_Click(); };
    CmdDelete.Click = [this] { CmdDelete_Click(); };
    CmdGenPay.Click = [this] { CmdGenPay_Click(); };
    ItemConvertTType.Click = [this] { ItemConvertTType_Click(); };
    ItemEEC.Click = [this] { ItemEEC_Click(); };
    ItemCopyTran.Click = [this] { ItemCopyTran_Click(); };
    ItemPasteTran.Click = [this] { ItemPasteTran_Click(); };
    EditInvNum.Click = [this] { EditInvNum_Click(); };
    AddSTOItem.Click = [this] { AddSTOItem_Click(); };

    // Enter stores the transaction from the single-line fields; in the memo it makes a new line.
    const auto defaultOn = [this] { CmdChange.setDefault(true); };
    const auto defaultOff = [this] { CmdChange.setDefault(false); };
    // Entering one of these fields selects its text and makes Update the default.
    for (platform::TextBox* text : {&TextDate, &TextRef, &TextAmount})
        text->GotFocus = [this, text] {
            core::SelectAllText(services(), *text);
            CmdChange.setDefault(true);
        };
    // The memo turns the default off so that Enter there adds a line instead of storing.
    TextComment.GotFocus = [this] {
        CmdChange.setDefault(false);
        core::SelectAllText(services(), TextComment);
    };
    TextDate.LostFocus = [this] { TextDate_LostFocus(); };
    // The reference needs no tidying on leaving; only the default is cleared.
    TextRef.LostFocus = defaultOff;
    TextAmount.LostFocus = [this] { TextAmount_LostFocus(); };
    TextDate.DblClick = [this] {
        const std::string picked = core::PickDate(book, calendar, Entry.Date);
        // Closed on the date shown, the box keeps its text: looking at the calendar changes no entry.
        if (runtime::parseDate(picked) != runtime::parseDate(Entry.Date))
            TextDate.setText(picked);
    };
    for (platform::ComboBox* combo : {&ComboBank, &ComboToBank, &ComboCustomer, &ComboVAT, &ComboAnal})
        combo->GotFocus = defaultOn;
    // Leaving a code combo: a code its list lacks is offered to the code window. True when it was.
    const auto checkCode = [this](platform::ComboBox& combo, core::CodeKind kind) {
        CmdChange.setDefault(false);
        const int width = core::CodeWidth(kind);
        const std::string code = runtime::rtrim(runtime::padRight(combo.Text(), width));
        // The code is searched uppercased and padded to its width: "abc" for a width-6 code is
        // looked for as "ABC   ".
        if (code.empty() || core::FindListItem(combo.model(), runtime::padRight(runtime::ucase(code), width), width) >= 0)
            return false;
        std::string typed = combo.Text();
        AddCodeFromMainWindow(kind, typed, combo);
        return true;
    };
    ComboBank.LostFocus = [this, checkCode] { checkCode(ComboBank, core::CodeKind::Bank); };
    ComboCustomer.LostFocus = [this, checkCode] { checkCode(ComboCustomer, core::CodeKind::Customer); };
    ComboAnal.LostFocus = [this, checkCode] { checkCode(ComboAnal, core::CodeKind::Category); };
    // "SPL" is not looked up as a VAT code; leaving the combo only clears the default.
    ComboVAT.LostFocus = [this, checkCode] {
        if (runtime::ucase(runtime::trim(Entry.VatCode)) == "SPL")
            CmdChange.setDefault(false);
        else
            checkCode(ComboVAT, core::CodeKind::Vat);
    };
    // When a to-bank code was offered to the code window, the combo then shows the bank last used.
    ComboToBank.LostFocus = [this, checkCode] {
        if (!checkCode(ComboToBank, core::CodeKind::Bank))
            return;
        ComboToBank.setText(runtime::rtrim(book.codes.LastUsed.Bank.view()));
    };
    // The type changes only through the new-transaction and convert commands.
    ComboType.setEnabled(false);
    // Text typed into the type combo is kept in capitals.
    core::TypeInCapitals(ComboType);
    wireEntryReports();
}

void Main::wireEntryReports()
{
    // Each control reports what the user leaves in it; showing the entry sets them to what they
    // report already.
    TextDate.Change = [this] { Entry.Date = TextDate.Text(); };
    TextRef.Change = [this] { Entry.Reference = TextRef.Text(); };
    TextComment.Change = [this] { Entry.Memo = TextComment.Text(); };
    TextAmount.Change = [this] { Entry.Amount = TextAmount.Text(); };
    // A combo's text changes by typing (Change) or by choosing from its list (Click).
    const auto reportCombo = [](platform::ComboBox& combo, std::string& field) {
        // Captures references to the combo and an Entry member; assigning a new Entry replaces its
        // contents, not its address, so the binding stays valid.
        const auto report = [&combo, &field] { field = combo.Text(); };
        combo.Change = report;
        combo.Click = report;
    };
    reportCombo(ComboBank, Entry.Bank);
    reportCombo(ComboToBank, Entry.ToBank);
    reportCombo(ComboCustomer, Entry.Customer);
    reportCombo(ComboVAT, Entry.VatCode);
    reportCombo(ComboAnal, Entry.Category);
    // A value of 1 means ticked; any other value stores false.
    CheckReconciled.Click = [this] { Entry.Reconciled = CheckReconciled.Value() == 1; };
    CheckPaid.Click = [this] { Entry.Paid = CheckPaid.Value() == 1; };
}

bool Main::EnterStoresFrom(const platform::Control* control) const
{
    // The memo is absent, so Enter there never stores the entry.
    const platform::Control* const fields[] = {&TextDate,  &TextRef,       &TextAmount, &ComboBank,
                                               &ComboToBank, &ComboCustomer, &ComboVAT,   &ComboAnal};
    // Matched by address: only these exact controls count.
    return std::find(std::begin(fields), std::end(fields), control) != std::end(fields);
}

void Main::TextDate_LostFocus()
{
    CmdChange.setDefault(false);
    // Leaving the date box first clears the default, then lets the shared date check tidy or
    // report the text.
    core::LeaveDateBox(book.messages, TextDate);
}

void Main::TextAmount_LostFocus()
{
    CmdChange.setDefault(false);
    // Reformatted only when the text parses and has a shown form; otherwise it stays as typed so
    // Update can refuse it with a message.
    if (const std::optional<core::Money> amount = core::ParseTypedAmount(Entry.Amount))
        if (const std::optional<std::string> shown = core::ShownAmountText(*amount))
            TextAmount.setText(*shown);
}

} // namespace mainwindow
