#pragma once

#include <string>
#include <vector>

#include "core/FilterSetup.h"
#include "core/Money.h"

namespace core {
class Book;
}

namespace reports {

// A category analysis as the chooser asks for it.
struct CategoryAnalysisRequest {
    // The period and the types counted: DateOn, FromDate, ToDate, TypeOn and Types.
    core::FilterSetup Selection;
    // The categories listed, as their list shows them ("CODE Name"), in list order.
    std::vector<std::string> Categories;
    // Month columns from the month of Selection's FromDate when above 1; 1 gives only the totals.
    int Months = 1;
    // The current filtered list between the dates, in its own order, rather than the period.
    bool OverCurrentList = false;
    // A listed category whose total is 0 is left out.
    bool HideZeros = false;
    // The period's ends as the user typed them, for the report's heading.
    std::string ShownFrom;
    std::string ShownTo;
};

// A row of the analysis: a listed category, or the amounts of categories not in the code table.
struct CategoryAnalysisRow {
    std::string Label;
    // Its share is of income (else of expenditure).
    bool Income = true;
    core::Money Total;
    // With month columns, the amount of each month (empty without).
    std::vector<core::Money> Months;
};

// A figure of the whole period and, with month columns, of each month.
struct CategoryAnalysisFigure {
    core::Money Total;
    std::vector<core::Money> Months;
};

struct CategoryAnalysis {
    // "yyyymm" of each month column; empty without month columns.
    std::vector<std::string> MonthKeys;
    // The listed categories shown, then "Other (+)" and "Other (-)" when not 0.
    std::vector<CategoryAnalysisRow> Rows;
    // The rows' income and expenditure, and their sum.
    CategoryAnalysisFigure ListedIncome;
    CategoryAnalysisFigure ListedExpenditure;
    CategoryAnalysisFigure Net;
    // Every transaction counted, listed or not.
    core::Money AbsoluteTurnover;
    core::Money TotalIncome;
    core::Money TotalExpenditure;
};

CategoryAnalysis ComputeCategoryAnalysis(const core::Book& book, const CategoryAnalysisRequest& request);

} // namespace reports
