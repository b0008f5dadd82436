/*
 * Times reads from each transaction line of a shared full book: six fields and the signed amount
 * of every record, the display form of every date, and bank and customer balances taken either
 * with one call per code or with one walk over the book. Each timed loop runs over record numbers
 * 1 through UpperBound and feeds its running sum to DoNotOptimize, so the reads cannot be dropped.
 * Both balance benchmarks report an "accounts" counter, so their results line up.
 */
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "FullBook.h"
#include "core/Balances.h"
#include "core/Book.h"
#include "core/DateText.h"
#include "core/RecordField.h"

namespace {

// Every record's date, type, four codes and signed amount, as a report's pass over the book reads them.
void ReadFieldsOfEveryRecord(benchmark::State& state)
{
    // The shared book is fetched before the timed loop, so whatever building it costs is not
    // counted.
    const core::TransactionTable& table = bench::SharedFullBook().ledger.Transactions;
    namespace C = core::RecordColumns;
    for (auto _ : state) {
        std::size_t characters = 0;
        core::Money total;
        // Record numbers start at 1 and UpperBound itself is included.
        for (int recordNumber = 1; recordNumber <= table.UpperBound(); ++recordNumber) {
            const std::string_view line = table.Line(recordNumber);
            // Adding up the six fields' lengths gives every extraction a result that is used
            // afterwards.
            characters += core::RecordField(line, C::Date).size() + core::RecordField(line, C::Type).size()
                          + core::RecordField(line, C::Bank).size() + core::RecordField(line, C::Customer).size()
                          + core::RecordField(line, C::VAT).size() + core::RecordField(line, C::Category).size();
            total += core::GetSignedAmount(line);
        }
        // Without these calls the compiler could discard the sums and, with them, the loop being
        // timed.
        benchmark::DoNotOptimize(characters);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ReadFieldsOfEveryRecord)->Unit(benchmark::kMillisecond);

// Converts each record's date field with FormatYmdAsDisplayDate and adds up the lengths of the
// results.
void DisplayDateOfEveryRecord(benchmark::State& state)
{
    const core::TransactionTable& table = bench::SharedFullBook().ledger.Transactions;
    for (auto _ : state) {
        std::size_t characters = 0;
        for (int recordNumber = 1; recordNumber <= table.UpperBound(); ++recordNumber)
            characters += core::FormatYmdAsDisplayDate(core::RecordField(table.Line(recordNumber), core::RecordColumns::Date)).size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(DisplayDateOfEveryRecord)->Unit(benchmark::kMillisecond);

// The codes the book's transactions use in `column`, each once.
std::set<std::string> CodesIn(const core::TransactionTable& table, core::RecordColumn column)
{
    // The set keeps one copy of each code and keeps them sorted, so a code used by many records is
    // balanced only once.
    std::set<std::string> codes;
    for (int recordNumber = 1; recordNumber <= table.UpperBound(); ++recordNumber)
        codes.insert(std::string(core::RecordField(table.Line(recordNumber), column)));
    return codes;
}

// The balance of every bank account and every customer, one call each.
void BalancesOfEachBankAndCustomerInTurn(benchmark::State& state)
{
    core::Book& book = bench::SharedFullBook();
    // The codes are gathered before the timed loop, so the scan that collects them is not
    // measured.
    const auto banks = CodesIn(book.ledger.Transactions, core::RecordColumns::Bank);
    const auto customers = CodesIn(book.ledger.Transactions, core::RecordColumns::Customer);
    for (auto _ : state) {
        core::Money sum;
        for (const std::string& bank : banks) {
            core::Money cash;
            // The call's result and the amount it writes into cash are both added to the sum.
            sum += core::SumBankAccount(book, bank, cash) + cash;
        }
        for (const std::string& customer : customers) {
            core::Money invoices;
            sum += core::SumCustomerOutstanding(book, customer, invoices);
        }
        benchmark::DoNotOptimize(sum);
    }
    // The number of distinct bank codes plus distinct customer codes, the figure the single-walk
    // benchmark should also report.
    state.counters["accounts"] = static_cast<double>(banks.size() + customers.size());
}
BENCHMARK(BalancesOfEachBankAndCustomerInTurn)->Unit(benchmark::kMillisecond);

// The same from one walk, as a page listing every account reads them.
void BalancesOfEveryBankAndCustomer(benchmark::State& state)
{
    core::Book& book = bench::SharedFullBook();
    std::size_t accounts = 0;
    for (auto _ : state) {
        // One call returns both the bank and customer totals, and the counter reports the sizes
        // from the last iteration.
        const core::AccountTotals totals = core::SumEveryAccount(book);
        accounts = totals.Banks.size() + totals.Customers.size();
        benchmark::DoNotOptimize(accounts);
    }
    state.counters["accounts"] = static_cast<double>(accounts);
}
BENCHMARK(BalancesOfEveryBankAndCustomer)->Unit(benchmark::kMillisecond);

} // namespace
