/*
 * Builds a large book of generated transactions, runs a set of reports over it, and checks from
 * each report's text output that its figures add up. The checks cover rows to totals, split
 * entries to their transaction, the VAT return's boxes to its side totals, and the final accounts'
 * lines to one another. PenceIn and FiguresOf read money cells as pence. Each Check function walks
 * one report layout, keeps running sums and compares them when it reaches a totals line. The
 * fixture adds the transactions in its constructor and supplies helpers that fill the report form;
 * the main test pairs each writer with its checker. A second test compares each generated
 * transaction's VAT between the VAT return and the net-of-VAT list.
 */
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BalanceReportTest.h"
#include "core/CodeLines.h"
#include "core/MoneyFormat.h"
#include "core/TransactionEdits.h"
#include "core/Vat.h"
#include "reports/EecListReport.h"
#include "reports/Finaccs.h"
#include "reports/NetOfVatListReport.h"
#include "reports/ReportTitle.h"
#include "reports/VatReport.h"
#include "runtime/Text.h"
#include "support/FileBytes.h"

namespace {

using Lines = std::vector<std::string>;
using Figure = std::optional<std::int64_t>;

// A figure as the reports print money ("-1,234.56"), in pence; nothing for any other text.
Figure PenceIn(std::string_view cell)
{
    // Padding around the cell is ignored, so a right-aligned column such as "     117.50" reads
    // the same as "117.50".
    const std::string text = runtime::trim(std::string(cell));
    std::string_view digits = text;
    // The minus is stripped here and applied to the whole result at the end, so the digit loop
    // only ever sees an unsigned figure.
    const bool negative = digits.starts_with('-');
    if (negative)
        digits.remove_prefix(1);
    // The shortest accepted figure is "0.00": at least one digit, the dot and exactly two
    // decimals, with the dot third from the end. "1.5", ".50" and a lone "-" all give nothing.
    if (digits.size() < 4 || digits[digits.size() - 3] != '.')
        return std::nullopt;
    // The dot's position is fixed by the check above, so the loop can tell the decimal point apart
    // from any other character.
    const std::size_t dot = digits.size() - 3;
    std::int64_t pence = 0;
    // Every digit is accumulated and the dot and commas are skipped, so the figure comes out in
    // pence: "1,234.56" gives 123456.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        // Besides digits, only the dot at its fixed place and commas are allowed, and a comma only
        // before the dot and not as the first character. Letters, a second dot or a comma among
        // the decimals make the cell text.
        if (c >= '0' && c <= '9')
            pence = pence * 10 + (c - '0');
        else if (i != dot && (c != ',' || i > dot || i == 0))
            return std::nullopt;
    }
    // Tracing "-1,234.56": the minus is removed, leaving "1,234.56" with its dot at index 5; the
    // digits give 123456, and the result is -123456.
    return negative ? -pence : pence;
}

// The figures of a tab-separated line, cell by cell.
std::vector<Figure> FiguresOf(const std::string& line)
{
    // One entry per cell, empty for a cell that is not money, so the indexes match those of
    // TabCells on the same line.
    std::vector<Figure> figures;
    for (const std::string& cell : TabCells(line))
        figures.push_back(PenceIn(cell));
    return figures;
}

// A number with leading zeros to `width` digits.
std::string Digits(int value, int width)
{
    // The padding width minus the digit count is unsigned, so callers keep the value within
    // `width` digits: Digits(7, 2) is "07" and Digits(42, 5) is "00042".
    const std::string digits = std::to_string(value);
    return std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
}

// A cell holding only padding counts as blank. The reports leave the first cell blank on totals
// lines and on split entries.
bool Blank(const std::string& cell)
{
    return runtime::trim(cell).empty();
}

// Underline rows under headings and around totals contain runs of underscores and no figures.
bool IsRule(const std::string& line)
{
    return line.find("___") != std::string::npos;
}

// The figure in the last cell of the line that starts with `label`.
Figure LastFigureAfter(const Lines& lines, const std::string& label)
{
    // The first line starting with the label is used, and its figure is taken from the last tab
    // cell.
    for (const std::string& line : lines)
        if (line.starts_with(label))
            return PenceIn(TabCells(line).back());
    // A missing line is a non-fatal failure. The empty result then fails any comparison it is used
    // in instead of stopping the test.
    ADD_FAILURE() << "no line " << label;
    return std::nullopt;
}

