/*
 * Saves the record on the shown code page and checks its boxes first. SaveCodeRecord runs the
 * page's validation, turns the page's boxes into a table line, and then does one of two things. If
 * no record is being edited it adds the line; otherwise it replaces the line of the record being
 * edited. It then keeps the page's values as the current record and selects the line in the page's
 * list. Bank and VAT validation store the amounts they accept in acceptedStartBalance_ and
 * acceptedVatRate_. ReadBankAccountFields and ReadVatCodeFields read those fields, so validation
 * has to come before PageLine.
 */
#include "core/AmountBox.h"
#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/DateBox.h"
#include "core/ListSearch.h"
#include "core/MoneyFormat.h"
#include "core/TextTests.h"
#include "mainwindow/codes/CodeRecords.h"
#include "mainwindow/codes/MaintainCodes.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace mainwindow {

using core::CodeKind;

namespace {

// The code VAT splits are marked with; no VAT code of the table may take it.
constexpr const char* SplitVatCode = "SPL";
// The highest rate accepted, the same figure the refusal in ValidateVatCodeFields quotes.
constexpr double HighestVatRate = 99999999.99;

// True when nothing is left once ltrim strips the leading characters, so a box holding only blanks
// counts as empty.
bool isBlankAfterLeading(const std::string& text)
{
    return runtime::ltrim(text).empty();
}

// Writes the upper-cased text back into the box, so the box shows what the save stores.
void upperCaseBox(platform::TextBox& box)
{
    box.setText(runtime::ucase(box.Text()));
}

} // namespace

// Selects the item core::FindListItem finds for the key and length; a negative index (no match)
// leaves the selection as it was.
void SelectCodeInList(platform::ListBox& list, const std::string& key, int length)
{
    const int index = core::FindListItem(list.model(), key, length);
    if (index >= 0)
        list.setListIndex(index);
}

// The book is marked changed even when no page is shown or the save is refused.
void MaintainCodes::CmdSaveBank_Click()
{
    if (const auto kind = shownPage_)
        SaveCodeRecord(*kind);
    book_.MarkChanged(core::BookChange::Codes);
}

// Returns whether the line was stored; a refused validation returns before any line is built.
bool MaintainCodes::SaveCodeRecord(CodeKind kind)
{
    if (!ValidatePage(kind))
        return false;
    const std::string line = PageLine(kind);
    const std::string mirrorText = MirrorText(kind, line);
    const int width = core::CodeWidth(kind);
    platform::ListModel& table = book_.codes.table(kind);
    platform::ListModel& mirror = book_.codes.mirror(kind);
    // An empty current record means the page holds a new code, which is added; otherwise the line
    // of CurrentCode is replaced, so the code itself may be changed.
    const bool saved = IsCurrentRecordEmpty(kind)
        ? core::AddCodeLine(book_.messages, table, mirror, line, mirrorText, width)
        : core::ReplaceCodeLine(book_, table, mirror, line, mirrorText, CurrentCode(kind), width, kind);
    if (saved) {
        // The stored balance carries the start balance change; the labels show it only now, so a
        // refused save leaves them and a second Update cannot add the change twice.
        const core::Money change = kind == CodeKind::Bank ? StartBalanceChange() : core::Money();
        // This has to follow the line above: KeepPageRecord overwrites CurrentBankAccount, after
        // which StartBalanceChange would give zero. For example, a start balance moved from 100.00
        // to 150.00 adds 50.00 to both labels.
        KeepPageRecord(kind);
        if (kind == CodeKind::Bank) {
            ShowReconciledBalance(reconciledBalance_ + change);
            ShowNominalBalance(nominalBalance_ + change);
        }
        book_.changes.AnnounceCodeTable(kind);
    }
    // Runs on a refused save too, selecting whatever line matches the text built from the page.
    SelectCodeInList(*page(kind).list, mirrorText, width);
    return saved;
}

