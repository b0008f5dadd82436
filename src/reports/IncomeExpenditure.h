#pragma once

#include <string>
#include <vector>

#include "core/FilterSetup.h"
#include "core/Money.h"

namespace core {
class Book;
}

namespace reports {

// Income and expenditure as the chooser asks for it.
struct IncomeExpenditureRequest {
    // The period and the types counted: DateOn, FromDate, ToDate, TypeOn and Types.
    core::FilterSetup Selection;
    // The categories as their list shows them ("CODE Name"); a category is matched on its code
    // whatever its letter case.
    std::vector<std::string> Categories;
    // Each amount's VAT taken out: a paid invoice or bill then counts only its VAT, the other way.
    bool ExcludeVat = false;
    // A category whose income and expenditure are equal is left out.
    bool HideZeros = false;
    // The period's ends as the user typed them, for the report's heading.
    std::string ShownFrom;
    std::string ShownTo;
};

// A row as it shows: the category's name (or "Other") and its figure.
struct IncomeExpenditureRow {
    std::string Label;
    core::Money Amount;
};

struct IncomeExpenditure {
    // The categories of the code table with income, in its order, then "Other" (the chosen
    // categories not in the table) when it sums above 0.
    std::vector<IncomeExpenditureRow> Income;
    core::Money IncomeTotal;
    // The categories with expenditure, each shown with its sign turned so spending is a plain
    // figure, then "Other" when it sums below 0, shown as it sums.
    std::vector<IncomeExpenditureRow> Expenses;
    // The sum of the expenditure as signed amounts (negative for spending).
    core::Money ExpenditureTotal;
    // Income - Expenditure: IncomeTotal + ExpenditureTotal.
    core::Money Difference;
};

IncomeExpenditure ComputeIncomeExpenditure(const core::Book& book, const IncomeExpenditureRequest& request);

} // namespace reports
