#include <benchmark/benchmark.h>

#include "FullBook.h"
#include "ReportBenchHost.h"
#include "core/Book.h"
#include "core/RecordField.h"
#include "core/TransactionRecord.h"
#include "mainwindow/dialogs/Calendar.h"
#include "mainwindow/codes/MaintainCodes.h"
#include "platform/ScriptedServices.h"
#include "runtime/Text.h"

namespace {

// The code window on the bank page of a full book, with the line of one account shown: by default
// the busiest.
struct CodeWindowOverFullBook {
    explicit CodeWindowOverFullBook(int accountLine = 0)
    {
        mainForm.endDesign();
        bench::FillFullBook(book);
        codes.FrameAccount.setVisible(true);
        codes.Show();
        codes.ListBankAccounts.userSelect(accountLine);
        codes.ListBankAccounts.userDblClick();
    }

    platform::ScriptedServices services;
    core::Book book{services};
    platform::Form mainForm{services, "Main"};
    mainwindow::Calendar calendar{book, mainForm};
    bench::BenchReportHost reportHost;
    reports::ReportDesk desk{book, reportHost};
    mainwindow::MaintainCodes codes{book, desk, calendar};
};

// Double-clicking an account: both balances summed over the whole book.
void BankAccountBalances(benchmark::State& state)
{
    CodeWindowOverFullBook window;
    for (auto _ : state) {
        window.codes.ListBankAccounts.userDblClick();
        benchmark::DoNotOptimize(window.codes.LblNomBal.Caption());
    }
    state.counters["transactions"] = window.book.ledger.Transactions.UpperBound();
}
BENCHMARK(BankAccountBalances)->Unit(benchmark::kMillisecond);

// Showing the window again: the bank list's balances worked out from the whole book.
void ShowingTheBankList(benchmark::State& state)
{
    CodeWindowOverFullBook window;
    for (auto _ : state) {
        window.codes.Hide();
        window.codes.Show();
        benchmark::DoNotOptimize(window.codes.ListBankAccounts.List(0));
    }
    state.counters["transactions"] = window.book.ledger.Transactions.UpperBound();
}
BENCHMARK(ShowingTheBankList)->Unit(benchmark::kMillisecond);

// Update after an account's code was changed, answering Yes: every transaction looked at, the
// account's re-keyed. The busiest account cannot be the one: the generated book overdraws it by
// more than an account line's balance column holds, so its Update is rightly refused. The second
// account (BANK2, a tenth of the transactions) keeps within it.
void ChangedCodeCarriedThroughTheBook(benchmark::State& state)
{
    constexpr int SecondAccountLine = 1;
    CodeWindowOverFullBook window(SecondAccountLine);
    bool renamed = false;
    for (auto _ : state) {
        window.codes.TextBankCode.userSetText(renamed ? "BANK2" : "BANKX");
        window.services.answerMessageBox(platform::Answer::Yes);
        window.codes.CmdSaveBank.userClick();
        renamed = !renamed;
    }
    if (!window.services.allScriptsUsed())
        state.SkipWithError("the change of code was not offered to the transactions");
    const std::string code = runtime::rtrim(window.codes.TextBankCode.Text());
    const core::TransactionTable& table = window.book.ledger.Transactions;
    int carrying = 0;
    for (int i = 1; i <= table.UpperBound(); ++i)
        carrying += runtime::rtrim(core::RecordField(table.Line(i), core::RecordColumns::Bank)) == code ? 1 : 0;
    if (carrying == 0)
        state.SkipWithError("no transaction carries the account's code");
    state.counters["transactions"] = table.UpperBound();
    state.counters["re-keyed"] = carrying;
}
BENCHMARK(ChangedCodeCarriedThroughTheBook)->Unit(benchmark::kMillisecond);

} // namespace