// Income and expenditure: each section's rows add to its total (expenses shown as a negative total), and the
// last line is the two totals together.
void CheckIncomeExpenditure(const Lines& lines)
{
    // Each section's printed total, keyed by the section heading, is kept for the final check.
    std::map<std::string, std::int64_t> totals;
    std::string section;
    std::int64_t sum = 0;
    int rows = 0;
    for (const std::string& line : lines) {
        // A heading starts a new section and resets the running sum, so income rows never leak
        // into the expenses total.
        if (line == "INCOME" || line == "EXPENSES") {
            section = line;
            sum = 0;
            continue;
        }
        const Lines cells = TabCells(line);
        // Lines before the first heading, lines without exactly three cells and lines whose third
        // cell is not money are skipped. This passes over titles and the column headings.
        if (section.empty() || cells.size() != 3 || !PenceIn(cells[2]))
            continue;
        const std::int64_t figure = *PenceIn(cells[2]);
        // A labelled first cell is a category row; a blank first cell marks the section's total
        // line.
        if (!Blank(cells[0])) {
            sum += figure;
            ++rows;
            continue;
        }
        // Expense rows are summed as printed and the total must be their negation. For example,
        // expense rows of 100.00 and 50.00 sum to 15000 pence, so the EXPENSES total must read
        // -150.00.
        EXPECT_EQ(figure, section == "INCOME" ? sum : -sum) << section << " total";
        totals[section] = figure;
        // After a total, lines are ignored until the next heading, so only one total per section
        // is compared.
        section.clear();
    }
    // Requiring at least four category rows keeps the check from passing on an empty report.
    EXPECT_GE(rows, 4);
    // Both INCOME and EXPENSES must have reached a total; otherwise the lookups below would
    // silently default to zero.
    ASSERT_EQ(totals.size(), 2u);
    // The expenses total is already negative, so adding the two totals gives income less
    // expenditure.
    EXPECT_EQ(LastFigureAfter(lines, "Income - Expenditure"), totals["INCOME"] + totals["EXPENSES"]);
}

// Category analysis: each row's months add to its total, the rows of a column to its NET, INCOME and
// EXPENDITURE to NET, and the period's income and expenditure to the difference and turnover.
void CheckCategoryAnalysis(const Lines& lines)
{
    // Only lines between the first and second underline rows are category rows.
    std::vector<std::vector<Figure>> rows;
    // Lines before the first rule and after the second are keyed by their trimmed first cell; a
    // repeated label keeps its last line.
    std::map<std::string, std::vector<Figure>> labelled;
    int rules = 0;
    for (const std::string& line : lines) {
        if (IsRule(line)) {
            ++rules;
            continue;
        }
        const Lines cells = TabCells(line);
        // A line counts only if its second cell is money, which skips headings, rules and text
        // lines.
        if (cells.size() < 2 || !PenceIn(cells[1]))
            continue;
        if (rules == 1)
            rows.push_back(FiguresOf(line));
        else
            labelled[runtime::trim(cells[0])] = FiguresOf(line);
    }
    // NET's first cell is its label, so its money columns start at index 1.
    const std::vector<Figure>& net = labelled["NET"];
    ASSERT_GE(net.size(), 2u);
    // With six months shown, NET has 8 cells, giving columns of 7: the months at 1 to 6 and the
    // total at 7. Without months it has 2 cells and columns is 1.
    const std::size_t columns = net.size() - 1; // the money columns, the total last
    ASSERT_EQ(labelled["INCOME"].size(), net.size());
    ASSERT_EQ(labelled["EXPENDITURE"].size(), net.size());
    // These summary lines hold a label and a single figure.
    for (const char* label : {"Income", "Expenditure", "Difference", "Absolute Turnover"})
        ASSERT_EQ(labelled[label].size(), 2u) << label;
    ASSERT_GE(rows.size(), 4u);
    // The sums are indexed like the cells, from 1 to columns; index 0 stays unused.
    std::vector<std::int64_t> sums(columns + 1, 0);
    for (const std::vector<Figure>& row : rows) {
        ASSERT_GE(row.size(), columns + 1);
        std::int64_t months = 0;
        // A blank cell in a row counts as zero in the column sums.
        for (std::size_t c = 1; c <= columns; ++c) {
            sums[c] += row[c].value_or(0);
            // The last column is the row's total, so it is left out of the months' sum.
            if (c < columns)
                months += row[c].value_or(0);
        }
        // With a single money column there are no months to add, so this check applies only to the
        // report by month.
        if (columns > 1) {
            EXPECT_EQ(months, row[columns]) << "a row's months add to its total";
        }
    }
    for (std::size_t c = 1; c <= columns; ++c) {
        EXPECT_EQ(sums[c], net[c]) << "column " << c << " adds to NET";
        // EXPENDITURE is printed negative, so adding it to INCOME must give NET in every column.
        EXPECT_EQ(*labelled["INCOME"][c] + *labelled["EXPENDITURE"][c], net[c]) << "column " << c;
    }
    const std::int64_t income = *labelled["Income"][1];
    const std::int64_t expenditure = *labelled["Expenditure"][1];
    EXPECT_EQ(labelled["Difference"][1], income + expenditure);
    EXPECT_EQ(labelled["Difference"][1], net[columns]);
    // With expenditure negative, subtracting it adds the two sizes: income 500.00 and expenditure
    // -200.00 give a difference of 300.00 and a turnover of 700.00.
    EXPECT_EQ(labelled["Absolute Turnover"][1], income - expenditure);
}

