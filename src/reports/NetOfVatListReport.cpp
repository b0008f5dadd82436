/*
 * Writes the net-of-VAT list: each transaction in the query index's order, split into a Payments
 * and a Receipts section, each row showing the amount, its VAT and the net left. One pass over the
 * indexed lines sends each line to its section through Take. Take works out the line's VAT, adds
 * to the section's sums and appends the line's row to that section's text. Both texts are held
 * until the pass ends, then written Payments first, each followed by its ruler and totals.
 */
#include "reports/NetOfVatListReport.h"

#include <string>
#include <string_view>

#include "core/Book.h"
#include "core/IndexedLines.h"
#include "core/MoneyFormat.h"
#include "core/Vat.h"
#include "reports/FinishTextReport.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/ReportTexts.h"
#include "reports/ReportTitle.h"
#include "reports/RowCells.h"
#include "reports/StoredTransaction.h"
#include "reports/TextReportRun.h"
#include "reports/VatRates.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// Each transaction row is held to this width: the memo keeps what room is left.
constexpr std::size_t RowWidth = 113;

enum class Section { Payments, Receipts };

struct SectionSums {
    core::Money Total;
    core::Money Vat;
};

// The VAT of one transaction, and what it adds to its section's VAT total.
struct TransactionVat {
    // Vat keeps the sign shown in the row. ToSection is what the section's VAT sum takes, which is
    // the size alone for a split.
    core::Money Vat;
    core::Money ToSection;
};

// A section's rows as written and the sums under them.
struct SectionText {
    // Rows are built in memory so that each section is written whole after the pass, even though
    // payments and receipts come interleaved.
    std::string Rows;
    SectionSums Sums;
};

class NetOfVatWriter {
public:
    NetOfVatWriter(ReportDesk& desk, ReportFile& file)
        : desk_(desk), book_(desk.book()), file_(file), rates_(book_.codes.ListVATCodes)
    {
    }

    // Both sections, each keeping the grid's order, gathered in one pass over its transactions: a
    // full book's lines are fetched from memory once.
    void WriteSections()
    {
        const core::Ledger& ledger = book_.ledger;
        core::TakeIndexedLines(ledger.Transactions, ledger.QueryIndex.entries(), [this](std::string_view line) {
            const bool payment = IsPaymentType(core::RecordField(line, core::RecordColumns::Type));
            Take(line, payment ? Section::Payments : Section::Receipts);
            return true;
        });
        file_.WriteLine("Payments");
        file_.WriteLine(" ");
        WriteSection(payments_);
        file_.WriteLine(" ");
        file_.WriteLine("Receipts");
        WriteSection(receipts_);
    }

private:
    void Take(std::string_view line, Section section)
    {
        SectionText& text = section == Section::Payments ? payments_ : receipts_;
        const core::Money amount = StoredAmount(line, core::RecordColumns::Amount);
        const TransactionVat vat = VatOf(line, amount);
        text.Sums.Vat += vat.ToSection;
        text.Sums.Total += amount;
        AppendTransactionRow(text.Rows, line, amount, vat.Vat);
    }

    TransactionVat VatOf(std::string_view line, core::Money amount)
    {
        namespace column = core::RecordColumns;
        const std::string code = core::PaddedRecordField(line, column::VAT);
        if (code == "SPL") {
            // A split transaction carries the sum of its splits' VAT.
            const core::Money vat = StoredAmount(line, column::VATAmount);
            return {vat, core::Abs(vat)};
        }
        // A blank code carries no VAT: both fields stay zero, and the row's net equals the size of
        // its amount.
        if (runtime::trim(code).empty())
            return {};
        const double rate = rates_(code);
        // An EEC amount is net, its VAT charged on top.
        const core::Money vat = core::RecordFlag(line, column::EEC) ? core::VatOfNet(rate, amount)
                                                                     : core::VatOfGross(rate, amount);
        return {vat, vat};
    }

    // Each cell written straight into the section's text.
    void AppendTransactionRow(std::string& text, std::string_view line, core::Money amount, core::Money vat)
    {
        namespace column = core::RecordColumns;
        RowCells row(text);
        row.Next() += dates_(line);
        for (const core::RecordColumn shown : {column::Reference, column::VAT, column::Bank, column::Customer,
                                               column::Category})
            core::AppendPaddedRecordField(row.Next(), line, shown);
        core::AppendAmountGrouped(row.Next(), amount);
        core::AppendAmountGrouped(row.Next(), core::Abs(vat));
        // Net is worked on sizes: an amount of -120.00 with VAT of -20.00 shows as 120.00, 20.00
        // and 100.00.
        core::AppendAmountGrouped(row.Next(), core::Abs(amount) - core::Abs(vat));
        row.Next() += ' ';
        // Amounts too wide for their 11 characters are written whole: the memo gives way.
        if (row.Width() < RowWidth)
            AppendMemoCell(text, line, static_cast<int>(RowWidth - row.Width()));
        row.HoldTo(RowWidth);
        row.End();
    }

    void WriteSection(const SectionText& text)
    {
        file_.Write(text.Rows);
        WriteSectionTotals(text.Sums);
    }

    void WriteSectionTotals(const SectionSums& sums)
    {
        // The ruler row always follows a section; its blank cells match the widths of the leading
        // headings ("Date     ", "Ref   ", "VAT", "A/C").
        file_.WriteRow({runtime::space(9), runtime::space(6), runtime::space(3), runtime::space(3), "", "",
                        AmountRuler, AmountRuler, AmountRuler});
        const core::ShownTotals shown = desk_.host().TotalsShown();
        // With neither payments nor receipts totals shown, the section ends at its ruler.
        if (!shown.payments && !shown.receipts)
            return;
        // Totals show as sizes, and net is total - VAT on those sizes: a payments total of -360.00
        // with VAT of 60.00 shows 360.00, 60.00 and 300.00.
        const core::Money total = core::Abs(sums.Total);
        const core::Money vat = core::Abs(sums.Vat);
        file_.WriteRow({runtime::space(9), runtime::space(6), runtime::space(3), runtime::space(3), "",
                        runtime::space(6), core::FormatAmountGrouped(total), core::FormatAmountGrouped(vat),
                        core::FormatAmountGrouped(total - vat)});
    }

    ReportDesk& desk_;
    core::Book& book_;
    ReportFile& file_;
    ShownDates dates_;
    VatRates rates_;
    SectionText payments_;
    SectionText receipts_;
};

bool WriteReport(ReportDesk& desk, ReportFile& file)
{
    core::Book& book = desk.book();
    file.WriteHead(NetOfVatListKind);
    file.WriteLine(FilterSubtitle(book.ledger.Filters.CurrentFilter));
    file.WriteMarker();
    file.WriteRow({"Date     ", "Ref   ", "VAT", "A/C", "CUST  ", "Cat  ", "Total      ", "Vat amount ", "Net Amount ",
                   " Memo"});
    file.WriteRow({"________ ", "______", "___", "___", "______", "_____", AmountRuler, AmountRuler, AmountRuler,
                   " ____"});
    NetOfVatWriter(desk, file).WriteSections();
    file.WriteLine();
    // The count line comes from the query index's upper bound, not from the number of rows
    // written.
    file.WriteLine(RecordCountLine(book.ledger.QueryIndex.UpperBound()));
    return FinishTextReport(desk, file, NetOfVatListKind);
}

} // namespace

bool WriteNetOfVatListReport(ReportDesk& desk)
{
    return RunTextReport(desk, [&desk](ReportFile& file) { return WriteReport(desk, file); });
}

} // namespace reports
