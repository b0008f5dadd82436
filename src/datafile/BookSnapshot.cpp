/*
 * Copies a book's transaction lines, counters, changed flag and nine code and standing-order lists
 * into a BookSnapshot, and writes them back on Restore. Restore clears the transactions before
 * appending the copy and empties each list before refilling it, then rebuilds the indexes and
 * filter from the restored lines. A caller takes the snapshot before a run and calls Restore only
 * when the run fails.
 */
#include "datafile/BookSnapshot.h"

#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/IndexOperations.h"
#include "core/TransactionEdits.h"

namespace datafile {

namespace {

// One function gives the nine lists in the same order for the copy and the put-back, so lists_[i]
// always returns to the list it came from; the template accepts both const and non-const tables.
template <class CodeTablesType> auto listsOf(CodeTablesType& codes)
{
    return std::array{&codes.ListBankAccounts, &codes.ListVATCodes, &codes.ListCustCodes, &codes.ListAnalCodes,
                      &codes.ComboBank,        &codes.ComboVAT,     &codes.ComboCustomer, &codes.ComboAnal,
                      &codes.ListSTOs};
}

} // namespace

BookSnapshot::BookSnapshot(const core::Book& book)
    : counters_(book.counters), changed_(book.Changed())
{
    const core::TransactionTable& table = book.ledger.Transactions;
    transactions_.reserve(static_cast<std::size_t>(table.UpperBound()));
    // Records are 1-based, so record 1 lands at index 0 and Restore's appends give each line back
    // its old number.
    for (int record = 1; record <= table.UpperBound(); ++record)
        transactions_.emplace_back(table.Line(record));
    const auto lists = listsOf(book.codes);
    for (std::size_t list = 0; list < lists.size(); ++list)
        for (int item = 0; item < lists[list]->ListCount(); ++item)
            lists_[list].push_back(lists[list]->List(item));
}

void BookSnapshot::Restore(core::Book& book) const
{
    core::ClearTransactions(book);
    core::TransactionTable& table = book.ledger.Transactions;
    table.Reserve(static_cast<int>(transactions_.size()));
    for (const std::string& line : transactions_)
        table.Append(line);
    book.counters = counters_;
    const auto lists = listsOf(book.codes);
    for (std::size_t list = 0; list < lists.size(); ++list) {
        lists[list]->Clear();
        for (const std::string& item : lists_[list])
            lists[list]->AddItem(item);
    }
    // The windows heard of the run's changes to the tables as they were made.
    core::AnnounceEveryCodeTable(book);
    // The indexes are rebuilt after the lines are back because their entries name record numbers
    // in the table.
    core::RebuildDateIndex(book);
    core::ResetIndexArray(book, book.ledger.QueryIndex);
    core::ApplyFilterInSortOrder(book);
    // A run only ever marks the book changed, so a book that was changed still is.
    if (!changed_)
        book.MarkUnchanged();
}

} // namespace datafile