// A list of rows with gross, VAT and net cells: each row adds up, and each section's rows to its totals line
// (a line whose first cell is blank).
void CheckGrossVatNetRows(const Lines& lines, std::size_t gross, std::size_t vat, std::size_t net)
{
    // The running sums are held in the order gross, VAT, net.
    std::int64_t sums[3] = {};
    int rows = 0;
    int totalsLines = 0;
    for (const std::string& line : lines) {
        const std::vector<Figure> f = FiguresOf(line);
        // Only lines long enough to reach all three columns, and money in each, are considered.
        // Headings, rules and text lines drop out here.
        if (f.size() <= std::max({gross, vat, net}) || !f[gross] || !f[vat] || !f[net])
            continue;
        // Every line with the three figures must add up: rows, split entries and totals lines
        // alike.
        EXPECT_EQ(*f[net] + *f[vat], *f[gross]) << line;
        const Lines cells = TabCells(line);
        // A totals line either says "Total:" or has blank first and third cells. A split entry has
        // a blank first cell but a description in its third.
        const bool total = line.find("Total:") != std::string::npos || (Blank(cells[0]) && Blank(cells[2]));
        if (!total && Blank(cells[0]))
            continue; // a split's entry under its transaction
        if (!total) {
            sums[0] += *f[gross];
            sums[1] += *f[vat];
            sums[2] += *f[net];
            ++rows;
            continue;
        }
        EXPECT_EQ(*f[gross], sums[0]) << line;
        EXPECT_EQ(*f[vat], sums[1]) << line;
        EXPECT_EQ(*f[net], sums[2]) << line;
        // Resetting after each totals line makes each section's rows add to their own totals only.
        sums[0] = sums[1] = sums[2] = 0;
        ++totalsLines;
    }
    // At least 100 rows and exactly two totals lines, one per section, keep the check from passing
    // on a short or truncated report.
    EXPECT_GE(rows, 100);
    EXPECT_EQ(totalsLines, 2);
}

void CheckNetOfVatList(const Lines& lines)
{
    // In the list net of VAT, gross is cell 6, VAT cell 7 and net cell 8.
    CheckGrossVatNetRows(lines, 6, 7, 8);
}

// The VAT return: rows, splits and sides add up, and its boxes follow from the sides' totals.
void CheckVatReturn(const Lines& lines)
{
    // In the VAT return, the taxable net is cell 3, the tax cell 5 and the total cell 6.
    CheckGrossVatNetRows(lines, 6, 5, 3);
    // The totals lines come in report order: inputs first, then outputs.
    std::vector<std::vector<Figure>> sideTotals;
    for (const std::string& line : lines)
        if (line.find("Total:") != std::string::npos)
            sideTotals.push_back(FiguresOf(line));
    ASSERT_EQ(sideTotals.size(), 2u);
    // Each side's totals line has seven cells, with its net at 3 and its VAT at 5.
    ASSERT_TRUE(sideTotals[0].size() == 7 && sideTotals[1].size() == 7);
    ASSERT_TRUE(sideTotals[0][3] && sideTotals[0][5] && sideTotals[1][3] && sideTotals[1][5]);
    const Figure box1 = LastFigureAfter(lines, "(1) VAT");
    const Figure box2 = LastFigureAfter(lines, "(2) VAT");
    const Figure box3 = LastFigureAfter(lines, "(3)Total");
    const Figure box4 = LastFigureAfter(lines, "(4) VAT");
    const Figure box8 = LastFigureAfter(lines, "(8) Total");
    const Figure box9 = LastFigureAfter(lines, "(9) Total");
    ASSERT_TRUE(box1 && box2 && box3 && box4 && box8 && box9);
    EXPECT_EQ(box1, sideTotals[1][5]);
    // In the EEC bill test the inputs' VAT is 0.00 and box 2 is 175.00, so box 4 is 175.00.
    EXPECT_EQ(*box4, *sideTotals[0][5] + *box2) << "VAT on EEC acquisitions is reclaimed as it is due";
    // The generated book has EEC transactions with VAT, so a zero box 2 would mean acquisitions
    // were not counted.
    EXPECT_GT(*box2, 0);
    EXPECT_EQ(*box3, *box1 + *box2);
    EXPECT_EQ(LastFigureAfter(lines, "(5) Net VAT"), *box3 - *box4);
    // Boxes 6 and 7 add the EEC supplies (box 8) and acquisitions (box 9) to the outputs' and
    // inputs' net.
    EXPECT_EQ(LastFigureAfter(lines, "(6) Total"), *sideTotals[1][3] + *box8);
    EXPECT_EQ(LastFigureAfter(lines, "(7) Total"), *sideTotals[0][3] + *box9);
}

