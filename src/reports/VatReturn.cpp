/*
 * Computes a VAT return for a period in one pass over the date index. Each VAT-coded transaction
 * dated in the period is added to one side by VatReturnScan::Take, provided its type letter is
 * among the request's input or output letters. Finish then derives the nine boxes from the side
 * totals and the EEC sums. ComputeVatReturn owns the walk and when it stops; the scan owns the
 * arithmetic and, in detail mode only, the lists of rows and splits. Finish moves the return out,
 * so it is called once per scan.
 */
#include "reports/VatReturn.h"

#include <string_view>
#include <utility>

#include "core/Book.h"
#include "core/RecordField.h"
#include "core/SplitEntry.h"
#include "core/Vat.h"
#include "reports/VatRates.h"

namespace reports {

namespace {

namespace column = core::RecordColumns;

// Each split entry takes 51 characters, stored one after another after the record's fixed part.
constexpr std::size_t SplitEntryWidth = 51;

// The return gathered in one pass over the period: each line is read once. The rows, and a split
// transaction's entries, are gathered only when the report lists them.
class VatReturnScan {
public:
    // Splits are gathered only when both detail mode and ShowSplits are asked for.
    VatReturnScan(const core::Book& book, const VatReturnRequest& request)
        : rates_(book.codes.ListVATCodes), listRows_(request.Mode == VatReportMode::Detail),
          listSplits_(listRows_ && request.ShowSplits)
    {
    }

    enum class Side { Inputs, Outputs };

    // An ordinary amount is gross, VAT included; an EEC amount is net, its VAT charged on top.
    void Take(int recordNumber, std::string_view line, Side side)
    {
        // The absolute value is taken, so the stored sign does not matter; the side chosen by type
        // letter decides whether it counts as input or output.
        const core::Money amount = core::Abs(core::RecordMoney(line));
        const bool eec = core::RecordFlag(line, column::EEC);
        const std::string_view code = core::RecordField(line, column::VAT);
        core::Money vat;
        // A split line uses its stored VAT total; an EEC line gets VAT on top of its net amount;
        // any other line has its VAT taken out of the gross. For example, 120.00 gross at a 20%
        // rate gives 20.00 VAT and 100.00 net, while an EEC 100.00 gives 20.00 VAT and stays
        // 100.00 net.
        if (code == "SPL")
            vat = core::RecordMoneyColumn(line, column::VATAmount);
        else if (eec)
            vat = core::VatOfNet(rates_(code), amount);
        else
            vat = core::VatOfGross(rates_(code), amount);
        const core::Money net = eec ? amount : amount - vat;
        // EEC lines enter neither side's totals nor its rows. EEC acquisitions add both their VAT
        // and their net; EEC supplies add only their net.
        if (eec) {
            if (side == Side::Inputs) {
                acquisitionsVat_ += vat;
                acquisitionsNet_ += net;
            } else {
                suppliesNet_ += net;
            }
            return;
        }
        VatReturnSide& totals = side == Side::Inputs ? return_.Inputs : return_.Outputs;
        totals.Amount += amount;
        totals.Net += net;
        totals.Vat += vat;
        // In summary mode only the totals are kept, and no rows are listed.
        if (!listRows_)
            return;
        VatReturnRow& row = totals.Rows.emplace_back();
        row.RecordNumber = recordNumber;
        row.Amount = amount;
        row.Net = net;
        row.Vat = vat;
        // Split entries are read only for a split line, and only when they will be listed.
        if (listSplits_ && code == "SPL")
            row.Splits = SplitRows(line);
    }

