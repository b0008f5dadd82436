/*
 * Checks the inputs of the report being shown and turns them into the typed request its writer
 * takes. CmdReport_Click picks the family from shownReport_ and runs that family's validator
 * first, so its messages appear even when the program gave no writer. The request is built and
 * handed over only when the check passes and the writer is set. Period boxes become "yyyymmdd"
 * filter dates, and marked list items become customer or category lists. Mail merge instead prints
 * one document for each marked customer, setting mailMergeCustomer_ before each print.
 */
#include <algorithm>
#include <string>

#include "core/AmountBox.h"
#include "core/Book.h"
#include "core/DateBox.h"
#include "core/DateText.h"
#include "core/ListHelpers.h"
#include "core/PrinterSetup.h"
#include "platform/Services.h"
#include "reports/DocumentRun.h"
#include "reports/ReportDesk.h"
#include "reports/ReportListHelpers.h"
#include "reports/ReportForm.h"
#include "reports/ReportPeriods.h"
#include "reports/ReportTitle.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// The job tag that every mail-merge print runs under.
constexpr const char* MailMergeJobTag = "WB_MAILMERGEREPORT";

// A date box's text as the request stores it, "yyyymmdd".
std::string requestDate(const std::string& shownDate)
{
    return core::FormatShownDateForStorage(shownDate, "yyyymmdd");
}

// The period between two date boxes, as a request selects it.
core::FilterSetup periodBetween(const platform::TextBox& from, const platform::TextBox& to)
{
    core::FilterSetup period;
    period.DateOn = core::FlagTrue;
    period.FromDate = requestDate(from.Text());
    period.ToDate = requestDate(to.Text());
    return period;
}

// A date box's whole text, never cut: its first 11 characters could name another year. A shorter
// text is padded to the shown width, as the list's period line has always been written.
std::string periodEnd(const std::string& shownDate)
{
    const auto shownWidth = static_cast<std::size_t>(core::DisplayDateWidth);
    // A text shorter than DisplayDateWidth gets trailing spaces up to that width; a longer one
    // passes through whole.
    return shownDate.size() < shownWidth ? runtime::padRight(shownDate, core::DisplayDateWidth) : shownDate;
}

bool isBlank(const std::string& text)
{
    return runtime::rtrim(text).empty();
}

} // namespace

bool ReportForm::RefuseBlank(platform::Control& control, const std::string& text, const std::string& message)
{
    if (!isBlank(text))
        return false;
    desk_.book().messages.Refuse(message, control);
    return true;
}

bool ReportForm::FromAfterTo(const platform::TextBox& from, const platform::TextBox& to) const
{
    // Plain string comparison of "yyyymmdd" texts orders them as dates, because every text has the
    // same width with the year first.
    return requestDate(from.Text()) > requestDate(to.Text());
}

bool ReportForm::ValidatePeriod(platform::TextBox& from, platform::TextBox& to)
{
    // From is checked before To, so only one blank-date message shows at a time.
    if (RefuseBlank(from, from.Text(), "From Date Required") || RefuseBlank(to, to.Text(), "To Date Required"))
        return false;
    // Enter presses Report from a date box before it is left: its date is checked as leaving does.
    if (!core::CheckDateBoxes(desk_.book().messages, {&from, &to}))
        return false;
    // Equal dates pass; only a From strictly later than To is refused.
    if (FromAfterTo(from, to)) {
        desk_.book().messages.Refuse("From date is greater than To date", to);
        return false;
    }
    return true;
}

bool ReportForm::ValidateVatReport()
{
    return ValidatePeriod(TextVatFrom, TextVatTo);
}

std::optional<core::Money> ReportForm::ValidateBankReport()
{
    if (RefuseBlank(ComboListBanks, ComboListBanks.Text(), "Bank Code Required") ||
        !ValidatePeriod(TextBankFrom, TextBankTo))
        return std::nullopt;
    // The start balance is read only after the bank code and the period have passed.
    return core::ReadAmountBox(desk_.book().messages, TextStartBal, "Start Balance");
}

bool ReportForm::ValidateEecReport()
{
    return ValidatePeriod(TxtEECFrom, TxtEECTo);
}

bool ReportForm::ValidateIncomeExpenditureReport()
{
    if (!ValidatePeriod(TextPLFrom, TextPLTo))
        return false;
    if (core::CountSelectedItems(ListAnal1) < 1) {
        desk_.book().messages.Refuse("You must select at least 1 Category for this report...", ListAnal1);
        return false;
    }
    return true;
}