// The entries of a split add to their transaction's row in the VAT return.
void CheckSplitsAddToTheirRow(const Lines& lines)
{
    int splitRows = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Lines cells = TabCells(lines[i]);
        // A transaction row has seven cells and the code SPL in cell 4.
        if (cells.size() != 7 || runtime::trim(cells[4]) != "SPL")
            continue;
        ++splitRows;
        std::int64_t sums[3] = {};
        // Its entries are the following seven-cell lines with a blank first cell. The rule before
        // the totals also has a blank first cell, so it is excluded explicitly; a new transaction
        // or the totals line ends the run.
        for (std::size_t j = i + 1;
             j < lines.size() && TabCells(lines[j]).size() == 7 && Blank(TabCells(lines[j])[0]) && !IsRule(lines[j]);
             ++j) {
            const std::vector<Figure> f = FiguresOf(lines[j]);
            // The entries' taxable, tax and total cells are summed, with a blank cell counting as
            // zero.
            sums[0] += f[3].value_or(0);
            sums[1] += f[5].value_or(0);
            sums[2] += f[6].value_or(0);
        }
        const std::vector<Figure> row = FiguresOf(lines[i]);
        EXPECT_EQ(row[3], sums[0]) << lines[i];
        EXPECT_EQ(row[5], sums[1]) << lines[i];
        EXPECT_EQ(row[6], sums[2]) << lines[i];
    }
    // The generated book adds 30 split transactions, so at least ten must reach the VAT return for
    // the check to mean anything.
    EXPECT_GE(splitRows, 10);
}

// Aged balances: each customer's ages add to the customer's total, and each column to the totals.
void CheckAgedBalances(const Lines& lines)
{
    // Index 0 is unused; columns 1 to 4 are the age bands and column 5 is the total.
    std::vector<std::int64_t> sums(6, 0);
    int rows = 0;
    bool totalled = false;
    for (const std::string& line : lines) {
        const std::vector<Figure> f = FiguresOf(line);
        // Only six-cell lines with money in the total column are customer rows or the totals line.
        if (f.size() != 6 || !f[5])
            continue;
        EXPECT_EQ(*f[1] + *f[2] + *f[3] + *f[4], *f[5]) << line;
        // A named customer row adds to the column sums; a blank first cell marks the totals line,
        // which must equal them.
        if (!Blank(TabCells(line)[0])) {
            for (std::size_t c = 1; c < 6; ++c)
                sums[c] += *f[c];
            ++rows;
            continue;
        }
        for (std::size_t c = 1; c < 6; ++c)
            EXPECT_EQ(f[c], sums[c]) << "column " << c;
        totalled = true;
    }
    // The book has three customers, and each must appear as a row.
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(totalled);
}

// A customer's statement: the invoices add to the total outstanding, and so do the age bands.
void CheckStatement(const Lines& lines)
{
    std::int64_t invoices = 0;
    std::int64_t bands = 0;
    int rows = 0;
    for (const std::string& line : lines) {
        const Lines cells = TabCells(line);
        // The amount is in the fourth cell; lines without money there are skipped.
        if (cells.size() < 4 || !PenceIn(cells[3]))
            continue;
        const std::int64_t figure = *PenceIn(cells[3]);
        // Invoice rows have a first cell. Age bands have a blank first cell and "Days" in the
        // third cell, and appear because the form's days-over box is ticked.
        if (!Blank(cells[0])) {
            invoices += figure;
            ++rows;
        } else if (cells[2].find("Days") != std::string::npos) {
            bands += figure;
        }
    }
    EXPECT_GE(rows, 5);
    // The label includes the blank date and reference cells that the statement's totals line
    // starts with.
    EXPECT_EQ(LastFigureAfter(lines, "         \t      \tTOTAL OUTSTANDING"), invoices);
    EXPECT_EQ(bands, invoices);
}

