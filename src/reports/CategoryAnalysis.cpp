/*
 * Scans the ledger, over the period or over the current filtered list, and adds each passing
 * transaction's signed amount into a month-by-category table. A listed category has its own
 * column; a category not in the code table goes to Other (+) or Other (-) by its sign. Every
 * counted amount also goes into the turnover, income and expenditure totals. After the scan the
 * months are added into row 0. The rows and figures are then read from the tables, for the whole
 * period and for each month when there are month columns.
 */
#include "reports/CategoryAnalysis.h"

#include <algorithm>
#include <string_view>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/FilterMatch.h"
#include "core/ListSearch.h"
#include "core/RecordField.h"
#include "core/RowSums.h"
#include "reports/ReportListHelpers.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// Columns of the others table; its column 0 is unused.
constexpr int OtherIncome = 1;
constexpr int OtherExpenditure = 2;

// The amounts of one run, month by category: row m holds month m (row 0 the totals), column c the
// category c (from 1), so the core's row sums add up a month over the categories.
class Tables {
public:
    // Both tables get months + 1 rows, with row 0 for the totals; byCategory gets categories + 1
    // columns, with column 0 unused.
    Tables(int categories, int months)
        : categoryCount(categories), monthCount(months),
          byCategory(static_cast<std::size_t>(months) + 1,
                     std::vector<core::Money>(static_cast<std::size_t>(categories) + 1)),
          others(static_cast<std::size_t>(months) + 1, std::vector<core::Money>(3))
    {
    }

    core::Money& category(int month, int row) { return cell(byCategory, month, row); }
    core::Money& other(int month, int row) { return cell(others, month, row); }

    // Income of the listed rows in a month (0: the totals): categories above 0 and Other (+).
    core::Money listedIncome(int month)
    {
        return core::SumArrayRowPositive(byCategory, month, categoryCount) + other(month, OtherIncome);
    }
    // Every listed row of a month.
    core::Money net(int month)
    {
        return core::SumArrayRow(byCategory, month, categoryCount) + other(month, OtherIncome) +
               other(month, OtherExpenditure);
    }
    // Expenditure is what the net leaves after income. Example: categories +500 and -200 with
    // Other (-) at -50 give net 250, income 500 and expenditure -250.
    core::Money listedExpenditure(int month) { return net(month) - listedIncome(month); }

    // Without months the amounts were gathered straight into the totals.
    void totalTheMonths()
    {
        // With one month column, monthOf put everything straight into row 0, and adding month 1
        // would count it twice, so the monthCount test leaves the loop empty.
        for (int month = 1; monthCount > 1 && month <= monthCount; ++month) {
            for (int row = 1; row <= categoryCount; ++row)
                category(0, row) += category(month, row);
            for (int row : {OtherIncome, OtherExpenditure})
                other(0, row) += other(month, row);
        }
    }

    const int categoryCount;
    const int monthCount;

private:
    static core::Money& cell(core::NumberTable& table, int month, int row)
    {
        return table[static_cast<std::size_t>(month)][static_cast<std::size_t>(row)];
    }

    core::NumberTable byCategory;
    core::NumberTable others;
};

class CategoryAnalysisScan {
public:
    CategoryAnalysisScan(const core::Book& book, const CategoryAnalysisRequest& request)
        : book_(book), request_(request),
          monthKeys_(FillMonthKeys(request.Months, request.Selection.FromDate.view())),
          tables_(static_cast<int>(request.Categories.size()), request.Months)
    {
    }

    CategoryAnalysis Compute()
    {
        gather();
        tables_.totalTheMonths();
        // MonthKeys stays empty with one column, so the result has no month cells.
        if (byMonth())
            result_.MonthKeys = monthKeys_;
        for (int row = 1; row <= tables_.categoryCount; ++row) {
            const core::Money total = tables_.category(0, row);
            // A hidden row still counts in the listed figures, because those are read from the
            // tables, not from Rows.
            if (request_.HideZeros && total == core::Money())
                continue;
            const std::string& entry = request_.Categories[static_cast<std::size_t>(row - 1)];
            // The entry's first four characters are its code; the row counts as income when its
            // total is 0 or more.
            addRow(core::GetCodeName(book_, runtime::left(entry, 4), core::CodeKind::Category), total.Pence() >= 0,
                   [&](int month) { return tables_.category(month, row); });
        }
        // The Other rows are shown whenever they are not 0, whatever HideZeros says.
        if (tables_.other(0, OtherIncome) != core::Money())
            addRow("Other (+)           ", true, [&](int month) { return tables_.other(month, OtherIncome); });
        if (tables_.other(0, OtherExpenditure) != core::Money())
            addRow("Other (-)           ", false, [&](int month) { return tables_.other(month, OtherExpenditure); });
        result_.ListedIncome = figure([&](int month) { return tables_.listedIncome(month); });
        result_.ListedExpenditure = figure([&](int month) { return tables_.listedExpenditure(month); });
        result_.Net = figure([&](int month) { return tables_.net(month); });
        // The result is moved out, so each scan computes once; ComputeCategoryAnalysis builds a
        // new scan for every call.
        return std::move(result_);
    }

private:
    bool byMonth() const { return tables_.monthCount > 1; }

