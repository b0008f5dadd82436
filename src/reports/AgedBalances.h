#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/FilterSetup.h"
#include "core/Money.h"
#include "reports/ItemAge.h"
#include "reports/ReportTitle.h"
#include "runtime/Date.h"

namespace core {
class Book;
}

namespace reports {

// Aged debtors or creditors as the chooser asks for them.
struct AgedBalanceRequest {
    // AgedDebtorsKind (unpaid invoices) or AgedCreditorsKind (unpaid bills).
    ReportKind Kind = AgedDebtorsKind;
    // The transactions counted: DateOn, ToDate the day of the report, TypeOn and Types "I" or "B".
    core::FilterSetup Selection;
    // The customers as their list shows them ("CODE01 Name"), in list order.
    std::vector<std::string> Customers;
    // Customers whose total is 0 are left out of the rows (their bands still count in the totals).
    bool HideZeros = false;
    // The day the ages are counted to.
    runtime::Date AsOf;
};

// The four age bands (youngest first, core's AgeBand) and their total.
using AgedAmounts = std::array<core::Money, AgeBandCount + 1>;

struct AgedBalanceRow {
    std::string CustomerCode;
    AgedAmounts Amounts;
};

struct AgedBalances {
    // The customers shown, in the request's order.
    std::vector<AgedBalanceRow> Rows;
    // Each band's and the total's sum over every customer of the request.
    AgedAmounts Totals;
};

// What each customer owes or is owed as of the request's day, by the age of each unpaid
// transaction in whole days.
AgedBalances ComputeAgedBalances(const core::Book& book, const AgedBalanceRequest& request);

} // namespace reports