// A list of one amount column: its rows add to its total.
void CheckListTotal(const Lines& lines)
{
    std::int64_t sum = 0;
    int rows = 0;
    int totals = 0;
    for (const std::string& line : lines) {
        const Lines cells = TabCells(line);
        // Only four-cell lines with money in the last cell count.
        if (cells.size() != 4 || !PenceIn(cells[3]))
            continue;
        if (!Blank(cells[0])) {
            sum += *PenceIn(cells[3]);
            ++rows;
            continue;
        }
        // The sum is never reset, so every totals line must equal all rows so far, and exactly one
        // is expected.
        EXPECT_EQ(PenceIn(cells[3]), sum);
        ++totals;
    }
    EXPECT_GE(rows, 3);
    EXPECT_EQ(totals, 1);
}

// Bank activity: each balance is the last one with the row's receipt less its payment, and the totals and
// ending balance follow from the rows.
void CheckBankActivity(const Lines& lines)
{
    // The walk starts from the starting balance; without it there is nothing to carry forward.
    const Figure start = LastFigureAfter(lines, "Starting");
    ASSERT_TRUE(start);
    std::int64_t balance = *start;
    std::int64_t payments = 0;
    std::int64_t receipts = 0;
    int rows = 0;
    for (const std::string& line : lines) {
        const std::vector<Figure> f = FiguresOf(line);
        // Only seven-cell lines with a balance in the last cell are rows or the totals line.
        if (f.size() != 7 || !f[6])
            continue;
        // The totals line must show the payments and receipts accumulated so far and the running
        // balance.
        if (Blank(TabCells(line)[0])) {
            EXPECT_EQ(f[4], payments);
            EXPECT_EQ(f[5], receipts);
            EXPECT_EQ(f[6], balance);
            continue;
        }
        payments += f[4].value_or(0);
        receipts += f[5].value_or(0);
        // Each row carries the balance forward: starting at 1,000.00, a payment of 52.50 leaves
        // 947.50 and a later receipt of 100.00 makes it 1,047.50.
        balance += f[5].value_or(0) - f[4].value_or(0);
        EXPECT_EQ(*f[6], balance) << line;
        ++rows;
    }
    EXPECT_GE(rows, 100);
    EXPECT_EQ(LastFigureAfter(lines, "Ending"), balance);
}

// Final accounts, laid out in fixed columns: each figure is the last word of its line.
void CheckFinalAccounts(const Lines& lines)
{
    std::map<std::string, std::int64_t> figures;
    std::vector<std::int64_t> unlabelled;
    for (const std::string& line : lines) {
        // The figure is whatever follows the last space; a line with no space or no money there is
        // skipped.
        const std::size_t lastWord = line.find_last_of(' ');
        const Figure figure = lastWord == std::string::npos ? std::nullopt : PenceIn(line.substr(lastWord + 1));
        if (!figure)
            continue;
        const std::string label = runtime::trim(line.substr(0, lastWord));
        // A figure with nothing before it is a subtotal line. There must be exactly two, kept in
        // report order.
        if (label.empty())
            unlabelled.push_back(*figure);
        else
            figures[label] = *figure;
    }
    ASSERT_EQ(unlabelled.size(), 2u) << "current assets and the capital employed";
    for (const char* label : {"Sales", "Purchases, Expenses & Overheads", "Profit for the period", "Dividends",
                              "Profit Brought Forward", "Net Profit", "Cash at Hand and in Bank", "Debtors",
                              "Creditors", "Net Current Assets", "Profit and Loss Account", "Assorted Capital"})
        ASSERT_EQ(figures.count(label), 1u) << label;
    // Purchases, expenses and overheads print negative, so adding them to sales gives the profit.
    const std::int64_t profit = figures["Sales"] + figures["Purchases, Expenses & Overheads"];
    EXPECT_EQ(figures["Profit for the period"], profit);
    EXPECT_EQ(figures["Net Profit"], profit + figures["Dividends"] + figures["Profit Brought Forward"]);
    EXPECT_EQ(unlabelled[0], figures["Cash at Hand and in Bank"] + figures["Debtors"]);
    // Creditors print positive and are subtracted from current assets.
    EXPECT_EQ(figures["Net Current Assets"], unlabelled[0] - figures["Creditors"]);
    EXPECT_EQ(figures["Profit and Loss Account"], figures["Net Profit"]);
    EXPECT_EQ(unlabelled[1], figures["Profit and Loss Account"] + figures["Assorted Capital"]);
    // The capital employed must equal the net current assets, so the two halves of the balance
    // sheet agree.
    EXPECT_EQ(unlabelled[1], figures["Net Current Assets"]);
}