int ReportForm::ValidateCategoryReport()
{
    core::Book& book = desk_.book();
    // When ChkCatOnQry is ticked, the current filtered list replaces the period, so the date boxes
    // are not checked; an empty list is refused instead.
    if (ChkCatOnQry.Value() != 1) {
        if (!ValidatePeriod(TextAnalFrom, TextAnalTo))
            return 0;
    } else if (book.ledger.QueryIndex.empty()) {
        book.messages.Refuse("To run this report over the Current Filtered List, the List must contain at "
                             "least 1 transaction",
                             ChkCatOnQry);
        return 0;
    }
    const int count = core::CountSelectedItems(ListAnalCodes);
    // The message shows, but the count of 0 is still returned; callers treat anything below 1 as
    // refused.
    if (count < 1)
        book.messages.ShowErrorBox("At least 1 Category must be selected in order to run this report");
    return count;
}

int ReportForm::CountSelectedCustomers(const platform::ListBox& list)
{
    const int count = core::CountSelectedItems(list);
    if (count < 1)
        desk_.book().messages.ShowErrorBox("At least 1 customer must be selected in order to run this report");
    return count;
}

int ReportForm::ValidateAgedReport()
{
    return CountSelectedCustomers(ListDebCredCust);
}

int ReportForm::ValidateStatementReport()
{
    return CountSelectedCustomers(ListCustState);
}

int ReportForm::ValidateMailMerge()
{
    return CountSelectedCustomers(ListMailCusts);
}

void ReportForm::CmdReport_Click()
{
    if (!shownReport_)
        return;
    ReportWriters& writers = parts_.Writers;
    switch (*shownReport_) {
    case VatReportKind:
        if (ValidateVatReport() && writers.WriteVatReport)
            writers.WriteVatReport(VatRequest());
        break;
    case BankActivityKind:
        if (const std::optional<core::Money> startBalance = ValidateBankReport();
            startBalance && writers.WriteBankActivityReport)
            writers.WriteBankActivityReport(BankRequest(*startBalance));
        break;
    case AgedDebtorsKind:
    case AgedCreditorsKind:
        if (const int customers = ValidateAgedReport(); customers > 0 && writers.WriteAgedBalanceReport)
            writers.WriteAgedBalanceReport(AgedRequest(*shownReport_, customers));
        break;
    case CustomerStatementKind:
        RunStatement();
        break;
    case IncomeExpenditureKind:
        if (ValidateIncomeExpenditureReport() && writers.WriteIncomeExpenditureReport)
            writers.WriteIncomeExpenditureReport(IncomeRequest());
        break;
    case EecSalesKind:
    case EecAcquisitionKind:
        if (ValidateEecReport() && writers.WriteEecListReport)
            writers.WriteEecListReport(*shownReport_, periodEnd(TxtEECFrom.Text()), periodEnd(TxtEECTo.Text()));
        break;
    case CategoryAnalysisKind:
        RunCategoryReport();
        break;
    case MailMergeKind:
        RunMailMerge();
        break;
    default:
        break;
    }
}

void ReportForm::RunStatement()
{
    if (ValidateStatementReport() < 1)
        return;
    // With one item marked but none current, the marked one is the customer.
    const int item = ListCustState.ListIndex();
    if (item >= 0 && parts_.Writers.WriteCustomerStatementReport)
        parts_.Writers.WriteCustomerStatementReport(runtime::left(ListCustState.List(item), 6),
                                                    ChkDaysOver.Value() == 1);
}

VatReturnRequest ReportForm::VatRequest() const
{
    VatReturnRequest request;
    request.Period = periodBetween(TextVatFrom, TextVatTo);
    request.CashScheme = OptCashScheme.Value();
    // The detail option picks Detail; in every other case the mode is Summary.
    request.Mode = OptVatDetail.Value() ? VatReportMode::Detail : VatReportMode::Summary;
    request.ShowSplits = ChkShowSplits.Value() == 1;
    request.ShownFrom = TextVatFrom.Text();
    request.ShownTo = TextVatTo.Text();
    return request;
}

BankActivityRequest ReportForm::BankRequest(core::Money startBalance) const
{
    BankActivityRequest request;
    request.Selection = periodBetween(TextBankFrom, TextBankTo);
    request.Selection.BankOn = core::FlagTrue;
    request.Selection.BankCode = runtime::ucase(runtime::left(ComboListBanks.Text(), 6));
    request.StartBalance = startBalance;
    request.CountUnreconciled = ChkSumUnRecon.Value() == 1;
    request.ShownFrom = TextBankFrom.Text();
    request.ShownTo = TextBankTo.Text();
    return request;
}

