/*
 * Writes the system audit report: one row for every slot of the transaction table, deleted records
 * included, between a heading with rulers and a closing record count. WriteSystemAuditReport hands
 * WriteReport to RunTextReport, which supplies the ReportFile. All rows share one ShownDates and
 * one VatRates, so month names and VAT rates are looked up once and not per row. The rows are
 * gathered in one string, and FinishTextReport completes the report.
 */
#include "reports/SystemAuditReport.h"

#include <string>
#include <string_view>

#include "core/Book.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "core/Vat.h"
#include "reports/FinishTextReport.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/ReportTexts.h"
#include "reports/ReportTitle.h"
#include "reports/StoredTransaction.h"
#include "reports/TextReportRun.h"
#include "reports/VatRates.h"
#include "runtime/Text.h"

namespace reports {

namespace {

namespace column = core::RecordColumns;

// The memo cell's width, which also sets the width of its ruler.
constexpr int MemoWidth = 20;
// The characters of a row of short cells, line end included.
constexpr std::size_t AuditRowWidth = 128;

// A split transaction carries the sum of its splits' VAT; any other is worked again from its gross
// amount at its code's rate as the table has it now.
core::Money AuditedVat(std::string_view line, core::Money amount, VatRates& rates)
{
    const std::string_view code = core::RecordField(line, column::VAT);
    if (code == "SPL")
        return core::RecordMoneyColumn(line, column::VATAmount);
    // VatOfGross takes the VAT out of a VAT-inclusive amount.
    return core::VatOfGross(rates(code), amount);
}

// Builds one 15-cell row. A deleted record shows "** DEL" instead of its number and is still
// listed.
void AppendRecordRow(std::string& rows, std::string_view line, ShownDates& dates, VatRates& rates)
{
    const core::Money amount = core::RecordMoney(line);
    const std::string type = core::PaddedRecordField(line, column::Type);
    // Payments and bills put the amount in the Payment column; any other type puts it in the
    // Receipt column, with blanks in the other one.
    const bool payment = IsPaymentType(type);
    const std::string amountCell = core::FormatAmountGrouped(amount);
    constexpr std::string_view noAmount = "           ";
    // The blank cell must be as wide as a formatted amount, or the columns after it would shift.
    static_assert(noAmount.size() == core::AmountWidth);
    // Each flag prints "Y" or blanks of the same width, keeping the columns aligned.
    AppendRow(rows, {core::RecordFlag(line, column::Deleted) ? "** DEL" : core::PaddedRecordField(line, column::Number),
                     dates(line), core::PaddedRecordField(line, column::Reference), type,
                     core::PaddedRecordField(line, column::VAT), MemoCell(line, MemoWidth),
                     payment ? amountCell : noAmount, payment ? noAmount : amountCell,
                     core::RecordFlag(line, column::Reconciled) ? "  Y" : "   ",
                     core::RecordFlag(line, column::Paid) ? " Y " : "   ", core::PaddedRecordField(line, column::Bank),
                     core::PaddedRecordField(line, column::Customer), core::PaddedRecordField(line, column::Category),
                     core::FormatAmountPlainUncut(AuditedVat(line, amount, rates)),
                     core::RecordFlag(line, column::EEC) ? "EEC" : "   "});
}

bool WriteReport(ReportDesk& desk, ReportFile& file)
{
    core::Book& book = desk.book();
    // The kind is written into the head, because the viewer reads it back to choose its column
    // layout.
    file.WriteHead(SystemAuditKind);
    file.WriteLine();
    file.WriteMarker();
    // Fifteen headings in the same order as the fifteen cells of each row, with rulers of matching
    // widths below.
    file.WriteRow({"Sys ID", "Date     ", "Ref ", "Type ", "VAT ", "Memo            ", "Payment ", "Receipt ", " Rec",
                   "Pd? ", "Bank ", "Cust ", "Cat", "VAT Amount", "EEC?"});
    file.WriteRow({"______", "_________", "______", "___", "___", std::string(MemoWidth, '_'), AmountRuler, AmountRuler,
                   " ___", "___", "______", "______", "____", AmountRuler, "___"});
    file.WriteLine(" ");
    const core::TransactionTable& table = book.ledger.Transactions;
    ShownDates dates;
    VatRates rates(book.codes.ListVATCodes);
    // Every row gathered in one string and written at once: a full book has tens of thousands.
    std::string rows;
    // For example, 20,000 slots reserve 2,560,000 characters, so the string need not grow while
    // rows are added.
    rows.reserve(static_cast<std::size_t>(table.UpperBound()) * AuditRowWidth);
    // Slots run from 1 to UpperBound inclusive.
    for (int slot = 1; slot <= table.UpperBound(); ++slot)
        AppendRecordRow(rows, table.Line(slot), dates, rates);
    file.Write(rows);
    file.WriteLine();
    // The count is every slot, deleted records included, because every slot gets a row.
    file.WriteLine(RecordCountLine(table.UpperBound()));
    return FinishTextReport(desk, file, SystemAuditKind);
}

} // namespace

bool WriteSystemAuditReport(ReportDesk& desk)
{
    // The lambda's result, which is FinishTextReport's result, is what RunTextReport receives.
    return RunTextReport(desk, [&desk](ReportFile& file) { return WriteReport(desk, file); });
}

} // namespace reports