// The reports' book with three hundred more transactions from January 2024 to May 2025, many of whose VAT
// falls on exactly half a penny (39.69, 5.43, 54.69, 59.19 and 0.03 at 20 %, 1.43 and 0.13 at 4 %), some at
// 17.5 % and 5 %, paid and unpaid invoices and bills, EEC trade and splits.
class ReportsAddUpTest : public BalanceReportTest {
protected:
    // The two VAT codes are added before the transactions that use them, and the writer hook is
    // set before any report runs.
    ReportsAddUpTest()
    {
        // These rates match the rates used to work the split entries' VAT in addTransactions.
        addVatCode("T", 17.5);
        addVatCode("F", 4);
        // The form's Report button calls this hook, and each VAT report's answer is recorded for
        // the main test's check.
        parts.Writers.WriteVatReport = [this](const reports::VatReturnRequest& r) {
            answers.push_back(reports::WriteVatReport(desk, r));
        };
        book.ledger.Filters.CurrentFilter.Types = "PRIBYZ";
        addTransactions();
    }

    void addTransactions()
    {
        static const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const std::int64_t amounts[] = {3969, 543, 5469, 5919, 3, 607, 143, 13, 11750, 4848875661, 250000};
        const char* const codes[] = {"S", "S", "T", "F", "S", "R", "Z"};
        const char* const types[] = {"RCP", "PAY", "INV", "BIL", "PAY", "RCP"};
        const char* const expenses[] = {"FUEL", "MATL", "RENT"};
        const char* const customers[] = {"ALPHA1", "BETA02", "GAMMA3"};
        // Each index determines every field, so the book is the same on every run.
        for (int i = 0; i < 300; ++i) {
            // Months 0 to 11 are 2024 and 12 to 16 are January to May 2025: i = 20 gives month 3,
            // April 2024; i = 30 gives month 13, February 2025.
            const int month = i % 17;
            core::TransactionFields fields;
            // The day runs from 1 to 28, so it is valid in every month: i = 5 gives 35 % 28 = 7,
            // day "08".
            fields.Date =
                Digits(1 + i * 7 % 28, 2) + "/" + MonthNames[month % 12] + "/" + std::to_string(2024 + month / 12);
            fields.Type = types[i % 6];
            // Receipts and invoices take SALE; payments and bills rotate through the three expense
            // categories every six transactions.
            const bool income = fields.Type == "RCP" || fields.Type == "INV";
            fields.Category = income ? "SALE" : expenses[i / 6 % 3];
            // Every fourth transaction goes through CASH01, and every fifth is left unreconciled.
            fields.Bank = i % 4 == 0 ? "CASH01" : "CURR01";
            fields.Customer = customers[i / 6 % 3];
            fields.Reference = "T" + Digits(i, 5);
            fields.Memo = "Item";
            fields.Reconciled = i % 5 != 0;
            std::int64_t amount = amounts[i % 11];
            std::string splitTail;
            // Every tenth transaction, starting with i = 4, is a split, 30 in all. Odd tens (i =
            // 14, 34 …) take two S entries; even tens (i = 4, 24 …) take one entry each at T, F
            // and S.
            if (i % 10 == 4) {
                // Each entry's VAT is rounded on its own; the transaction carries their sum.
                using Entries = std::vector<std::pair<std::int64_t, std::string>>;
                // The entries' gross amounts repeat some of the half-penny amounts above.
                const Entries entries =
                    i / 10 % 2 ? Entries{{3969, "S"}, {543, "S"}} : Entries{{607, "T"}, {143, "F"}, {3, "S"}};
                const std::map<std::string, double> rates{{"S", 20}, {"T", 17.5}, {"F", 4}};
                amount = 0;
                std::int64_t vat = 0;
                int number = 0;
                for (const auto& [gross, code] : entries) {
                    amount += gross;
                    // Each entry's VAT is worked from its own gross and code, and the
                    // transaction's amount is the sum of the entries' gross amounts.
                    vat += core::VatOfGross(rates.at(code), core::Money::FromPence(gross)).Pence();
                    // Each entry is a fixed-width record: a 3-digit number, a 30-character
                    // description, an 11-character amount, a 3-character code and four blanks.
                    splitTail += Digits(++number, 3) + runtime::padRight("Entry", 30) +
                                      runtime::padLeft(core::FormatAmountBare(core::Money::FromPence(gross)), 11) +
                                      runtime::padRight(code, 3) + "    ";
                }
                fields.VAT = "SPL";
                fields.VATAmount = core::Money::FromPence(vat);
                fields.SplitCount = static_cast<std::int16_t>(entries.size());
            } else {
                fields.VAT = codes[i % 7];
                // EEC is set only on non-split transactions, at i = 6, 19, 32 and so on.
                fields.EEC = i % 13 == 6;
            }
            fields.Amount = core::Money::FromPence(amount);
            // Invoices and bills with i % 4 of 0 or 1 are fully paid; the others stay unpaid, so
            // the aged balances and statements have something outstanding.
            if ((fields.Type == "INV" || fields.Type == "BIL") && i % 4 < 2) {
                fields.Paid = true;
                fields.AmountPaid = fields.Amount;
            }
            // An ASSERT in this void helper ends the loop, so a failed add leaves the book short
            // and the test failed.
            ASSERT_TRUE(core::AddTransaction(book, fields, splitTail)) << fields.Date;
        }
    }

