/*
 * Prints the main window's query list. PrintCurrentFilteredList only requests a print job, and
 * only when the query holds any entries. PrintCurrentRecordList prints the filter's subtitle and
 * the column headings, then one row per query index entry. Each row shares one ListTotals and one
 * ShownDates with the rows before it. The closing block of rules, totals and record count is
 * printed through Finish after the last row.
 */
#include "reports/CurrentListPrint.h"

#include <string>

#include "core/Book.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "platform/Printer.h"
#include "reports/PrintJobRequest.h"
#include "reports/PrintedList.h"
#include "reports/ReportDesk.h"
#include "reports/ReportTexts.h"
#include "reports/ReportTitle.h"
#include "reports/StoredTransaction.h"

namespace reports {

namespace {

enum Column : int { DateColumn = 1, RefColumn, TypeColumn, VatColumn, MemoColumn, PaymentColumn, ReceiptColumn,
                    RecColumn, PaidColumn, BankColumn, CustColumn, CategColumn };

// Characters of memo shown per row.
constexpr int MemoWidth = 20;

// The payments and receipts printed so far.
struct ListTotals {
    core::Money payments;
    core::Money receipts;
};

// Prints one stored record across the columns, adding its amount to the payment or the receipt
// total.
void PrintTransaction(PrintedList& list, std::string_view line, ShownDates& dates, ListTotals& totals)
{
    namespace field = core::RecordColumns;
    list.PrintCell(DateColumn, dates(line));
    list.PrintCell(RefColumn, core::PaddedRecordField(line, field::Reference));
    const std::string type = core::PaddedRecordField(line, field::Type);
    list.PrintCell(TypeColumn, type);
    list.PrintCell(VatColumn, core::PaddedRecordField(line, field::VAT));
    list.PrintCell(MemoColumn, MemoCell(line, MemoWidth));
    // Amounts print as stored, without a sign: the column tells a payment from a receipt.
    const core::Money amount = StoredAmount(line, field::Amount);
    // The record's type decides both the column the amount lands in and the total it joins.
    const bool payment = IsPaymentType(type);
    (payment ? totals.payments : totals.receipts) += amount;
    list.PrintAmountCell(payment ? PaymentColumn : ReceiptColumn, core::FormatAmountGrouped(amount));
    // A flag that is not set leaves its cell empty rather than printing "N".
    if (core::RecordFlag(line, field::Reconciled))
        list.PrintCell(RecColumn, " Y");
    if (core::RecordFlag(line, field::Paid))
        list.PrintCell(PaidColumn, " Y");
    list.PrintCell(BankColumn, core::PaddedRecordField(line, field::Bank));
    list.PrintCell(CustColumn, core::PaddedRecordField(line, field::Customer));
    list.PrintCell(CategColumn, core::PaddedRecordField(line, field::Category));
}

// Rules under the payment and receipt columns, as long as the rulers under their headings.
void PrintAmountRules(PrintedList& list)
{
    for (const int column : {PaymentColumn, ReceiptColumn}) {
        // The rule's length is the column's width in normal characters, less one: a 1200-wide
        // column at 100 per character gives 11 underscores.
        const int characters = list.Column(column).Width / list.charWidths().Normal - 1;
        list.PrintCell(column, std::string(static_cast<std::size_t>(characters), '_'));
    }
    // The first EndLine ends the rule line; the second leaves a blank line after it.
    list.EndLine();
    list.EndLine();
}

void PrintTotals(PrintedList& list, core::ShownTotals shown, const ListTotals& totals)
{
    // A total the main window does not show is not printed either.
    if (shown.payments)
        list.PrintAmountCell(PaymentColumn, core::FormatAmountGrouped(totals.payments));
    if (shown.receipts)
        list.PrintAmountCell(ReceiptColumn, core::FormatAmountGrouped(totals.receipts));
    list.EndLine();
}

} // namespace

void PrintCurrentFilteredList(ReportDesk& desk)
{
    // The upper bound is the record count printed at the end, so an empty query requests no job.
    if (desk.book().ledger.QueryIndex.UpperBound() < 1)
        return;
    RequestPrintJob(desk, "Current Filtered List", ScreenDumpTag);
}

void PrintCurrentRecordList(ReportDesk& desk)
{
    core::Ledger& ledger = desk.book().ledger;
    PrintedList list(desk, CurrentFilteredListKind);
    // The subtitle starts at the left margin, like the rows below it.
    list.printer().setCurrentX(desk.Settings.LeftMargin);
    // The filter's name on the first page only; an empty line in its place when it has none.
    list.printer().print(FilterSubtitle(ledger.Filters.CurrentFilter), true);
    list.EndLine();
    list.EndLine();
    list.PrintColumnHeadings();

    ListTotals totals;
    ShownDates dates;
    for (const core::IndexEntry& entry : ledger.QueryIndex.entries()) {
        const std::string_view line = ledger.Transactions.Line(entry.RecordNumber);
        // When PrintRow returns false, the list stops here, and neither Finish nor the totals are
        // printed.
        if (!list.PrintRow([&] { PrintTransaction(list, line, dates, totals); }))
            return;
    }
    list.Finish([&] {
        PrintAmountRules(list);
        // The host's visible totals decide which of the two sums print.
        PrintTotals(list, desk.host().TotalsShown(), totals);
        PrintAmountRules(list);
        // The count is the query's size and is written under the date column.
        list.PrintCell(DateColumn, RecordCountLine(ledger.QueryIndex.UpperBound()));
        list.EndLine();
    });
}

} // namespace reports