// An unknown kind refuses the save.
bool MaintainCodes::ValidatePage(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Bank: return ValidateBankAccountFields();
    case CodeKind::Vat: return ValidateVatCodeFields();
    case CodeKind::Customer: return ValidateCustomerFields();
    case CodeKind::Category: return ValidateCategoryFields();
    }
    return false;
}

// Refuses the save with `message` through Refuse, passing the box, when the box holds nothing
// after its leading blanks.
bool MaintainCodes::Required(platform::TextBox& box, const std::string& message)
{
    if (!isBlankAfterLeading(box.Text()))
        return true;
    book_.messages.Refuse(message, box);
    return false;
}

bool MaintainCodes::ValidateBankAccountFields()
{
    upperCaseBox(TextBankCode);
    if (!Required(TextBankCode, "Bank Code Required") || !Required(TextBankName, "Bank Name Required"))
        return false;
    // Enter presses Update from the date box before it is left: its date is checked as leaving does,
    // and a date refused stores nothing.
    if (!core::CheckDateBoxes(book_.messages, {&TextDateOpened}))
        return false;
    // A blank start balance is read as nothing owed rather than refused.
    if (isBlankAfterLeading(TextStartBal.Text()))
        TextStartBal.setText(" 0.00");
    // A balance wider than its column would push the rest of the line out of place.
    const std::string range = core::AmountColumnRange;
    const std::optional<core::Money> startBalance = core::ReadAmountBox(book_.messages, TextStartBal, "Start Balance");
    if (!startBalance)
        return false;
    // Set before the width checks because ReadBankAccountFields, in the second check, reads it to
    // work out the stored balance.
    acceptedStartBalance_ = *startBalance;
    if (!core::FitsAmountColumn(*startBalance)) {
        book_.messages.Refuse("Start Balance must be between " + range, TextStartBal);
        return false;
    }
    // For example, with a reconciled balance of 500.00, a kept start balance of 100.00 and 300.00
    // typed, the checked balance is 700.00.
    if (!core::FitsAmountColumn(ReadBankAccountFields().Balance)) {
        // The stored balance moves with the start balance, and keeps to the same width.
        book_.messages.Refuse("Recon Balance must be between " + range, TextStartBal);
        return false;
    }
    return true;
}

bool MaintainCodes::ValidateVatCodeFields()
{
    upperCaseBox(TextVATCode);
    if (!Required(TextVATCode, "VAT Code Required"))
        return false;
    // The box was upper-cased above, so "spl" and " SPL" are refused as well.
    if (runtime::ltrim(TextVATCode.Text()) == SplitVatCode) {
        book_.messages.Refuse(std::string("'") + SplitVatCode
                                  + "'is the System Code for Splits.Coose another code for this VAT Rate",
                              TextVATCode);
        return false;
    }
    if (!Required(TextVATName, "VAT Name Required"))
        return false;
    // A blank rate is stored as 0 without reading the box.
    if (isBlankAfterLeading(TextVATRate.Text())) {
        TextVATRate.setText("0.00");
        acceptedVatRate_ = 0;
        return true;
    }
    // A rate is typed as an amount is, to two decimals, and kept as the percentage it reads as.
    const std::optional<core::Money> typedRate = core::ReadAmountBox(book_.messages, TextVATRate, "VAT Rate");
    if (!typedRate)
        return false;
    // Typing 17.50 gives a rate of 17.5.
    const double rate = typedRate->Pounds();
    if (rate < 0 || rate > HighestVatRate) {
        book_.messages.Refuse("VAT Rate must be between 0.00 and 99,999,999.99", TextVATRate);
        return false;
    }
    acceptedVatRate_ = rate;
    return true;
}

// Customers and categories need only a code and a name; their other boxes may stay empty.
bool MaintainCodes::ValidateCustomerFields()
{
    upperCaseBox(TextCustCode);
    return Required(TextCustCode, "Customer Code Required") && Required(TextCustName, "Customer Name Required");
}

