/*
 * Checks the edit box's transaction and rewrites its codes into the stored form before it is kept.
 * AddSTOItem_Click also calls it before making a standing order. The checks run in order: bank,
 * transfer target, date, customer, VAT against splits, category and amount. The first failure is
 * refused with a message and focus on its box, and the method returns false. Codes are rewritten
 * in fields as each check runs, so the caller sees the earlier ones in stored form even when a
 * later check fails.
 */
#include "core/DateText.h"
#include "core/ListSearch.h"
#include "mainwindow/main/Main.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// The code reserved for transactions with splits.
constexpr const char* SplitCode = "SPL";

// A code as the book stores it: upper case, blank-padded or cut to its kind's width.
std::string AsCode(std::string_view text, core::CodeKind kind)
{
    // For example, "b1  " is trimmed to "b1", upper-cased to "B1", then blank-padded or cut to the
    // kind's width.
    return runtime::padRight(runtime::ucase(runtime::rtrim(text)), core::CodeWidth(kind));
}

bool IsListed(const platform::ComboBox& combo, const std::string& code, core::CodeKind kind)
{
    // Found means a non-negative index, with the match made at the code kind's width.
    return core::FindListItem(combo.model(), code, core::CodeWidth(kind)) >= 0;
}

} // namespace

bool Main::ValidateTransaction(core::TransactionFields& fields)
{
    // refuse always returns false, so each check can return its result directly.
    const auto refuse = [this](const std::string& message, platform::Control& box) {
        book.messages.Refuse(message, box);
        return false;
    };
    const auto invalidCode = [](const std::string& code, const char* what) {
        return "'" + runtime::rtrim(code) + "' is not a valid " + what;
    };

    fields.Bank = AsCode(fields.Bank, core::CodeKind::Bank);
    if (runtime::rtrim(fields.Bank).empty())
        return refuse("Bank Code required", ComboBank);
    if (!IsListed(ComboBank, fields.Bank, core::CodeKind::Bank))
        return refuse(invalidCode(fields.Bank, "Bank Code"), ComboBank);

    // Transfers compare the edit box's own To Bank and Bank text, the first six characters of
    // each, not the fields.
    if (runtime::trim(fields.Type) == "XFR") {
        // Compared as codes, so "b1" typed against "B1" chosen from the list is one account.
        const std::string toBank = AsCode(runtime::left(Entry.ToBank, 6), core::CodeKind::Bank);
        if (toBank == AsCode(runtime::left(Entry.Bank, 6), core::CodeKind::Bank))
            return refuse("When creating a Transfer, From Bank account may not be the same as To Bank Account",
                          ComboToBank);
        if (!IsListed(ComboToBank, toBank, core::CodeKind::Bank))
            return refuse(invalidCode(Entry.ToBank, "Bank Code"), ComboToBank);
    }

    if (!core::IsValidDate(fields.Date))
        return refuse("A valid Date is required", TextDate);

    // A blank customer is allowed; only a customer that was given must be in the list.
    fields.Customer = AsCode(fields.Customer, core::CodeKind::Customer);
    if (!runtime::rtrim(fields.Customer).empty() && !IsListed(ComboCustomer, fields.Customer, core::CodeKind::Customer))
        return refuse(invalidCode(fields.Customer, "Customer Code"), ComboCustomer);

    const std::string vatBox = Entry.VatCode;
    // The VAT box counts as the split code when its first three characters, upper-cased, are
    // "SPL".
    const bool splitCodeChosen = runtime::ucase(runtime::left(vatBox, 3)) == SplitCode;
    // An empty VAT box is never asked about. When there are splits and some other code is chosen:
    // Cancel stops with focus on the VAT box, Yes puts the split code in the fields, the entry and
    // the combo, and No keeps the chosen code.
    if (!vatBox.empty() && !splitCodeChosen && fields.SplitCount > 0) {
        const platform::Answer answer = book.messages.AskYesNoCancel(
            std::string("This transaction has Splits. Do you wish to assign the system VAT split code '") + SplitCode +
            "' to this transaction?");
        if (answer == platform::Answer::Cancel) {
            focusIfReachable(ComboVAT);
            return false;
        }
        if (answer == platform::Answer::Yes) {
            fields.VAT = SplitCode;
            Entry.VatCode = SplitCode;
            ComboVAT.setText(Entry.VatCode);
        }
    } else if (splitCodeChosen && fields.SplitCount < 1) {
        const platform::Answer answer = book.messages.AskYesNo(
            std::string("'") + SplitCode +
            "' is the system code for Split Transactions. This transaction has no splits. Are you sure you want to "
            "use this code?");
        if (answer != platform::Answer::Yes) {
            focusIfReachable(ComboVAT);
            return false;
        }
    }

    fields.VAT = AsCode(fields.VAT, core::CodeKind::Vat);
    const std::string vat = runtime::rtrim(fields.VAT);
    // The split code passes without being in the VAT list.
    if (!vat.empty() && vat != SplitCode && !IsListed(ComboVAT, fields.VAT, core::CodeKind::Vat))
        return refuse(invalidCode(fields.VAT, "VAT Code"), ComboVAT);

    fields.Category = AsCode(fields.Category, core::CodeKind::Category);
    if (!runtime::rtrim(fields.Category).empty() && !IsListed(ComboAnal, fields.Category, core::CodeKind::Category))
        return refuse(invalidCode(fields.Category, "Analysis Code"), ComboAnal);

    // A missing amount fails here with no message of this method's own.
    const std::optional<core::Money> amount = ReadStoredAmount();
    if (!amount)
        return false;
    // The amount is written into the fields only after every other check has passed.
    fields.Amount = *amount;
    return true;
}

} // namespace mainwindow
