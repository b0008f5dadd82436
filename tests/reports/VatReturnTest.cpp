/*
 * Builds a small VAT-coded book and checks what reports::ComputeVatReturn makes of it for March
 * 2025: the nine return boxes, and the input and output rows with their sums, under both the
 * standard and the cash scheme. Each test starts from the fixture's eight transactions and asks
 * through a request built by March. Rows are named by the memo of the book line that each row's
 * RecordNumber points at. A second request in Summary mode must give the same sums as the detail,
 * with no rows.
 */
#include <string>
#include <vector>

#include "ReportTest.h"
#include "core/RecordField.h"
#include "reports/VatReturn.h"

namespace {

using reports::VatReturnRequest;

// Lets the case tables give box values as plain pound figures.
core::Money Pounds(double pounds)
{
    return core::MoneyOfPounds(pounds);
}

// A small book of March 2025 at S 20 %, whose return is computed straight from the book and a
// request: no chooser, no report file.
class VatReturnTest : public ReportTest {
protected:
    VatReturnTest()
    {
        // Every transaction below but one carries this code, so its 20 % rate sets each VAT
        // figure: 120 gross, for example, splits into 100 net and 20 VAT.
        addVatCode("S", 20);
        book.ledger.Filters.CurrentFilter.Types = "PRIBYZ";
        addTransaction("02/Mar/2025", "RCP", 120.00, "S", false, false, "sale");
        addTransaction("03/Mar/2025", "INV", 60.00, "S", false, false, "invoice");
        addTransaction("04/Mar/2025", "PAY", 36.00, "S", false, false, "purchase");
        addTransaction("05/Mar/2025", "BIL", 24.00, "S", false, false, "bill");
        // With the fifth argument true, these two are left out of the row lists. They still count
        // at their full amount in boxes 8 and 9 and in the net totals of boxes 6 and 7.
        addTransaction("06/Mar/2025", "RCP", 500.00, "S", true, false, "EEC sale");
        addTransaction("07/Mar/2025", "PAY", 200.00, "S", true, false, "EEC purchase");
        // Neither this uncoded receipt nor the April payment below appears in any row or box of
        // the March return, as the expected memos and totals show.
        addTransaction("08/Mar/2025", "RCP", 99.00, "", false, false, "no VAT code");
        addTransaction("01/Apr/2025", "PAY", 12.00, "S", false, false, "after the period");
    }

    // The dates are YYYYMMDD strings covering the whole of March. Detail mode makes the return
    // list each row, so memos and per-row sums can be checked.
    static VatReturnRequest March(bool cash)
    {
        VatReturnRequest request;
        request.Period.DateOn = core::FlagTrue;
        request.Period.FromDate = "20250301";
        request.Period.ToDate = "20250331";
        request.CashScheme = cash;
        request.Mode = reports::VatReportMode::Detail;
        return request;
    }