bool MaintainCodes::ValidateCategoryFields()
{
    upperCaseBox(TextAnalCode);
    return Required(TextAnalCode, "Category Code Required") && Required(TextAnalName, "Category Name Required");
}

// Accepted start balance minus the start balance of the record being edited.
core::Money MaintainCodes::StartBalanceChange() const
{
    return acceptedStartBalance_ - CurrentBankAccount.StartBalance;
}

// Balance is the reconciled balance moved by the start balance change, not a value read from a
// box.
core::BankAccountRecord MaintainCodes::ReadBankAccountFields() const
{
    core::BankAccountRecord record;
    record.Code = TextBankCode.Text();
    record.Name = TextBankName.Text();
    record.Address = TextBankAddress.Text();
    record.Tel = TextBankTel.Text();
    record.DateOpened = TextDateOpened.Text();
    record.StartBalance = acceptedStartBalance_;
    record.Balance = reconciledBalance_ + StartBalanceChange();
    return record;
}

core::VatCodeRecord MaintainCodes::ReadVatCodeFields() const
{
    core::VatCodeRecord record;
    record.Code = TextVATCode.Text();
    record.Name = TextVATName.Text();
    record.Rate = acceptedVatRate_;
    return record;
}

core::CustomerRecord MaintainCodes::ReadCustomerFields() const
{
    core::CustomerRecord record;
    record.Code = TextCustCode.Text();
    record.Name = TextCustName.Text();
    record.Address = TextCustAddress.Text();
    record.Tel = TextCustTel.Text();
    record.Fax = TextCustFax.Text();
    return record;
}

core::CategoryRecord MaintainCodes::ReadCategoryFields() const
{
    core::CategoryRecord record;
    record.Code = TextAnalCode.Text();
    record.Name = TextAnalName.Text();
    return record;
}

// An unknown kind gives an empty line.
std::string MaintainCodes::PageLine(CodeKind kind) const
{
    switch (kind) {
    case CodeKind::Bank: return core::FormatBankAccountLine(ReadBankAccountFields());
    case CodeKind::Vat: return core::FormatVatCodeLine(ReadVatCodeFields());
    case CodeKind::Customer: return core::FormatCustomerLine(ReadCustomerFields());
    case CodeKind::Category: return core::FormatCategoryLine(ReadCategoryFields());
    }
    return {};
}

// After this the page edits the stored code, so the next Update replaces the record instead of
// adding it.
void MaintainCodes::KeepPageRecord(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Bank: CurrentBankAccount = ReadBankAccountFields(); break;
    case CodeKind::Vat: CurrentVatCode = ReadVatCodeFields(); break;
    case CodeKind::Customer: CurrentCustomer = ReadCustomerFields(); break;
    case CodeKind::Category: CurrentCategory = ReadCategoryFields(); break;
    }
}

bool MaintainCodes::IsCurrentRecordEmpty(CodeKind kind) const
{
    switch (kind) {
    case CodeKind::Bank: return IsBankAccountRecordEmpty(CurrentBankAccount);
    case CodeKind::Vat: return IsVatCodeRecordEmpty(CurrentVatCode);
    case CodeKind::Customer: return IsCustomerRecordEmpty(CurrentCustomer);
    case CodeKind::Category: return IsCategoryRecordEmpty(CurrentCategory);
    }
    return true;
}

// The key ReplaceCodeLine looks for: the code as last kept, not as now typed.
std::string MaintainCodes::CurrentCode(CodeKind kind) const
{
    switch (kind) {
    case CodeKind::Bank: return CurrentBankAccount.Code.str();
    case CodeKind::Vat: return CurrentVatCode.Code.str();
    case CodeKind::Customer: return CurrentCustomer.Code.str();
    case CodeKind::Category: return CurrentCategory.Code.str();
    }
    return {};
}

} // namespace mainwindow
