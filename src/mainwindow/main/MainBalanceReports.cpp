/*
 * Connects six balance-report menu items to the report chooser and supplies writer callbacks for
 * the reports they choose. Each menu item opens the chooser with its own report kind.
 * addBalanceReportWriters fills entries of a ReportWriters set with lambdas that pass each request
 * straight on to the matching report writer, which writes to reportDesk.
 */
#include "mainwindow/main/Main.h"

#include <utility>

#include "reports/AgedBalanceReport.h"
#include "reports/BankActivityReport.h"
#include "reports/CategoryAnalysisReport.h"
#include "reports/CustomerStatementReport.h"
#include "reports/IncomeExpenditureReport.h"
#include "reports/ReportTitle.h"

namespace mainwindow {

void Main::wireBalanceReports()
{
    const std::pair<platform::Menu*, reports::ReportKind> items[] = {
        {&RepBankItem, reports::BankActivityKind},        {&RepDebtorsItem, reports::AgedDebtorsKind},
        {&RepCreditorsItem, reports::AgedCreditorsKind},  {&RepProfLossItem, reports::IncomeExpenditureKind},
        {&RepAnalItem, reports::CategoryAnalysisKind},    {&ItemRepCustState, reports::CustomerStatementKind},
    };
    // kind is copied by an init-capture because a structured binding cannot be captured by name
    // before C++20; the copy also outlives the loop's binding.
    for (const auto& [item, kind] : items)
        item->Click = [this, kind = kind] { ShowReportChooser(kind); };
}

void Main::addBalanceReportWriters(reports::ReportWriters& writers)
{
    // Each writer captures this, so it must not be called after this Main is destroyed.
    writers.WriteBankActivityReport = [this](const reports::BankActivityRequest& request) {
        reports::WriteBankActivityReport(reportDesk, request);
    };
    writers.WriteAgedBalanceReport = [this](const reports::AgedBalanceRequest& request) {
        reports::WriteAgedBalanceReport(reportDesk, request);
    };
    writers.WriteCustomerStatementReport = [this](const std::string& customer, bool showDaysOver) {
        reports::WriteCustomerStatementReport(reportDesk, customer, showDaysOver);
    };
    writers.WriteIncomeExpenditureReport = [this](const reports::IncomeExpenditureRequest& request) {
        reports::WriteIncomeExpenditureReport(reportDesk, request);
    };
    writers.WriteCategoryAnalysisReport = [this](const reports::CategoryAnalysisRequest& request) {
        reports::WriteCategoryAnalysisReport(reportDesk, request);
    };
}

} // namespace mainwindow
