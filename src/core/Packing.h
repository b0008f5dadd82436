#pragma once

#include "core/EditedRecord.h"

namespace core {

class Book;

// Removes the transactions marked deleted for good: the kept lines are renumbered by position
// (their transaction numbers stay, and the edited record's number follows its line, 0 when that
// line was deleted), and both indexes are rebuilt under the current filter; showing the book again is
// left to the caller, which may change more before it does. The packed table is built beside the
// old one and replaces it only when it is complete, so a failure (reported, answer false) leaves
// the book as it was.
bool PackTransactions(Book& book, EditedRecord& edited);

} // namespace core
