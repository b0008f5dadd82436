/*
 * Writes the main window's current filtered list as a text report, through RunTextReport.
 * WriteReport writes the heading, the filter's subtitle and the column headings, then one row per
 * query index entry. Each row puts its amount under either the payment or the receipt column. The
 * totals come from the ledger's stored query totals, not from the rows, and each shows only where
 * the window shows it. The record count ends the report.
 */
#include "reports/FilteredListReport.h"

#include <string>

#include "core/Book.h"
#include "core/MoneyFormat.h"
#include "reports/FinishTextReport.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/ReportTexts.h"
#include "reports/ReportTitle.h"
#include "reports/StoredTransaction.h"
#include "reports/TextReportRun.h"
#include "runtime/Text.h"

namespace reports {

namespace {

constexpr int MemoWidth = 20;
// Blank filler as wide as an amount, for whichever of the two amount columns a row leaves empty.
const std::string NoAmount = runtime::space(core::AmountWidth);

void WriteTransactionRow(ReportFile& file, std::string_view line, ShownDates& dates)
{
    namespace column = core::RecordColumns;
    const std::string type = core::PaddedRecordField(line, column::Type);
    // An amount too wide for its cell widens it rather than losing digits.
    const std::string amount = core::FormatAmountGrouped(StoredAmount(line, column::Amount));
    // A payment fills the payment cell and blanks the receipt cell; any other type does the
    // reverse.
    const bool payment = IsPaymentType(type);
    file.WriteRow({dates(line), core::PaddedRecordField(line, column::Reference), type,
                   core::PaddedRecordField(line, column::VAT), MemoCell(line, MemoWidth), payment ? amount : NoAmount,
                   payment ? NoAmount : amount, core::RecordFlag(line, column::Reconciled) ? "  Y" : "   ",
                   core::RecordFlag(line, column::Paid) ? " Y " : "   ", core::PaddedRecordField(line, column::Bank),
                   core::PaddedRecordField(line, column::Customer), core::PaddedRecordField(line, column::Category)});
}

// The five empty cells under the date, reference, type, VAT and memo columns.
void WriteTotalsRuler(ReportFile& file)
{
    file.WriteRow({runtime::space(9), runtime::space(6), runtime::space(3), runtime::space(3),
                   runtime::space(MemoWidth), AmountRuler, AmountRuler});
}

// The list's totals as the main window shows them under the grid (core::FormatQueryTotal without
// its closing blank), each only where the window shows it.
void WriteTotalsRow(ReportFile& file, const core::QueryTotals& totals, core::ShownTotals shown)
{
    // A hidden payments total still takes 12 blanks, so a receipts total written after it stays
    // under its column.
    const std::string payments = shown.payments ? core::FormatAmountGrouped(totals.Payments()) : runtime::space(12);
    file.Write(JoinCells({runtime::space(9), runtime::space(6), runtime::space(3), runtime::space(3),
                          runtime::space(MemoWidth), payments}));
    if (shown.receipts)
        file.Write("\t" + core::FormatAmountGrouped(totals.Receipts()));
    file.WriteLine();
}

bool WriteReport(ReportDesk& desk, ReportFile& file)
{
    core::Book& book = desk.book();
    const core::TransactionIndex& query = book.ledger.QueryIndex;
    file.WriteHead(CurrentFilteredListKind);
    file.WriteLine(FilterSubtitle(book.ledger.Filters.CurrentFilter));
    file.WriteMarker();
    file.WriteRow({"Date     ", "Ref ", "Type ", "VAT ", "Memo            ", "Payment ", "Receipt ", " Rec", "Pd? ",
                   "Bank ", "Cust ", "Cat"});
    file.WriteRow({"_________", "______", "___", "___", std::string(MemoWidth, '_'), AmountRuler, AmountRuler, " ___",
                   "___", "______", "______", "____"});
    // Writes a line holding a single blank between the headings and the first row.
    file.WriteLine(" ");
    ShownDates dates;
    for (const core::IndexEntry& entry : query.entries())
        WriteTransactionRow(file, book.ledger.Transactions.Line(entry.RecordNumber), dates);
    WriteTotalsRuler(file);
    // The totals are taken from book.ledger.Totals, as the main window holds them, rather than
    // summed here.
    WriteTotalsRow(file, book.ledger.Totals, desk.host().TotalsShown());
    WriteTotalsRuler(file);
    file.WriteLine();
    // The count is the query's size; every entry is written, so it matches the rows.
    file.WriteLine(RecordCountLine(query.UpperBound()));
    return FinishTextReport(desk, file, CurrentFilteredListKind);
}

} // namespace

bool WriteFilteredListReport(ReportDesk& desk)
{
    return RunTextReport(desk, [&desk](ReportFile& file) { return WriteReport(desk, file); });
}

} // namespace reports
