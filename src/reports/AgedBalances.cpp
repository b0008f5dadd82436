/*
 * Sums each of the request's transactions per customer into the age band of its days up to the
 * request's day. It then adds each customer's total, folds every customer into the column totals,
 * and keeps a row only for the customers not hidden as zero.
 */
#include "reports/AgedBalances.h"

#include <string_view>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/RecordField.h"
#include "reports/PeriodScan.h"
#include "reports/ReportListHelpers.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// The index after the bands holds a row's total: with four bands, amounts[4].
constexpr std::size_t TotalColumn = AgeBandCount;

} // namespace

AgedBalances ComputeAgedBalances(const core::Book& book, const AgedBalanceRequest& request)
{
    std::vector<AgedAmounts> byCustomer(request.Customers.size());
    ForEachInPeriod(book.ledger, request.Selection, [&](int, std::string_view line) {
        // The line's customer field is matched on six characters against the shown entries
        // ("CODE01 Name"); a customer not in the list is skipped.
        const int customer =
            FindPrefixIndex(request.Customers, core::RecordField(line, core::RecordColumns::Customer), 6);
        if (customer < 0)
            return;
        const int band = AgeBand(AgeInDays(core::RecordField(line, core::RecordColumns::Date), request.AsOf));
        // AgeBand counts from 1, so band 1 goes to index 0.
        byCustomer[static_cast<std::size_t>(customer)][static_cast<std::size_t>(band - 1)] += core::GetSignedAmount(line);
    });

    AgedBalances balances;
    for (std::size_t k = 0; k < byCustomer.size(); ++k) {
        AgedAmounts& amounts = byCustomer[k];
        for (std::size_t band = 0; band < TotalColumn; ++band)
            amounts[TotalColumn] += amounts[band];
        for (std::size_t column = 0; column <= TotalColumn; ++column)
            balances.Totals[column] += amounts[column];
        // The totals were added first, so a hidden customer's amounts still count in them.
        if (request.HideZeros && amounts[TotalColumn] == core::Money())
            continue;
        balances.Rows.push_back({runtime::left(request.Customers[k], 6), amounts});
    }
    return balances;
}

} // namespace reports
