/*
 * Writes the bank activity report. It computes the activity first, then writes the heading with
 * the account's name, the period as typed and the reconciliation rule, followed by the start
 * balance. Each payment or receipt gets a row; its ledger line is read again by record number for
 * the date, reference and memo cells. The closing totals and the end balance come last.
 */
#include "reports/BankActivityReport.h"

#include <string>
#include <string_view>

#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "reports/BankActivity.h"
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

// The memo column's width; its title and its ruler are both this wide.
constexpr int MemoWidth = 20;

// A row under the payment, receipt and balance columns; its memo cell is one blank short.
void WriteClosingRow(ReportFile& file, std::string_view payments, std::string_view receipts, std::string_view balance)
{
    // The blank cells stand under Date, Ref, Memo and Rec, so the three values line up under
    // Payment, Receipt and Balance.
    file.WriteRow({runtime::space(9), runtime::space(6), runtime::space(19), runtime::space(3), payments, receipts,
                   balance});
}

void WriteClosingRuler(ReportFile& file)
{
    WriteClosingRow(file, AmountRuler, AmountRuler, AmountRuler);
}

bool WriteReport(ReportDesk& desk, ReportFile& file, const BankActivityRequest& request)
{
    const core::Book& book = desk.book();
    const BankActivity activity = ComputeBankActivity(book, request);
    file.WriteHead(BankActivityKind);
    // The bank's name is looked up from the selected code, which the request holds in capitals.
    file.WriteLine(core::GetCodeName(book, request.Selection.BankCode.view(), core::CodeKind::Bank));
    file.WriteLine("From " + request.ShownFrom + " to " + request.ShownTo);
    file.WriteLine(request.CountUnreconciled ? "Totals Include UnReconciled Amounts"
                                             : "Totals Exclude UnReconciled Amounts");
    file.WriteLine();
    file.WriteLine(ReportStartMarker);
    file.WriteLine();
    file.WriteRow({"Starting", " Balance : ", core::FormatAmountGrouped(activity.StartBalance)});
    file.WriteLine();
    file.WriteLine();
    file.WriteRow({"Date     ", "Ref   ", "Memo                ", "Rec", "Payment    ", "Receipt    ", "Balance    "});
    file.WriteRow({"_________", "______", std::string(MemoWidth, '_'), "___", AmountRuler, AmountRuler, AmountRuler});
    file.WriteLine();

    // A callable kept across all the rows that gives each row's date cell.
    ShownDates dates;
    // A blank as wide as an amount fills the column a row does not use: a payment leaves Receipt
    // blank and a receipt leaves Payment blank.
    const std::string noAmount = runtime::space(core::AmountWidth);
    for (const BankActivityRow& row : activity.Rows) {
        // The line is read from the ledger by the record number the scan stored.
        const std::string_view line = book.ledger.Transactions.Line(row.RecordNumber);
        const std::string shown = core::FormatAmountGrouped(row.Amount);
        file.WriteRow({dates(line), core::PaddedRecordField(line, core::RecordColumns::Reference),
                       MemoCell(line, MemoWidth), row.Reconciled ? " Y " : "   ", row.Payment ? shown : noAmount,
                       row.Payment ? noAmount : shown, core::FormatAmountGrouped(row.Balance)});
    }
    WriteClosingRuler(file);
    // The totals are of counted rows only, so when unreconciled rows are excluded they can differ
    // from the sum of the listed amounts.
    WriteClosingRow(file, core::FormatAmountGrouped(activity.Payments), core::FormatAmountGrouped(activity.Receipts),
                    core::FormatAmountGrouped(activity.EndBalance));
    WriteClosingRuler(file);
    file.WriteLine();
    file.WriteRow({"Ending", " Balance : ", core::FormatAmountGrouped(activity.EndBalance)});
    return FinishTextReport(desk, file, BankActivityKind);
}

} // namespace

bool WriteBankActivityReport(ReportDesk& desk, const BankActivityRequest& request)
{
    // RunTextReport provides the file this writer fills, and its answer is returned as it stands.
    return RunTextReport(desk, [&](ReportFile& file) { return WriteReport(desk, file, request); });
}

} // namespace reports
