/*
 * Builds report title lines from a fixed title text per kind, the company name and a time stamp
 * kept on the ReportDesk. The stamp is taken only when the desk holds none, so every title built
 * while one report is produced shares the same stamp. DocumentTextKind and kinds without a title
 * leave out the company name and the stamp.
 */
#include "reports/ReportTitle.h"

#include "core/Messages.h"
#include "reports/ReportDesk.h"
#include "runtime/Date.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// Company names longer than this are cut to 20 characters in a title.
constexpr int CompanyNameInTitle = 20;

} // namespace

std::string_view ReportTitleText(ReportKind kind)
{
    switch (kind) {
    // Most texts are padded to a common width so their colons line up in a report.
    case CurrentFilteredListKind: return " Current Filtered List : ";
    case VatReportKind: return " VAT Report            :  ";
    case ReconciliationKind: return " Reconciliation Report : ";
    case StandingOrderKind: return " Standing Order Report : ";
    case BankAccountKind: return " Bank Account Report   : ";
    case CustomerKind: return " Customer Report       : ";
    case VatCodeKind: return " VAT Code Report       : ";
    case CategoryKind: return " Category Report       : ";
    case BankActivityKind: return " Bank Activity Report  : ";
    case DocumentTextKind: return "INVOICE ";
    case AgedDebtorsKind: return " Aged Debtors Report   : ";
    case AgedCreditorsKind: return " Aged Creditors Report : ";
    case IncomeExpenditureKind: return " Income & Expenditure  : ";
    case CategoryAnalysisKind: return " Category Analysis     : ";
    case SystemAuditKind: return " System Audit Report   : ";
    case CustomerStatementKind: return " Customer Statement    : ";
    case EecSalesKind: return " EEC Sales List        : ";
    case EecAcquisitionKind: return " EEC Acquisition List  : ";
    case NetOfVatListKind: return " Current Filtered List Net of VAT : ";
    default: return "";
    }
}

std::string ReportTimestampNow(platform::Services& services)
{
    const runtime::Date now = services.now();
    // Both parts format a single reading of the clock, so the date and the time always belong to
    // the same moment.
    return runtime::format(now, "dd/Mmm/yyyy") + " " + runtime::format(now, "hh:mm:ss");
}

std::string BuildReportTitle(ReportDesk& desk, ReportKind kind)
{
    // A stamp that is empty or all blanks counts as none, so a fresh stamp is taken.
    if (runtime::rtrim(desk.ReportTimestamp).empty())
        desk.ReportTimestamp = ReportTimestampNow(desk.services());
    const std::string_view title = ReportTitleText(kind);
    // An invoice keeps its bare "INVOICE " text, and an untitled kind stays empty instead of
    // gaining a company name and stamp.
    if (kind == DocumentTextKind || title.empty())
        return std::string(title);
    const std::string company = runtime::left(runtime::rtrim(desk.book().company.CompanyName.view()), CompanyNameInTitle);
    // For CustomerKind this gives the product title, " Customer Report       : ", the trimmed
    // company name, a blank and the stamp.
    return std::string(core::ProductTitle) + std::string(title) + company + " " + desk.ReportTimestamp;
}

} // namespace reports
