/*
 * Sets up the report chooser window for one report kind and fills its fields from a saved filter
 * set-up. SetUpReportForm fills the filter-name combo, copies in the code lists the kind needs,
 * sets the captions and shows only that kind's frame. It then records the kind in shownReport_.
 * Picking a filter name calls PresetFromFilterSetup with the recorded kind, which copies the
 * set-up's dates and codes into that frame's fields. A filter pick therefore does nothing until
 * SetUpReportForm has handled a kind. SelectMailCustomersByBalance selects mail-merge customers
 * from a single pass of account totals.
 */
#include <string>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/DateText.h"
#include "core/FilterCombos.h"
#include "core/FilterForm.h"
#include "core/FilterStore.h"
#include "core/ListSearch.h"
#include "core/ListHelpers.h"
#include "reports/ReportDesk.h"
#include "reports/ReportForm.h"
#include "reports/ReportTitle.h"
#include "runtime/Date.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// Fills one chooser list from one of the book's code tables, so each frame lists the codes the
// book holds at the moment the form is set up.
void copyCodes(platform::ListControl& target, const platform::ListModel& source)
{
    bool changed = true;
    core::CopyListItems(target.model(), source, changed);
}

// Turns a stored date field into the display form that the date text boxes take, reading the fixed
// field's stored text first.
std::string storedDate(const core::FixedText<8>& field)
{
    return core::FormatYmdAsDisplayDate(core::StoredText(field));
}

// Adds the item of `code` (its first `length` characters) to the list's selection; a code that is
// not listed changes nothing.
void selectCode(platform::ListBox& list, const std::string& code, int length)
{
    // A code that is empty or all blanks selects nothing. The list's selection is only ever added
    // to here, never cleared.
    if (runtime::rtrim(code).empty())
        return;
    // Callers pass 6 as the length for customer codes and 4 for category codes. A negative result
    // means no item matched.
    const int item = core::FindListItem(list.model(), code, length);
    if (item >= 0)
        list.setSelected(item, true);
}

} // namespace

// The filter names, the change announcement and the hidden letter button are done for every kind.
// A kind with no frame here, such as ReconciliationKind, then returns false without showing the
// window or changing shownReport_.
bool ReportForm::SetUpReportForm(ReportKind kind)
{
    core::Book& book = desk_.book();
    core::FillFilterNameList(book, ComboSubListFilters);
    book.changes.Announce(core::BookChange::Rows);
    // Hidden for every kind; only the mail-merge case shows it again.
    CmdWhatLetter.setVisible(false);

    const core::CodeTables& codes = book.codes;
    // Used only in the aged reports' frame caption, for example "Aged Debtors as of " followed by
    // a dd/Mmm/yyyy date.
    const std::string today = runtime::format(services().now(), "dd/Mmm/yyyy");
    platform::Frame* frame = nullptr;
    switch (kind) {
    case VatReportKind:
        setCaption("VAT Report");
        frame = &FrameVatReport;
        break;
    case BankActivityKind:
        setCaption("Bank Report");
        copyCodes(ComboListBanks, codes.ComboBank);
        frame = &FrameBankReport;
        break;
    case AgedDebtorsKind:
    case AgedCreditorsKind:
        setCaption(kind == AgedDebtorsKind ? "Aged Debtors Report" : "Aged Creditors Report");
        copyCodes(ListDebCredCust, codes.ComboCustomer);
        FrameDebCredReport.setCaption((kind == AgedDebtorsKind ? "Aged Debtors as of " : "Aged Creditors as of ") + today);
        frame = &FrameDebCredReport;
        break;
    case IncomeExpenditureKind:
        setCaption("Income & Expenditure Report");
        copyCodes(ListAnal1, codes.ComboAnal);
        // Income & expenditure starts with every category selected and the VAT exclusion ticked,
        // with its check box made visible.
        core::SelectAllListItems(ListAnal1);
        ChkExcludeVAT.setValue(1);
        ChkExcludeVAT.setVisible(true);
        frame = &FrameProfLossReport;
        break;
    case CategoryAnalysisKind:
        setCaption("Category Analysis Report");
        copyCodes(ListAnalCodes, codes.ComboAnal);
        frame = &FrameAnalReport;
        break;
    case MailMergeKind:
        setCaption("Mail Merge");
        copyCodes(ListMailCusts, codes.ComboCustomer);
        CmdWhatLetter.setVisible(true);
        frame = &FrameMailMerge;
        break;
    case CustomerStatementKind:
        setCaption("Customer Statement");
        copyCodes(ListCustState, codes.ComboCustomer);
        frame = &FrameCustState;
        break;
    // The EEC kinds copy no code list; only the two captions depend on which of the two kinds it
    // is.
    case EecSalesKind:
    case EecAcquisitionKind:
        setCaption(kind == EecSalesKind ? "EEC Sales Report" : "EEC Acquisition Report");
        FrameEEC.setCaption(kind == EecSalesKind ? "EEC Sales for Period" : "EEC Acquisitions for Period");
        frame = &FrameEEC;
        break;
    default:
        return false;
    }
    // Exactly one frame shows, whatever the last use left visible.
    hideFrames();
    // Every case that gets this far has set frame, so it is never null here.
    frame->setVisible(true);
    // Kept so that a later filter pick knows which frame's fields to preset.
    shownReport_ = kind;
    Show(true);
    return true;
}