    VatReturn Finish()
    {
        VatBoxes& boxes = return_.Boxes;
        // Box 4 includes the acquisitions VAT, so that VAT is both due and reclaimed. With outputs
        // VAT 300, acquisitions 50 and inputs 120, boxes 1 to 5 are 300, 50, 350, 170 and 180.
        boxes.VatDueOnOutputs = core::Abs(return_.Outputs.Vat);
        boxes.VatDueOnAcquisitions = core::Abs(acquisitionsVat_);
        boxes.TotalVatDue = boxes.VatDueOnOutputs + boxes.VatDueOnAcquisitions;
        boxes.VatReclaimed = return_.Inputs.Vat + boxes.VatDueOnAcquisitions;
        boxes.NetVat = boxes.TotalVatDue - boxes.VatReclaimed;
        boxes.EecSupplies = core::Abs(suppliesNet_);
        boxes.EecAcquisitions = core::Abs(acquisitionsNet_);
        // Box 6 adds the EEC supplies to the outputs' net, and box 7 adds the EEC acquisitions to
        // the inputs' net.
        boxes.OutputsNet = core::Abs(return_.Outputs.Net) + boxes.EecSupplies;
        boxes.InputsNet = return_.Inputs.Net + boxes.EecAcquisitions;
        // The return is moved out, which leaves the scan's copy empty.
        return std::move(return_);
    }

private:
    // Each entry worked out from its own code's rate: the splits window stores the sum of these
    // entries' VAT as the transaction's. An entry is read once, its rate taken from the return's
    // rates rather than the code table searched for each of its figures.
    std::vector<VatSplitRow> SplitRows(std::string_view line)
    {
        std::vector<VatSplitRow> rows;
        // The number of entries is read from the record's split count field.
        const int count = static_cast<int>(core::RecordNumber(line, column::SplitCount));
        for (int j = 0; j < count; ++j) {
            const std::size_t start = core::RecordFixedLength + SplitEntryWidth * static_cast<std::size_t>(j);
            // The loop stops at the line's end when the line holds fewer entries than its count
            // says.
            if (start >= line.size())
                break;
            const std::string_view entry = line.substr(start, SplitEntryWidth);
            VatSplitRow& row = rows.emplace_back();
            // An empty entry becomes a placeholder row marked as not whole.
            if (core::SplitEntryCount(entry) == 0) {
                row.Whole = false;
                continue;
            }
            core::SplitEntry split = core::ReadSplitEntry(entry, 0);
            row.Memo = std::move(split.Memo);
            row.VatCode = std::move(split.VatCode);
            row.Amount = split.Amount;
            // Each entry's VAT is worked from its own code's rate, taken from the rates loaded
            // once for the scan.
            row.Vat = core::VatOfGross(rates_(row.VatCode), split.Amount);
        }
        return rows;
    }

    VatRates rates_;
    const bool listRows_;
    const bool listSplits_;
    VatReturn return_;
    core::Money acquisitionsVat_;
    core::Money acquisitionsNet_;
    core::Money suppliesNet_;
};

} // namespace

VatReturn ComputeVatReturn(const core::Book& book, const VatReturnRequest& request)
{
    VatReturnScan scan(book, request);
    const core::TransactionIndex& index = book.ledger.DateIndex;
    const std::string_view from = request.Period.FromDate.view();
    const std::string_view to = request.Period.ToDate.view();
    const std::string_view inputs = request.InputTypes();
    const std::string_view outputs = request.OutputTypes();
    // A result below 1 means no entry falls on or after the from date, so the return comes back
    // with every total at its starting value.
    const int first = index.FindIndexLowerBound(from);
    if (first < 1)
        return scan.Finish();
    // The index is 1-based, so the entries are walked from the first one found through to the end.
    for (const core::IndexEntry& entry : index.entries().subspan(static_cast<std::size_t>(first - 1))) {
        const std::string_view line = book.ledger.Transactions.Line(entry.RecordNumber);
        // Lines with a blank VAT code are skipped before their date is compared, so they never end
        // the walk.
        if (core::RecordField(line, column::VAT).find_first_not_of(' ') == std::string_view::npos)
            continue;
        const std::string_view date = core::RecordField(line, column::Date);
        // The walk relies on the index's date order: the first coded line past the to date ends
        // it.
        if (date > to)
            break;
        // The type letter depends on both the stored type and the paid flag; a line whose letter
        // is empty is skipped.
        const std::string_view letter =
            core::FilterTypeLetter(core::RecordField(line, column::Type), core::RecordFlag(line, column::Paid));
        if (date < from || letter.empty())
            continue;
        // Input letters are checked first, so a letter listed on both sides counts only as an
        // input.
        if (inputs.find(letter) != std::string_view::npos)
            scan.Take(entry.RecordNumber, line, VatReturnScan::Side::Inputs);
        else if (outputs.find(letter) != std::string_view::npos)
            scan.Take(entry.RecordNumber, line, VatReturnScan::Side::Outputs);
    }
    return scan.Finish();
}

} // namespace reports