    void runVatReturn(bool cash)
    {
        // The VAT return covers both years in detail.
        run(reports::VatReportKind, [cash](reports::ReportForm& f) {
            f.TextVatFrom.userSetText("01/Jan/2024");
            f.TextVatTo.userSetText("31/Dec/2025");
            (cash ? f.OptCashScheme : f.OptStandardScheme).userClick();
            f.OptVatDetail.userClick();
            // Show-splits toggles, so it is clicked only when it is not already on.
            if (f.ChkShowSplits.Value() != 1)
                f.ChkShowSplits.userClick();
        });
    }

    void runIncomeExpenditure(bool cash, int excludeVat)
    {
        run(reports::IncomeExpenditureKind, [cash, excludeVat](reports::ReportForm& f) {
            f.TextPLFrom.setText("01/Jan/2024");
            f.TextPLTo.setText("31/Dec/2025");
            (cash ? f.OptCashAcc : f.OptStdAcc).setValue(true);
            // The 0 or 1 is passed straight in as the checkbox value.
            f.ChkExcludeVAT.setValue(excludeVat);
        });
    }

    void runCategoryAnalysis(const std::string& from, const std::string& to, int byMonth)
    {
        // The fill captures `from` and `to` by reference, so it relies on the strings outliving
        // the call.
        run(reports::CategoryAnalysisKind, [&](reports::ReportForm& f) {
            // Every analysis code is selected, so every category's row appears.
            selectAll(f.ListAnalCodes);
            f.TextAnalFrom.setText(from);
            f.TextAnalTo.setText(to);
            f.ChkAnalByMonth.setValue(byMonth);
        });
    }

    void runFinalAccounts(bool cash)
    {
        // The settings file is written into the book's folder before the dialog is shown: the
        // period, followed by category sections for expenses and dividends.
        writeBytes(folder / "QBFINACC.INI", "01/Jan/2024\r\n31/Dec/2025\r\n25\r\n1,250.00\r\nS\r\nSALE\r\n"
                                            "[EXPENSE]\r\nFUEL\r\nMATL\r\n[DIVIDEND]\r\nRENT\r\n");
        reports::Finaccs dialog{desk, nullptr};
        // The handler is registered before Show, which opens the dialog modally; it picks the
        // scheme and presses OK.
        services.onModal<reports::Finaccs>("Finaccs", [cash](reports::Finaccs& f) {
            (cash ? f.OptCashVAT : f.OptStandardVAT).userClick();
            f.CmdOK.userClick();
        });
        dialog.Show(true);
    }
};