    // A figure's total (month 0) and, with months, each month's.
    template <class OfMonth> CategoryAnalysisFigure figure(OfMonth ofMonth)
    {
        CategoryAnalysisFigure figure{ofMonth(0), {}};
        // The byMonth test keeps Months empty when there is one column.
        for (int month = 1; byMonth() && month <= tables_.monthCount; ++month)
            figure.Months.push_back(ofMonth(month));
        return figure;
    }

    template <class OfMonth> void addRow(std::string label, bool income, OfMonth ofMonth)
    {
        CategoryAnalysisFigure amounts = figure(ofMonth);
        result_.Rows.push_back({std::move(label), income, amounts.Total, std::move(amounts.Months)});
    }

    // The scan over the period. The current list may be in reference order, so a record past the
    // period is skipped there rather than ending the scan.
    void gather()
    {
        const bool currentList = request_.OverCurrentList;
        const core::Ledger& ledger = book_.ledger;
        // The current list is scanned from position 1 of the query index, in its own order; the
        // period is scanned through the date index from the first entry not before FromDate.
        const core::TransactionIndex& index = currentList ? ledger.QueryIndex : ledger.DateIndex;
        const core::FilterMatcher matcher(request_.Selection);
        const int first = currentList ? 1 : index.FindIndexLowerBound(request_.Selection.FromDate.view());
        // std::max keeps the start at position 1 or later.
        for (int i = std::max(first, 1); i <= index.UpperBound(); ++i) {
            const std::string_view line = ledger.Transactions.Line(index.at(i).RecordNumber);
            const int passes = matcher.Match(line, core::IndexKind::Date);
            // In date order the first record past ToDate ends the scan; in the current list that
            // record is only skipped.
            if (passes == core::FilterPastToDate && !currentList)
                break;
            if (passes != core::FilterPasses)
                continue;
            count(line);
        }
    }

    void count(std::string_view line)
    {
        const core::Money amount = core::GetSignedAmount(line);
        const std::string_view code = core::RecordField(line, core::RecordColumns::Category);
        // Matched on the code's four characters against the listed entries; the table column is
        // row + 1 because column 0 is unused.
        const int row = FindPrefixIndex(request_.Categories, code, 4);
        if (row >= 0) {
            const int month = monthOf(line);
            // A date outside the month keys is left out of the table but still counts in the
            // totals below.
            if (month >= 0)
                tables_.category(month, row + 1) += amount;
        } else if (core::FindListItem(book_.codes.ListAnalCodes, code, 4) < 0) {
            const int month = monthOf(line);
            if (month >= 0)
                tables_.other(month, amount.Pence() > 0 ? OtherIncome : OtherExpenditure) += amount;
        }
        // Every passing record counts here, listed or not and whatever its month; an amount of 0
        // counts as income.
        result_.AbsoluteTurnover += core::Abs(amount);
        if (amount.Pence() >= 0)
            result_.TotalIncome += amount;
        else
            result_.TotalExpenditure += amount;
    }

    // The column a record's amount goes to: 0 without months, else its month's; -1 when none matches.
    int monthOf(std::string_view line) const
    {
        if (!byMonth())
            return 0;
        const int found = FindPrefixIndex(monthKeys_, core::RecordField(line, core::RecordColumns::Date), 6);
        // Month key k is column k + 1, since column 0 is the total. Example: with keys 202401 and
        // 202402, a date starting 202402 goes to column 2.
        return found < 0 ? -1 : found + 1;
    }

    const core::Book& book_;
    // Held by reference, so the request must outlive the scan, as it does within
    // ComputeCategoryAnalysis.
    const CategoryAnalysisRequest& request_;
    std::vector<std::string> monthKeys_;
    Tables tables_;
    CategoryAnalysis result_;
};

} // namespace

CategoryAnalysis ComputeCategoryAnalysis(const core::Book& book, const CategoryAnalysisRequest& request)
{
    return CategoryAnalysisScan(book, request).Compute();
}

} // namespace reports