// Presets only once a kind has been set up. Focus then moves to Cancel, whose focus handler
// replaces the current-filter entry's text.
void ReportForm::ComboSubListFilters_Click()
{
    if (shownReport_)
        PresetFromFilterSetup(*shownReport_);
    CmdCancel.setFocus();
}

void ReportForm::CmdCancel_GotFocus()
{
    // When the combo shows the current-filter entry, its text is replaced by the shown form of the
    // book's current filter name.
    if (runtime::rtrim(ComboSubListFilters.Text()) == core::CurrentFilterName)
        ComboSubListFilters.setText(core::ShownFilterText(desk_.book().ledger.Filters.CurrentFilter.Name.view()));
}

void ReportForm::PresetFromFilterSetup(ReportKind kind)
{
    core::Book& book = desk_.book();
    // The combo text, with trailing blanks dropped, as a 20-character fixed text used to look up
    // the set-up by name.
    const core::FixedText<20> name(runtime::rtrim(ComboSubListFilters.Text()));
    core::FilterSetup setup;
    core::FindFilterSetup(book, name.view(), setup);

    switch (kind) {
    case VatReportKind:
        TextVatFrom.setText(storedDate(setup.FromDate));
        TextVatTo.setText(storedDate(setup.ToDate));
        break;
    case BankActivityKind: {
        TextBankFrom.setText(storedDate(setup.FromDate));
        TextBankTo.setText(storedDate(setup.ToDate));
        ComboListBanks.setText(core::StoredText(setup.BankCode));
        // Only the first 6 characters of the combo text are taken as the bank code. The start
        // balance is worked out only when both a from date and a bank code are present.
        const std::string bank = runtime::left(ComboListBanks.Text(), 6);
        if (!runtime::rtrim(TextBankFrom.Text()).empty() && !runtime::rtrim(bank).empty())
            TextStartBal.setText(StartBalances(bank, TextBankFrom.Text()).first);
        break;
    }
    case AgedDebtorsKind:
    case AgedCreditorsKind:
        // Both aged kinds match the set-up's customer code against the first 6 characters of the
        // list items.
        selectCode(ListDebCredCust, core::StoredText(setup.CustCode), 6);
        break;
    case IncomeExpenditureKind:
        TextPLFrom.setText(storedDate(setup.FromDate));
        TextPLTo.setText(storedDate(setup.ToDate));
        break;
    case CategoryAnalysisKind:
        // A category code is matched on its first 4 characters; the dates are filled whether or
        // not a category matched.
        selectCode(ListAnalCodes, core::StoredText(setup.CatCode), 4);
        TextAnalFrom.setText(storedDate(setup.FromDate));
        TextAnalTo.setText(storedDate(setup.ToDate));
        break;
    case MailMergeKind:
        selectCode(ListMailCusts, core::StoredText(setup.CustCode), 6);
        break;
    case CustomerStatementKind:
        selectCode(ListCustState, core::StoredText(setup.CustCode), 6);
        break;
    case EecSalesKind:
    case EecAcquisitionKind:
        TxtEECFrom.setText(storedDate(setup.FromDate));
        TxtEECTo.setText(storedDate(setup.ToDate));
        break;
    default:
        break;
    }
}

// Selects mail-merge customers by their balance in one of three ways, using totals summed over the
// whole book once for the entire list.
void ReportForm::SelectMailCustomersByBalance(MailCustomers which)
{
    // One walk over the transactions serves every customer of the list.
    const core::AccountTotals totals = core::SumEveryAccount(desk_.book());
    for (int i = 0; i < ListMailCusts.ListCount(); ++i) {
        // The item's first 6 characters, padded with blanks to 6, so a short item such as "AB"
        // becomes the 6-character key "AB    ".
        const std::string code = runtime::padRight(runtime::left(ListMailCusts.List(i), 6), 6);
        const auto found = totals.Customers.find(code);
        // A customer missing from the totals is judged on default-made totals rather than being
        // skipped.
        const core::CustomerTotals customer = found == totals.Customers.end() ? core::CustomerTotals{} : found->second;
        const std::int64_t net = customer.Outstanding().Pence();
        // Debtors need a net outstanding above zero, creditors one below zero, and outstanding
        // invoices any invoice total above zero whatever the net. Items already selected stay
        // selected.
        if ((which == MailCustomers::Debtors && net > 0) || (which == MailCustomers::Creditors && net < 0) ||
            (which == MailCustomers::OutstandingInvoices && customer.Invoices.Pence() > 0))
            ListMailCusts.setSelected(i, true);
    }
}

} // namespace reports