TEST_F(ReportsAddUpTest, EveryReportsRowsAddToItsTotals)
{
    // Each case pairs a name for the trace with a writer and a checker for its output.
    struct Case {
        std::string name;
        std::function<void()> write;
        std::function<void(const Lines&)> check;
    };
    // Returns a writer that produces the statement of the customer at that list index.
    const auto statementOf = [this](int customer) {
        return [this, customer] {
            run(reports::CustomerStatementKind, [customer](reports::ReportForm& f) {
                f.ListCustState.userSelect(customer);
                f.ChkDaysOver.setValue(1);
            });
        };
    };
    // Returns a writer that produces the aged report of the given kind with every customer
    // selected.
    const auto aged = [this](int kind) {
        return [this, kind] { run(kind, [](reports::ReportForm& f) { selectAll(f.ListDebCredCust); }); };
    };
    // The VAT return is written twice under the standard scheme so that its totals and its splits
    // are checked separately.
    const Case cases[] = {
        {"VAT return, standard scheme", [this] { runVatReturn(false); }, CheckVatReturn},
        {"VAT return, its splits", [this] { runVatReturn(false); }, CheckSplitsAddToTheirRow},
        {"VAT return, cash scheme", [this] { runVatReturn(true); }, CheckVatReturn},
        {"income and expenditure with VAT", [this] { runIncomeExpenditure(false, 0); }, CheckIncomeExpenditure},
        {"income and expenditure net of VAT", [this] { runIncomeExpenditure(false, 1); }, CheckIncomeExpenditure},
        {"income and expenditure net of VAT, cash", [this] { runIncomeExpenditure(true, 1); }, CheckIncomeExpenditure},
        {"category analysis by month", [this] { runCategoryAnalysis("01/Jan/2025", "30/Jun/2025", 1); },
         CheckCategoryAnalysis},
        {"category analysis of both years", [this] { runCategoryAnalysis("01/Jan/2024", "31/Dec/2025", 0); },
         CheckCategoryAnalysis},
        {"filtered list net of VAT", [this] { answers.push_back(reports::WriteNetOfVatListReport(desk)); },
         CheckNetOfVatList},
        {"bank activity",
         [this] { runBankActivity("01/Jan/2024", "31/Dec/2025", "1,000.00", 1); },
         CheckBankActivity},
        {"EEC sales",
         [this] { answers.push_back(reports::WriteEecListReport(desk, reports::EecSalesKind, "01/Jan/2024", "31/Dec/2025")); },
         CheckListTotal},
        {"EEC acquisitions",
         [this] { answers.push_back(reports::WriteEecListReport(desk, reports::EecAcquisitionKind, "01/Jan/2024", "31/Dec/2025")); },
         CheckListTotal},
        {"aged debtors", aged(reports::AgedDebtorsKind), CheckAgedBalances},
        {"aged creditors", aged(reports::AgedCreditorsKind), CheckAgedBalances},
        {"statement of the first customer", statementOf(0), CheckStatement},
        {"statement of the second customer", statementOf(1), CheckStatement},
        {"final accounts, standard scheme", [this] { runFinalAccounts(false); }, CheckFinalAccounts},
        {"final accounts, cash scheme", [this] { runFinalAccounts(true); }, CheckFinalAccounts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the VAT hook and the direct writers push answers, so they are cleared before each
        // case.
        answers.clear();
        // Removing the old file means a writer that writes nothing leaves no earlier report to
        // check.
        std::filesystem::remove(reportPath());
        c.write();
        // A single false answer fails the case; cases that record no answer pass this check and
        // rely on their output.
        EXPECT_NE(answers, std::vector<bool>{false});
        // SCOPED_TRACE labels every failure in this iteration with the case's name.
        c.check(reportLines());
    }
}

// The VAT of each transaction in a report's rows, by reference, where the rows hold the reference in
// `reference` and the VAT in `vat`.
std::map<std::string, std::int64_t> VatByReference(const Lines& lines, std::size_t reference, std::size_t vat)
{
    std::map<std::string, std::int64_t> found;
    for (const std::string& line : lines) {
        const Lines cells = TabCells(line);
        // Generated references start with 'T', so only the generated transactions are picked up. A
        // later line with the same reference replaces an earlier one.
        if (cells.size() > std::max(reference, vat) && cells[reference].starts_with('T') && PenceIn(cells[vat]))
            found[cells[reference]] = *PenceIn(cells[vat]);
    }
    return found;
}

// A transaction shows one VAT wherever it appears: in the VAT return and in the list net of VAT.
TEST_F(ReportsAddUpTest, ATransactionHasOneVatInEveryReport)
{
    runVatReturn(false);
    // In the VAT return the reference is cell 1 and the VAT cell 5.
    const std::map<std::string, std::int64_t> inReturn = VatByReference(reportLines(), 1, 5);
    ASSERT_TRUE(reports::WriteNetOfVatListReport(desk));
    // In the list net of VAT the reference is cell 1 and the VAT cell 7.
    const std::map<std::string, std::int64_t> inList = VatByReference(reportLines(), 1, 7);
    int compared = 0;
    for (const auto& [reference, vat] : inReturn) {
        const auto listed = inList.find(reference);
        // Every transaction in the VAT return must also appear in the list.
        ASSERT_NE(listed, inList.end()) << reference;
        EXPECT_EQ(listed->second, vat) << reference;
        ++compared;
    }
    // At least 250 of the 300 transactions must have been compared for the test to count.
    EXPECT_GE(compared, 250);
}

} // namespace
