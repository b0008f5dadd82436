#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/FilterSetup.h"
#include "core/Money.h"

namespace core {
class Book;
}

namespace reports {

// What the VAT report lists: the boxes only, or every transaction and each side's totals too.
enum class VatReportMode { Summary = 1, Detail = 2 };

// A VAT return and its report as the chooser asks for them.
struct VatReturnRequest {
    // The period: DateOn, FromDate and ToDate ("yyyymmdd").
    core::FilterSetup Period;
    // Cash accounting takes only payments and receipts.
    bool CashScheme = false;
    VatReportMode Mode = VatReportMode::Summary;
    // The detail lists each split transaction's entries under it.
    bool ShowSplits = false;
    // The period's ends as the user typed them, for the report's heading.
    std::string ShownFrom;
    std::string ShownTo;

    // The type letters each side takes (core::FilterTypeLetter): purchases and sales.
    std::string_view InputTypes() const { return CashScheme ? "P" : "PBZ"; }
    std::string_view OutputTypes() const { return CashScheme ? "R" : "RIY"; }
};

// One entry of a split transaction, its VAT worked out from its own code's rate.
struct VatSplitRow {
    // False when too little of the stored entry is left to count as one: its cells show empty.
    bool Whole = true;
    std::string Memo;
    std::string VatCode;
    core::Money Amount; // gross
    core::Money Vat;
};

// A transaction on one side of the return, its figures as positive amounts. EEC trade is no row:
// it counts only in the boxes.
struct VatReturnRow {
    int RecordNumber = 0;
    core::Money Amount; // gross, VAT included
    core::Money Net;
    core::Money Vat;
    // Of a split transaction ("SPL"), in stored order, when the request shows the splits.
    std::vector<VatSplitRow> Splits;
};

// The purchases ("INPUTS") or the sales ("OUTPUTS") of the period in date order, and their sums.
// The rows are listed only when the request asks for the detail.
struct VatReturnSide {
    std::vector<VatReturnRow> Rows;
    core::Money Amount;
    core::Money Net;
    core::Money Vat;
};

// The nine boxes of the return.
struct VatBoxes {
    core::Money VatDueOnOutputs;      // (1)
    core::Money VatDueOnAcquisitions; // (2) EEC purchases' VAT, charged on top of the net
    core::Money TotalVatDue;          // (3) = (1) + (2)
    core::Money VatReclaimed;         // (4) inputs' VAT + (2)
    core::Money NetVat;               // (5) = (3) - (4), negative when reclaimable
    core::Money OutputsNet;           // (6) sales net of VAT + (8)
    core::Money InputsNet;            // (7) purchases net of VAT + (9)
    core::Money EecSupplies;          // (8) EEC sales, net
    core::Money EecAcquisitions;      // (9) EEC purchases, net
};

struct VatReturn {
    VatReturnSide Inputs;
    VatReturnSide Outputs;
    VatBoxes Boxes;
};

// The return of the request's period: the period's transactions with a VAT code, each taken by
// the side whose type letters it has, its VAT by core::VatOfGross (an EEC amount is net, its VAT
// core::VatOfNet on top; a split transaction carries the sum of its entries' VAT). The scan ends
// at the first transaction with a VAT code dated after the period; one without a VAT code is no
// part of the return, wherever it is dated.
VatReturn ComputeVatReturn(const core::Book& book, const VatReturnRequest& request);

} // namespace reports