    // The memos of a side's rows, in order.
    std::vector<std::string> memos(const reports::VatReturnSide& side) const
    {
        // rtrim strips the field's right-hand padding so the memos compare equal to the plain
        // strings in the cases.
        std::vector<std::string> found;
        for (const reports::VatReturnRow& row : side.Rows)
            found.push_back(runtime::rtrim(std::string(
                core::RecordField(book.ledger.Transactions.Line(row.RecordNumber), core::RecordColumns::Memo))));
        return found;
    }
};

TEST_F(VatReturnTest, TheNineBoxesOfEachSchemeComeFromTheBookAndTheRequest)
{
    struct Case {
        bool cash;
        std::vector<double> boxes; // (1) to (9)
        std::vector<std::string> inputs;
        std::vector<std::string> outputs;
    };
    // Standard: outputs 120 + 60 (VAT 20 + 10, net 100 + 50); inputs 36 + 24 (VAT 6 + 4, net 30 +
    // 20); the EEC purchase of 200 net carries 40 on top, due and reclaimed; the EEC sale is net 500.
    // Cash: only the receipt and the payment, and the EEC trade, which are a receipt and a payment.
    const Case cases[] = {
        {false, {30, 40, 70, 50, 20, 650, 250, 500, 200}, {"purchase", "bill"}, {"sale", "invoice"}},
        {true, {20, 40, 60, 46, 14, 600, 230, 500, 200}, {"purchase"}, {"sale"}},
    };
    // Standard: box 1 = 20 + 10 = 30, 2 = 40, 3 = 30 + 40 = 70, 4 = 6 + 4 + 40 = 50, 5 = 70 - 50 =
    // 20, 6 = 100 + 50 + 500 = 650, 7 = 30 + 20 + 200 = 250. Cash drops the invoice and the bill,
    // so 1 = 20, 3 = 60, 4 = 46, 5 = 14, 6 = 600 and 7 = 230.
    for (const Case& c : cases) {
        const reports::VatReturn vatReturn = reports::ComputeVatReturn(book, March(c.cash));
        const reports::VatBoxes& b = vatReturn.Boxes;
        const std::vector<core::Money> boxes{b.VatDueOnOutputs, b.VatDueOnAcquisitions, b.TotalVatDue,
                                             b.VatReclaimed,    b.NetVat,               b.OutputsNet,
                                             b.InputsNet,       b.EecSupplies,          b.EecAcquisitions};
        std::vector<core::Money> expected;
        for (const double pounds : c.boxes)
            expected.push_back(Pounds(pounds));
        // The streamed label tells which scheme failed, since both cases run in one test.
        EXPECT_EQ(boxes, expected) << (c.cash ? "cash" : "standard");
        EXPECT_EQ(memos(vatReturn.Inputs), c.inputs);
        EXPECT_EQ(memos(vatReturn.Outputs), c.outputs);
        // On each side every row must split exactly into net plus VAT, and the rows must add up to
        // the side's own Amount, Net and Vat.
        for (const reports::VatReturnSide* side : {&vatReturn.Inputs, &vatReturn.Outputs}) {
            core::Money amount, net, vat;
            for (const reports::VatReturnRow& row : side->Rows) {
                EXPECT_EQ(row.Net + row.Vat, row.Amount);
                amount += row.Amount;
                net += row.Net;
                vat += row.Vat;
            }
            EXPECT_EQ(amount, side->Amount);
            EXPECT_EQ(net, side->Net);
            EXPECT_EQ(vat, side->Vat);
        }
        // The summary lists no rows, yet its sums and boxes are the detail's.
        VatReturnRequest summary = March(c.cash);
        // Only the mode differs from the detail request, so any gap in the sums comes from the
        // mode alone.
        summary.Mode = reports::VatReportMode::Summary;
        const reports::VatReturn summed = reports::ComputeVatReturn(book, summary);
        EXPECT_TRUE(summed.Inputs.Rows.empty());
        EXPECT_TRUE(summed.Outputs.Rows.empty());
        EXPECT_EQ(summed.Inputs.Vat, vatReturn.Inputs.Vat);
        EXPECT_EQ(summed.Outputs.Net, vatReturn.Outputs.Net);
        EXPECT_EQ(summed.Boxes.NetVat, vatReturn.Boxes.NetVat);
        EXPECT_EQ(summed.Boxes.OutputsNet, vatReturn.Boxes.OutputsNet);
    }
}

TEST_F(VatReturnTest, MoreReclaimedThanDueMakesBoxFiveNegativeAndAnEmptyPeriodIsAllZero)
{
    // A 600 payment at 20 % adds 100 of reclaimed VAT. Box 4 becomes 50 + 100 = 150 against 70
    // due, so box 5 is 70 - 150 = -80 and is not held at zero.
    addTransaction("09/Mar/2025", "PAY", 600.00, "S");
    EXPECT_EQ(reports::ComputeVatReturn(book, March(false)).Boxes.NetVat, Pounds(-80));

    // No fixture transaction falls in February, so both sides are empty and the boxes equal a
    // default-constructed Money.
    VatReturnRequest february = March(false);
    february.Period.FromDate = "20250201";
    february.Period.ToDate = "20250228";
    const reports::VatReturn empty = reports::ComputeVatReturn(book, february);
    EXPECT_TRUE(empty.Inputs.Rows.empty());
    EXPECT_TRUE(empty.Outputs.Rows.empty());
    EXPECT_EQ(empty.Boxes.TotalVatDue, core::Money());
    EXPECT_EQ(empty.Boxes.InputsNet, core::Money());
}

} // namespace
