/*
 * Adds, replaces, deletes and reconciles transactions. Each edit writes the table first and then
 * keeps the date and query indexes in step through the index operations, and most edits end by
 * marking the book changed. Add and replace build the line with AssembleTransactionRecord, and a
 * refused line stores nothing. Deletion only sets the deleted mark, so record numbers stay the
 * same.
 */
#include "core/TransactionEdits.h"

#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/IndexOperations.h"
#include "core/TransactionRecord.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace core {

std::string MarkedDeleted(std::string_view line)
{
    std::string marked(line);
    if (marked.size() < static_cast<std::size_t>(RecordFixedLength))
        marked.resize(static_cast<std::size_t>(RecordFixedLength), ' ');
    marked[static_cast<std::size_t>(RecordColumns::Deleted.start - 1)] = 'Y';
    return marked;
}

void ShowTransactionTableFull(Book& book)
{
    book.messages.ShowErrorBox(
        "You have " + runtime::signedText(TransactionTable::MaxTransactions) +
        " transactions in this file. Any more than this and the system will become unwieldy. Create a new "
        "file or try archiving part of this one. Do NOT attempt to add any more transactions to this file.");
}

bool AddTransaction(Book& book, TransactionFields& fields, std::string_view splitTail)
{
    Ledger& ledger = book.ledger;
    if (ledger.Transactions.IsFull()) {
        ShowTransactionTableFull(book);
        return false;
    }
    const BusyPointer busy(book.services());
    const SequenceCounters countersBefore = book.counters;
    const std::string numberBefore = fields.Number;
    // Only an all-blank Number takes a new one, and a typed number is kept. The invoice counter
    // moves only together with a number taken here.
    if (runtime::rtrim(fields.Number).empty()) {
        fields.Number = book.counters.TakeNextTransactionNumber();
        if (fields.Type == "INV")
            book.counters.AdvanceInvoiceNumber();
    }
    std::optional<std::string> line = AssembleTransactionRecord(book, fields, splitTail);
    if (!line) {
        // Nothing was stored, so no number was given out: a retry must not skip one, nor keep a
        // number the counter would give out again.
        book.counters = countersBefore;
        fields.Number = numberBefore;
        return false;
    }
    return AddStoredTransaction(book, std::move(*line));
}

bool AddStoredTransaction(Book& book, std::string line)
{
    book.ledger.Transactions.Append(line);
    // AddToIndexes answers whether the line entered the grid. The line is stored and the book
    // marked changed either way, so false does not mean it failed.
    const bool inGrid = AddToIndexes(book, line);
    book.MarkChanged(BookChange::Transactions);
    return inGrid;
}

int ReplaceTransaction(Book& book, EditedRecord& edited, TransactionFields& fields, std::string_view splitTail)
{
    const BusyPointer busy(book.services());
    Ledger& ledger = book.ledger;
    const int recordNumber = edited.Number;
    if (!ledger.Transactions.Contains(recordNumber))
        return 0;
    std::optional<std::string> line = AssembleTransactionRecord(book, fields, splitTail);
    if (!line)
        return 0;
    // The book is marked changed even when ChangeInIndexes answers 0.
    ledger.Transactions.Replace(recordNumber, *line);
    const int position = ChangeInIndexes(book, edited, *line);
    book.MarkChanged(BookChange::Transactions);
    return position;
}

bool DeleteTransaction(Book& book, EditedRecord& edited)
{
    const BusyPointer busy(book.services());
    Ledger& ledger = book.ledger;
    const int recordNumber = edited.Number;
    if (!ledger.Transactions.Contains(recordNumber))
        return false;
    // The entries are found by the line as stored, which is what their keys were built from.
    const std::string stored(ledger.Transactions.Line(recordNumber));
    // The line keeps its place, so the record numbers held in index entries do not shift.
    ledger.Transactions.Replace(recordNumber, MarkedDeleted(stored));
    const bool unindexed = DeleteFromIndexes(book, stored, recordNumber);
    book.MarkChanged(BookChange::Transactions);
    // Unfound entries leave the deleted mark and the changed flag set, with `edited` still naming
    // the record.
    if (!unindexed)
        return false;
    edited = EditedRecord{};
    return true;
}

void SetReconciledMark(Book& book, int recordNumber, bool reconciled)
{
    std::string record(book.ledger.Transactions.Line(recordNumber));
    record[static_cast<std::size_t>(RecordColumns::Reconciled.start - 1)] = reconciled ? 'Y' : ' ';
    book.ledger.Transactions.Replace(recordNumber, std::move(record));
    book.MarkChanged(BookChange::Transactions);
}

void ClearTransactions(Book& book)
{
    // Only the table is emptied. The indexes and totals stay, and the book is not marked changed.
    book.ledger.Transactions.Clear();
}

} // namespace core
