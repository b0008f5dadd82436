#include <optional>

#include "core/AmountBox.h"
#include "core/CodeList.h"
#include "core/MoneyFormat.h"
#include "core/TextTests.h"
#include "core/TypedAmount.h"
#include "core/Vat.h"
#include "datafile/LineBreakEscape.h"
#include "mainwindow/main/Main.h"
#include "runtime/Date.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace mainwindow {

void Main::NewTransactionItem_Click(const std::string& type)
{
    if (NewTransactionTyped()) {
        const platform::Answer answer = book.messages.AskYesNoCancel(
            "The new " + TypeCaption(ComboType.Text()) + " has not been updated. Do you wish to update it before starting a new " +
            TypeCaption(type) + "?");
        if (answer == platform::Answer::Cancel)
            return;
        // A refused update leaves the box as it was, its message shown and the field to mend focused.
        if (answer == platform::Answer::Yes && !CmdChange_Click())
            return;
    }
    PrepareEditBoxForType(type);
}

void Main::PrepareEditBoxForType(const std::string& type)
{
    EnableRecordCommands();
    ShowNewTransactionDefaults();
    CheckPaid.setValue(1);
    ShowEecFlag(false);
    ApplyTypeToEditBox(type);
    if (type == "PAY" || type == "RCP") {
        ShowLastUsedCodes();
    } else if (type == "XFR") {
        TextComment.setText("Trnsfr To A/C");
        ComboCustomer.setText("");
        ComboVAT.setText("");
        bool transferCategory = false;
        for (int i = 0; i < ComboAnal.ListCount() && !transferCategory; ++i)
            transferCategory = core::IsSameFirstFour(ComboAnal.List(i), "XFR ");
        ComboAnal.setText(transferCategory ? "XFR" : "");
    } else if (type == "INV" || type == "BIL") {
        if (type == "INV")
            TextRef.setText(book.counters.PeekNextInvoiceNumberText());
        ShowLastUsedCodes();
        CheckPaid.setValue(0);
    }
    // The next store appends.
    Edited.Record = core::EditedRecord{};
    NewTransactionAsOpened = EditBoxContent();
    focusIfReachable(ComboBank);
}

bool Main::NewTransactionTyped() const
{
    return EditBoxOpen && Edited.Record.Line.empty() && EditBoxContent() != NewTransactionAsOpened;
}

std::vector<std::string> Main::EditBoxContent() const
{
    // The type is left out: converting it is no typing, and the question names the type in the box.
    std::vector<std::string> content;
    for (const platform::ComboBox* combo : {&ComboBank, &ComboToBank, &ComboCustomer, &ComboVAT, &ComboAnal})
        content.push_back(combo->Text());
    for (const platform::TextBox* text : {&TextDate, &TextRef, &TextComment, &TextAmount})
        content.push_back(text->Text());
    for (const platform::CheckBox* check : {&CheckReconciled, &CheckPaid})
        content.push_back(std::to_string(check->Value()));
    content.push_back(Edited.EEC ? "EEC" : "");
    content.push_back(Edited.SplitTail);
    return content;
}

void Main::ShowNewTransactionDefaults()
{
    for (platform::ComboBox* combo : {&ComboBank, &ComboToBank, &ComboCustomer, &ComboVAT, &ComboAnal, &ComboType})
        combo->setText("");
    TextDate.setText(runtime::format(services().now(), "dd/Mmm/yyyy"));
    TextRef.setText(book.counters.PeekNextTransactionNumberText());
    TextComment.setText("");
    TextAmount.setText("0.00");
    CheckReconciled.setValue(0);
    CheckPaid.setValue(1);
    CheckDeleted.setValue(0);
    for (platform::TextBox* text : {&TextTranNum, &TxtVATAmount, &TxtNumSplits})
        text->setText("");
    Edited.SplitTail.clear();
}

void Main::ShowLastUsedCodes()
{
    const core::LastUsedCodes& last = book.codes.LastUsed;
    ComboBank.setText(runtime::rtrim(last.Bank.view()));
    ComboCustomer.setText(runtime::rtrim(last.Customer.view()));
    ComboVAT.setText(runtime::rtrim(last.VAT.view()));
    ComboAnal.setText(runtime::rtrim(last.Category.view()));
}

void Main::ShowTransactionInEditBox(const core::TransactionFields& fields)
{
    ShowRecordInEditBox(fields);
    Edited.SplitTail = CopiedSplitTail;
}

void Main::EditBoxToRecord(core::TransactionFields& fields)
{
    const auto code = [](const platform::ComboBox& combo, int width) {
        return runtime::padRight(runtime::ucase(combo.Text()), width);
    };
    fields.Number = runtime::padRight(TextTranNum.Text(), 6);
    // Whole: Update may come by Enter while the box still holds "15 March 2025".
    fields.Date = TextDate.Text();
    fields.Reference = runtime::padRight(TextRef.Text(), 6);
    fields.Bank = code(ComboBank, 6);
    fields.Customer = code(ComboCustomer, 6);
    fields.VAT = code(ComboVAT, 3);
    fields.Category = code(ComboAnal, 4);
    fields.Type = runtime::padRight(ComboType.Text(), 3);
    std::string memo = runtime::left(TextComment.Text(), 74);
    datafile::EscapeLineBreaks(memo);
    fields.Memo = runtime::padRight(memo, 74);

    // The amount is read by ValidateTransaction, which refuses text that is no amount.
    TextAmount.setText(GrossAmountText());

    if (CheckReconciled.Value() == 1)
        fields.Reconciled = true;
    if (CheckPaid.Value() == 1)
        fields.Paid = true;
    if (CheckDeleted.Value() == 1)
        fields.Deleted = true;
    fields.VATAmount = core::MoneyOfText(TxtVATAmount.Text());
    fields.SplitCount = runtime::toInt16(runtime::val(TxtNumSplits.Text()));
    fields.AmountPaid = core::Money();
    fields.EEC = Edited.EEC;
}

std::string Main::GrossAmountText() const
{
    // A net amount the box refuses (a negative one too) stays as typed, for validation to name it.
    const std::optional<core::Money> net = core::ReadTypedNetAmount(TextAmount.Text());
    if (!net || net->Pence() < 0)
        return TextAmount.Text();
    return core::FormatAmountBare(core::GrossOfNet(EditBoxVatRate(), *net));
}

double Main::EditBoxVatRate() const
{
    return core::GetCodeListValue(book.codes.ListVATCodes, runtime::left(runtime::ucase(ComboVAT.Text()), 3));
}

std::optional<core::Money> Main::ReadStoredAmount()
{
    const std::optional<core::NetOrGrossAmount> amount =
        core::ReadNetOrGrossAmountBox(book.messages, TextAmount, "Amount");
    if (!amount)
        return std::nullopt;
    // The stored amount is unsigned: the type gives the sign.
    if (amount->figure.Pence() < 0) {
        book.messages.Refuse("Amount '" + TextAmount.Text() + "' may not be negative: the transaction type gives its sign",
                             TextAmount);
        return std::nullopt;
    }
    const core::Money gross = amount->net ? core::GrossOfNet(EditBoxVatRate(), amount->figure) : amount->figure;
    // An amount wider than its column could not be stored.
    if (!core::FitsUnsignedAmountColumn(gross)) {
        book.messages.Refuse(std::string("Amount must be between ") + core::UnsignedAmountColumnRange, TextAmount);
        return std::nullopt;
    }
    return gross;
}

} // namespace mainwindow
