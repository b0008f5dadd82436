#pragma once

#include "core/FilterStore.h"
#include "core/QueryTotals.h"
#include "core/TransactionIndex.h"
#include "core/TransactionTable.h"

namespace core {

// The transactions of the company book and what finds them: the table, the date index over the
// live transactions, the query index over those that pass the current filter (what the grid
// shows) with its running totals and sort order, and the filter set-ups. Whether the book changed
// is the Book's own (Book::Changed).
class Ledger {
public:
    Ledger() = default;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    TransactionTable Transactions;
    TransactionIndex DateIndex;
    TransactionIndex QueryIndex;
    QueryTotals Totals;
    FilterStore Filters;

    // The order of the query index, which the sort menu shows and the data file keeps.
    QueryOrder SortOrder = QueryOrder::ByDate;
};

} // namespace core
