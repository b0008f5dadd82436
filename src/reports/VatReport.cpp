/*
 * Writes the VAT report from a computed VatReturn. It writes a heading with the period, then in
 * detail mode the inputs and outputs sides with per-row figures, totals and, on request, split
 * entries, and in every mode the nine boxes. WriteVatReport works out the return inside the
 * RunTextReport callback, and WriteVatReturn writes the heading, sides and boxes in that order
 * before FinishTextReport. The row figures come from the return, while date, reference, memo and
 * code are read back from the book's stored lines by record number.
 */
#include "reports/VatReport.h"

#include <string>
#include <string_view>

#include "core/Book.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "core/SplitText.h"
#include "reports/FinishTextReport.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/ReportTexts.h"
#include "reports/ReportTitle.h"
#include "reports/RowCells.h"
#include "reports/StoredTransaction.h"
#include "reports/TextReportRun.h"
#include "reports/VatReturn.h"
#include "runtime/Text.h"

namespace reports {

namespace {

namespace column = core::RecordColumns;

constexpr int MemoWidth = 20;

// Four cells: three label parts and the grouped amount.
std::string BoxRow(std::string_view label1, std::string_view label2, std::string_view label3, core::Money value)
{
    return JoinCells({label1, label2, label3, core::FormatAmountGrouped(value)});
}

void WriteHead(ReportFile& file, const VatReturnRequest& request)
{
    const bool detail = request.Mode == VatReportMode::Detail;
    file.WriteHead(VatReportKind);
    file.WriteLine();
    std::string range = "From " + request.ShownFrom + "  To " + request.ShownTo;
    // The cash scheme note goes on the same line as the period.
    if (request.CashScheme)
        range += "  CASH ACCOUNTING SCHEME";
    file.WriteLine(range);
    file.WriteLine();
    if (detail)
        file.WriteLine("** Detail **");
    file.WriteLine(ReportStartMarker);
    file.WriteLine();
    file.WriteLine();
    // Column headings appear only in detail mode; summary mode writes its title line instead.
    if (detail) {
        // Blank cells of 9, 6 and 20 characters hold the places of the first three columns, so the
        // headings sit over the amount and code columns.
        file.WriteRow({runtime::space(9), runtime::space(6), runtime::space(MemoWidth), "    Taxable", "Code",
                       "        Tax", "     Total"});
        file.WriteRow({runtime::space(9), runtime::space(6), runtime::space(MemoWidth), AmountRuler, "____",
                       AmountRuler, std::string(12, '_')});
    } else {
        file.WriteLine("*** Summary ***");
        file.WriteLine();
    }
}

void AppendSplitRows(std::string& rows, const VatReturnRow& row)
{
    for (const VatSplitRow& split : row.Splits) {
        // An entry with no split data still gets a row, blank after its leading cells, so that the
        // entries keep their positions.
        if (!split.Whole) {
            AppendRow(rows, {runtime::space(9), runtime::space(6), "", "", "", "", ""});
            continue;
        }
        // The taxable figure is the entry's amount less its VAT: a 120.00 entry with 20.00 VAT
        // shows 100.00 taxable. The memo is cut to 20 characters.
        AppendRow(rows, {runtime::space(9), runtime::space(6), runtime::left(split.Memo, MemoWidth),
                         core::FormatSplitAmount(split.Amount - split.Vat), core::FormatSplitCode(split.VatCode),
                         core::FormatSplitAmount(split.Vat), core::FormatSplitAmount(split.Amount)});
    }
}

// A side's rows gathered in one text, each cell written straight into it; the date, reference,
// memo and code are read from the stored line in place.
std::string SideRows(const core::Book& book, const VatReturnSide& side, bool showSplits)
{
    std::string rows;
    // Each side starts a fresh ShownDates, so the months looked up are not shared between the two
    // sides.
    ShownDates dates;
    for (const VatReturnRow& row : side.Rows) {
        const std::string_view line = book.ledger.Transactions.Line(row.RecordNumber);
        // The row begins at the current end of rows, and Next puts a TAB before every cell after
        // the first.
        RowCells cells(rows);
        cells.Next() += dates(line);
        core::AppendPaddedRecordField(cells.Next(), line, column::Reference);
        AppendMemoCell(cells.Next(), line, MemoWidth);
        // Taxable, code, tax and total are written in the same order as the detail headings.
        core::AppendAmountGrouped(cells.Next(), row.Net);
        core::AppendPaddedRecordField(cells.Next(), line, column::VAT);
        core::AppendAmountGrouped(cells.Next(), row.Vat);
        core::AppendAmountGrouped(cells.Next(), row.Amount);
        cells.End();
        // A split transaction's entry rows follow directly under its own row.
        if (showSplits)
            AppendSplitRows(rows, row);
    }
    return rows;
}

void WriteSideFoot(ReportFile& file, std::string_view name, const VatReturnSide& side)
{
    // Rules sit under the taxable, tax and total columns only.
    const std::string rule = JoinCells({runtime::space(9), runtime::space(6), runtime::space(19), AmountRuler,
                                        runtime::space(5), AmountRuler, AmountRuler});
    file.WriteLine(rule);
    // The side's name followed by two blanks and " Total:", so "INPUTS " gives "INPUTS   "
    // followed by " Total:".
    file.WriteRow({std::string(name) + "  ", " Total:", runtime::space(MemoWidth), core::FormatAmountGrouped(side.Net),
                   runtime::space(5), core::FormatAmountGrouped(side.Vat), core::FormatAmountGrouped(side.Amount)});
    file.WriteLine(rule);
}

void WriteSide(ReportFile& file, const core::Book& book, std::string_view name, const VatReturnSide& side,
               bool showSplits)
{
    file.WriteLine(name);
    file.Write(SideRows(book, side, showSplits));
    WriteSideFoot(file, name, side);
}

void WriteBoxes(ReportFile& file, const VatBoxes& boxes)
{
    const std::string blank6 = runtime::space(6);
    file.WriteLine();
    // Boxes 1 to 4 take the VatBoxes figures in order, with labels padded so the amounts line up.
    file.WriteLine(BoxRow("(1) VAT", blank6, "due on outputs     :", boxes.VatDueOnOutputs));
    file.WriteLine(BoxRow("(2) VAT", blank6, "due on EC Aquistns :", boxes.VatDueOnAcquisitions));
    file.WriteLine(BoxRow("(3)Total", blank6, "VAT due            :", boxes.TotalVatDue));
    file.WriteLine(BoxRow("(4) VAT", blank6, "reclaimed on inputs:", boxes.VatReclaimed));
    file.WriteLine();
    // The label reads "due" when NetVat is above zero and "Reclaimable" otherwise, zero included;
    // the amount itself is passed on unchanged.
    file.WriteLine(
        BoxRow("(5) Net VAT", blank6, boxes.NetVat > core::Money() ? "due         :" : "Reclaimable :", boxes.NetVat));
    file.WriteLine();
    file.WriteLine(BoxRow("(6) Total ", "Outputs", " excl VAT  : ", boxes.OutputsNet));
    file.WriteLine(BoxRow("(7) Total ", "Inputs ", " excl VAT  : ", boxes.InputsNet));
    file.WriteLine();
    file.WriteLine(BoxRow("(8) Total ", "EEC    ", "excl Supplies : ", boxes.EecSupplies));
    file.WriteLine(BoxRow("(9) Total ", "EEC    ", "excl Aquistns : ", boxes.EecAcquisitions));
}

void WriteVatReturn(const core::Book& book, ReportFile& file, const VatReturn& vatReturn,
                    const VatReturnRequest& request)
{
    WriteHead(file, request);
    // Summary mode leaves out both sides and writes only the boxes.
    if (request.Mode == VatReportMode::Detail) {
        WriteSide(file, book, "INPUTS ", vatReturn.Inputs, request.ShowSplits);
        WriteSide(file, book, "OUTPUTS", vatReturn.Outputs, request.ShowSplits);
    }
    WriteBoxes(file, vatReturn.Boxes);
}

} // namespace

bool WriteVatReport(ReportDesk& desk, const VatReturnRequest& request)
{
    return RunTextReport(desk, [&](ReportFile& file) {
        // The return is computed inside the callback, so the work happens only when RunTextReport
        // calls it.
        WriteVatReturn(desk.book(), file, ComputeVatReturn(desk.book(), request), request);
        return FinishTextReport(desk, file, VatReportKind);
    });
}

} // namespace reports
