/*
 * A single shared fixture fills a full book, marks one transaction in ten as EEC, and owns a
 * ReportDesk that writes into a temporary folder. Each benchmark drives one report writer, the
 * print-job window, or a chooser form over that fixture. Benchmarks registered with Arg 10 or Arg
 * 1 build their date range with Period, so each report is timed over ten years and over one.
 * Counters record the rows, accounts or customers covered, so that runs can be compared.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FullBook.h"
#include "ReportBenchHost.h"
#include "core/Book.h"
#include "core/TransactionRecord.h"
#include "platform/ScriptedServices.h"
#include "reports/AgedBalanceReport.h"
#include "reports/AgedBalances.h"
#include "reports/BankActivity.h"
#include "reports/BankActivityReport.h"
#include "reports/CancelForm.h"
#include "reports/CategoryAnalysis.h"
#include "reports/CategoryAnalysisReport.h"
#include "reports/CodeListPrint.h"
#include "reports/CustomerStatementReport.h"
#include "reports/CurrentListPrint.h"
#include "reports/EecListReport.h"
#include "reports/FilteredListReport.h"
#include "reports/IncomeExpenditure.h"
#include "reports/IncomeExpenditureReport.h"
#include "reports/NetOfVatListReport.h"
#include "reports/ReportDesk.h"
#include "reports/ReportForm.h"
#include "reports/ReportTitle.h"
#include "core/Balances.h"

namespace {

// A full book, one transaction in ten of it EEC-flagged, whose reports go to a folder of their own.
struct ReportBench {
    // The book is filled before any flags are set, so the records edited below already exist.
    ReportBench()
    {
        bench::FillFullBook(book);
        core::TransactionTable& table = book.ledger.Transactions;
        // Visits records 10, 20, 30 and so on; with an UpperBound of 25, only records 10 and 20
        // are changed.
        for (int record = 10; record <= table.UpperBound(); record += 10) {
            std::string line(table.Line(record));
            // The column's start counts from 1, so the string index is one less.
            line[core::RecordColumns::EEC.start - 1] = 'Y';
            // The edited copy is written back through Replace, because the table is changed only
            // through that call.
            table.Replace(record, std::move(line));
        }
        // Made before any report runs; the desk already holds this path from member
        // initialisation.
        std::filesystem::create_directories(folder);
    }
    // Removes the folder and every report written into it.
    ~ReportBench() { std::filesystem::remove_all(folder); }

    bench::BenchServices services;
    core::Book book{services};
    bench::BenchReportHost host;
    // Declared before desk because members are built in declaration order, so the path exists when
    // desk receives it; in the same way, services comes before book.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillbook-report-bench";
    reports::ReportDesk desk{book, host, folder};
};

ReportBench& SharedReportBench()
{
    // Built on the first call and then shared by every benchmark here, so the book is filled and
    // flagged only once, outside any timed loop; it is destroyed, and its folder removed, when the
    // program exits.
    static ReportBench shared;
    return shared;
}

void FilteredListReport(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::WriteFilteredListReport(bench.desk));
    // The row count comes from the query index after the runs.
    state.counters["rows"] = bench.book.ledger.QueryIndex.UpperBound();
}
BENCHMARK(FilteredListReport)->Unit(benchmark::kMillisecond);

void NetOfVatListReport(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::WriteNetOfVatListReport(bench.desk));
    state.counters["rows"] = bench.book.ledger.QueryIndex.UpperBound();
}
BENCHMARK(NetOfVatListReport)->Unit(benchmark::kMillisecond);

// The whole decade of the book.
void EecSalesList(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::WriteEecListReport(bench.desk, reports::EecSalesKind, "01/Jan/2015", "31/Dec/2024"));
}
BENCHMARK(EecSalesList)->Unit(benchmark::kMillisecond);

// The whole book printed through the print-job window, as the Print button runs it.
void PrintedCurrentList(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    // The same window is reused by every iteration.
    reports::CancelForm& window = bench.desk.PrintJobWindow();
    for (auto _ : state)
        window.ShowJob("Current Filtered List", reports::ScreenDumpTag);
    state.counters["rows"] = bench.book.ledger.QueryIndex.UpperBound();
}
BENCHMARK(PrintedCurrentList)->Unit(benchmark::kMillisecond);

// The full book's four bank accounts printed through the print-job window, as the code window's
// Print button runs it: each account's current balance is summed over the whole book.
void PrintedBankList(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    reports::CancelForm& window = bench.desk.PrintJobWindow();
    for (auto _ : state)
        window.ShowJob("Bank Account Report", reports::BankCodesTag);
    state.counters["accounts"] = bench.book.codes.ListBankAccounts.ListCount();
}
BENCHMARK(PrintedBankList)->Unit(benchmark::kMillisecond);

// The chooser of the full book: the bank's start balance at a late From date.
void ChooserStartBalance(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    // The chooser is built once, before the timed loop, over the shared desk.
    reports::ReportForm chooser(bench.desk, {});
    const core::AccountTotals totals = core::SumEveryAccount(bench.book);
    // Takes the first bank code among the totals and appends " Bank" to it; the book must have at
    // least one bank, because begin() of an empty set of totals cannot be dereferenced.
    chooser.ComboListBanks.AddItem(totals.Banks.begin()->first + " Bank");
    chooser.TextBankFrom.setText("31/Dec/2024");
    for (auto _ : state) {
        // Each iteration moves the selection away to -1 and then back to 0, so every setting of
        // index 0 follows a different index.
        chooser.ComboListBanks.setListIndex(-1);
        chooser.ComboListBanks.setListIndex(0);
    }
    // std::stod throws if the start-balance text does not begin with a number.
    state.counters["balance"] = benchmark::Counter(std::stod(chooser.TextStartBal.Text()));
}
BENCHMARK(ChooserStartBalance)->Unit(benchmark::kMillisecond);

// The mail-merge customers with outstanding invoices, over every customer of the full book.
void ChooserOutstandingInvoices(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    reports::ReportForm chooser(bench.desk, {});
    // One item per customer code, in the order the totals list them.
    for (const auto& [code, sums] : core::SumEveryAccount(bench.book).Customers)
        chooser.ListMailCusts.AddItem(code + " Customer");
    for (auto _ : state)
        chooser.CmdMailOutstand.setValue(true);
    state.counters["customers"] = chooser.ListMailCusts.ListCount();
    // Reports how many listed customers ended up selected after the runs.
    state.counters["selected"] = chooser.ListMailCusts.SelCount();
}
BENCHMARK(ChooserOutstandingInvoices)->Unit(benchmark::kMillisecond);

// Every customer and category of the full book, as a chooser with all of them selected asks for them.
std::vector<std::string> ListItems(const platform::ListModel& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i)
        items.push_back(list.List(i));
    return items;
}

// The period the benchmark's argument names: the book's ten years, or its last year.
core::FilterSetup Period(const benchmark::State& state)
{
    // Dates are written as year, month, day; Arg 10 gives 20150101 to 20241231, and any other
    // argument gives 20240101 to 20241231.
    core::FilterSetup period;
    period.DateOn = core::FlagTrue;
    period.FromDate = state.range(0) == 10 ? "20150101" : "20240101";
    period.ToDate = "20241231";
    return period;
}

void CategoryAnalysisReport(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    reports::CategoryAnalysisRequest request;
    request.Selection = Period(state);
    request.Selection.TypeOn = core::FlagTrue;
    request.Selection.Types = "PRIB";
    request.Categories = ListItems(bench.book.codes.ComboAnal);
    // A year is analysed month by month; ten years in one total.
    request.Months = state.range(0) == 10 ? 1 : 12;
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::WriteCategoryAnalysisReport(bench.desk, request));
}
BENCHMARK(CategoryAnalysisReport)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

void BankActivityReport(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    reports::BankActivityRequest request;
    request.Selection = Period(state);
    request.Selection.BankOn = core::FlagTrue;
    request.Selection.BankCode = "BANK1";
    // Asks the report to count unreconciled transactions as well, so that work is included in the
    // timing.
    request.CountUnreconciled = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::WriteBankActivityReport(bench.desk, request));
}
BENCHMARK(BankActivityReport)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

// Every customer's unpaid invoices as of the book's last day.
void AgedDebtorsReport(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    reports::AgedBalanceRequest request;
    request.Kind = reports::AgedDebtorsKind;
    request.Selection.DateOn = core::FlagTrue;
    // Only a To date is set, so invoices are selected from the start of the book.
    request.Selection.ToDate = "20241231";
    request.Selection.TypeOn = core::FlagTrue;
    request.Selection.Types = "I";
    request.Customers = ListItems(bench.book.codes.ComboCustomer);
    // The date comes from the fixture's scripted services, not from the system clock.
    request.AsOf = bench.services.now().dateOnly();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::WriteAgedBalanceReport(bench.desk, request));
    state.counters["customers"] = static_cast<double>(request.Customers.size());
}
BENCHMARK(AgedDebtorsReport)->Unit(benchmark::kMillisecond);

void CustomerStatementReport(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::WriteCustomerStatementReport(bench.desk, "CUS001", true));
}
BENCHMARK(CustomerStatementReport)->Unit(benchmark::kMillisecond);

void IncomeExpenditureReport(benchmark::State& state)
{
    ReportBench& bench = SharedReportBench();
    reports::IncomeExpenditureRequest request;
    request.Selection = Period(state);
    request.Selection.TypeOn = core::FlagTrue;
    request.Selection.Types = "PRIBYZ";
    // Every analysis category in the book is passed, as a chooser with all of them selected would
    // pass them.
    request.Categories = ListItems(bench.book.codes.ComboAnal);
    request.ExcludeVat = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(reports::WriteIncomeExpenditureReport(bench.desk, request));
}
BENCHMARK(IncomeExpenditureReport)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
