#pragma once

#include <string>
#include <string_view>

#include "core/EditedRecord.h"

namespace core {

class Book;
struct TransactionFields;

// The line with its deleted column set; a line too short to have that column is first completed
// with blanks to the fixed part's length.
std::string MarkedDeleted(std::string_view line);
// Appends a transaction with its split tail and indexes it. A blank Number takes the next
// transaction number (and an "INV" then advances the invoice counter). Refused, with the "You have  32766 transactions ..."
// message, when the table is full; a record that does not assemble is not stored, and leaves the
// counters and `fields` as they were. Answers false also when the transaction is stored but the
// current filter leaves it out of the grid.
bool AddTransaction(Book& book, TransactionFields& fields, std::string_view splitTail);
// Appends a record already in stored form, keeping its number, and indexes it; answers as
// AddTransaction does.
bool AddStoredTransaction(Book& book, std::string line);

// The message that refuses a transaction the full table cannot take.
void ShowTransactionTableFull(Book& book);

// Stores `fields` with `splitTail` over the edited record and moves its index entries from its
// line, which then holds the new line (ChangeInIndexes). Answers the transaction's position in the
// QueryIndex, or 0 when nothing was stored, a step failed, or the transaction left the filter.
int ReplaceTransaction(Book& book, EditedRecord& edited, TransactionFields& fields, std::string_view splitTail);

// Marks the edited record deleted (its line stays until the book is packed) and removes its index
// entries; on success `edited` names no transaction any more. False for a number outside the table
// or when its entries were not found.
bool DeleteTransaction(Book& book, EditedRecord& edited);

// Sets (`reconciled`) or clears the reconciled mark of stored record `recordNumber` and marks the
// book changed. The mark is in no index key, so the indexes stay as they are.
void SetReconciledMark(Book& book, int recordNumber, bool reconciled);

// Empties the table.
void ClearTransactions(Book& book);

} // namespace core
