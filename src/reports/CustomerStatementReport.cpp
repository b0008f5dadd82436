/*
 * Writes one customer's statement as a text report. RunTextReport supplies the file, and
 * WriteReport fills it. WriteReport writes the heading, the company's details and the customer's
 * name and address. It then walks the date index, so rows come oldest first, and lists the
 * matching invoices. Each amount is also added to one of four age bands. The band lines, the total
 * outstanding and FinishTextReport close the report.
 */
#include "reports/CustomerStatementReport.h"

#include <string>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "reports/FinishTextReport.h"
#include "reports/ItemAge.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/ReportTexts.h"
#include "reports/ReportTitle.h"
#include "reports/StoredTransaction.h"
#include "reports/TextReportRun.h"
#include "runtime/Date.h"
#include "runtime/Text.h"

namespace reports {

namespace {

constexpr int MemoWidth = 20;
// Each label is 20 characters, right-aligned, so the labels sit in the memo column: 9 blanks plus
// "0 - 30 Days" makes 20.
constexpr const char* BandLabels[AgeBandCount] = {"         0 - 30 Days", "        30 - 60 Days",
                                                  "        60 - 90 Days", "        Over 90 Days"};

void WriteClosingRuler(ReportFile& file)
{
    // Blank cells under the date, reference and memo columns, with the ruler under the amount.
    file.WriteRow({runtime::space(9), runtime::space(6), runtime::space(MemoWidth), AmountRuler});
}

// An age as the days column shows it: a blank before a positive or zero number, "-" before a negative one.
std::string DaysText(int days)
{
    // For example, 45 gives " 45" and -3 gives "-3", so the digits line up whether or not a sign
    // is present.
    return (days < 0 ? "" : " ") + std::to_string(days);
}

bool WriteReport(ReportDesk& desk, ReportFile& file, std::string_view customer, bool showDays)
{
    core::Book& book = desk.book();
    // The code is cut or padded to exactly 6 characters, so "AB" becomes "AB" plus four blanks,
    // the form RecordCodeIs is given.
    const std::string code = runtime::padRight(runtime::left(customer, 6), 6);
    // The time of day is dropped, so ages are counted from the date alone.
    const runtime::Date today = desk.services().now().dateOnly();
    WriteAsOfHead(file, CustomerStatementKind, today);
    file.WriteLine();
    file.WriteLine(runtime::rtrim(book.company.CompanyName.view()));
    file.WriteLine(runtime::rtrim(book.company.CompanyAddress));
    file.WriteLine();
    file.WriteLine(runtime::rtrim(book.company.CompanyPhone));
    file.WriteLine();
    file.WriteLine();
    const std::string name = core::GetCodeName(book, code, core::CodeKind::Customer);
    file.WriteLine(name);
    file.WriteLine(core::GetCustomerAddress(book, code));
    for (int i = 0; i < 3; ++i)
        file.WriteLine();
    file.WriteRow({"Customer   ", runtime::space(6), name});
    file.WriteLine();
    // Without showDays, the days heading, its ruler and each row's days cell are left empty.
    file.WriteRow({"Date     ", "Ref   ", "Memo                ", "Amount     ", showDays ? "Days Over" : ""});
    file.WriteRow({"_________", "______", std::string(MemoWidth, '_'), AmountRuler, showDays ? "_________" : ""});

    core::Money bands[AgeBandCount];
    ShownDates dates;
    const core::Ledger& ledger = book.ledger;
    for (const core::IndexEntry& entry : ledger.DateIndex.entries()) {
        const std::string_view line = ledger.Transactions.Line(entry.RecordNumber);
        if (!core::RecordCodeIs(line, core::RecordColumns::Customer, code)
            || core::RecordFlag(line, core::RecordColumns::Paid)
            || core::RecordField(line, core::RecordColumns::Type) != "INV")
            continue;
        // The signed amount is used here, and the same value is printed and added to its band.
        const core::Money amount = core::GetSignedAmount(line);
        const int days = AgeInDays(core::RecordField(line, core::RecordColumns::Date), today);
        // AgeBand counts from 1, while the array counts from 0.
        bands[AgeBand(days) - 1] += amount;
        file.WriteRow({dates(line), core::PaddedRecordField(line, core::RecordColumns::Reference),
                       MemoCell(line, MemoWidth), core::FormatAmountGrouped(amount), showDays ? DaysText(days) : ""});
    }
    WriteClosingRuler(file);
    file.WriteLine();
    file.WriteLine();
    core::Money outstanding;
    for (int band = 0; band < AgeBandCount; ++band) {
        file.WriteRow({runtime::space(9), runtime::space(6), BandLabels[band], core::FormatAmountGrouped(bands[band])});
        // The total outstanding is the sum of the four bands, which is also the sum of the listed
        // amounts.
        outstanding += bands[band];
    }
    file.WriteLine();
    file.WriteLine();
    WriteClosingRuler(file);
    file.WriteRow(
        {runtime::space(9), runtime::space(6), "TOTAL OUTSTANDING : ", core::FormatAmountGrouped(outstanding)});
    WriteClosingRuler(file);
    file.WriteLine();
    return FinishTextReport(desk, file, CustomerStatementKind);
}

} // namespace

bool WriteCustomerStatementReport(ReportDesk& desk, std::string_view customer, bool showDaysOver)
{
    // The customer code and the flag are captured by reference and are read only while
    // RunTextReport runs.
    return RunTextReport(desk, [&](ReportFile& file) { return WriteReport(desk, file, customer, showDaysOver); });
}

} // namespace reports