AgedBalanceRequest ReportForm::AgedRequest(ReportKind kind, int customers) const
{
    const bool debtors = kind == AgedDebtorsKind;
    AgedBalanceRequest request;
    request.Kind = kind;
    request.AsOf = services().now().dateOnly();
    request.Selection.DateOn = core::FlagTrue;
    // Eight spaces leave the period without a lower bound, so it runs from any date up to today.
    request.Selection.FromDate = std::string(8, ' ');
    request.Selection.ToDate = runtime::format(request.AsOf, "yyyymmdd");
    request.Selection.TypeOn = core::FlagTrue;
    // Debtors select type "I" and creditors type "B".
    request.Selection.Types = debtors ? "I" : "B";
    request.Customers = CollectSelectedItems(ListDebCredCust, customers);
    request.HideZeros = ChkZeroCust.Value() == 1;
    return request;
}

IncomeExpenditureRequest ReportForm::IncomeRequest() const
{
    // Accrual types apply only when the standard option and Exclude VAT are both set; with
    // cash-only also ticked the types are "PRYZ", otherwise "PRIBYZ", and without accrual they are
    // "PR" or "PRIB".
    const bool accrual = OptStdAcc.Value() && ChkExcludeVAT.Value() == 1;
    const bool cashOnly = ChkCashOnly.Value() == 1;
    IncomeExpenditureRequest request;
    request.Selection = periodBetween(TextPLFrom, TextPLTo);
    request.Selection.TypeOn = core::FlagTrue;
    request.Selection.Types = accrual ? (cashOnly ? "PRYZ" : "PRIBYZ") : (cashOnly ? "PR" : "PRIB");
    // The whole list count is passed as the limit here, whereas the category report passes its
    // validated count.
    request.Categories = CollectSelectedItems(ListAnal1, ListAnal1.ListCount());
    request.ExcludeVat = ChkExcludeVAT.Value() == 1;
    request.HideZeros = ChkZeroSupress.Value() == 1;
    request.ShownFrom = TextPLFrom.Text();
    request.ShownTo = TextPLTo.Text();
    return request;
}

void ReportForm::RunCategoryReport()
{
    const int categories = ValidateCategoryReport();
    if (categories < 1)
        return;
    core::Book& book = desk_.book();
    CategoryAnalysisRequest request;
    core::FilterSetup& selection = request.Selection;
    request.OverCurrentList = ChkCatOnQry.Value() == 1;
    if (!request.OverCurrentList) {
        selection = periodBetween(TextAnalFrom, TextAnalTo);
    } else {
        // The list's earliest and latest dates, in whichever order it is sorted.
        std::string earliest = "99999999";
        std::string latest;
        for (const core::IndexEntry& entry : book.ledger.QueryIndex.entries()) {
            // Each record's date is the eight characters from position 7 of its transaction line.
            const std::string date = runtime::mid(book.ledger.Transactions.Line(entry.RecordNumber), 7, 8);
            earliest = std::min(earliest, date);
            latest = std::max(latest, date);
        }
        selection.DateOn = core::FlagTrue;
        selection.FromDate = earliest;
        selection.ToDate = latest;
    }
    selection.TypeOn = core::FlagTrue;
    selection.Types = "PRIB";
    if (ChkAnalByMonth.Value() == 1) {
        request.Months = CountReportMonths(selection.FromDate.view(), selection.ToDate.view());
        // A Months value of 0 from CountReportMonths stops the run with the range message before
        // any writer is called.
        if (request.Months == 0) {
            book.messages.ShowErrorBox("The Maximum date range for a category report is 1 year (13 months)");
            return;
        }
    }
    request.Categories = CollectSelectedItems(ListAnalCodes, categories);
    request.HideZeros = ChkSupressAnalZeros.Value() == 1;
    // Over the current list these are the boxes' texts as they stand, not the list's earliest and
    // latest dates.
    request.ShownFrom = TextAnalFrom.Text();
    request.ShownTo = TextAnalTo.Text();
    if (parts_.Writers.WriteCategoryAnalysisReport)
        parts_.Writers.WriteCategoryAnalysisReport(request);
}

void ReportForm::RunMailMerge()
{
    if (ValidateMailMerge() < 1)
        return;
    core::Book& book = desk_.book();
    // If printer set-up does not succeed, nothing is printed.
    if (!core::SetUpPrinter(book.messages))
        return;
    // One DocumentRun serves every letter in the loop.
    DocumentRun run(desk_);
    for (int i = 0; i < ListMailCusts.ListCount(); ++i) {
        if (!ListMailCusts.Selected(i))
            continue;
        // Set before each Print, so that MailMergeCustomer() names the customer of the letter
        // being printed.
        mailMergeCustomer_ = runtime::left(ListMailCusts.List(i), 6);
        // A Print that fails stops the remaining marked customers.
        if (!run.Print("Mail Merge : Customer " + mailMergeCustomer_.str(), MailMergeJobTag))
            break;
    }
}

} // namespace reports
