#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/LargeTableAllocator.h"


namespace core {

// The transactions of the open company, one stored record line each. A transaction's record number
// is its position, 1 to UpperBound(); a deleted transaction keeps its place (with "Y" in its
// deleted column) until the book is packed.
class TransactionTable {
public:
    // The most transactions a book holds: record numbers are 16-bit.
    static constexpr int MaxTransactions = 32766;

    // Each record's line, by position.
    using Lines = runtime::LargeTable<std::string_view>;

    int UpperBound() const { return static_cast<int>(lines_.size()); }
    bool IsFull() const { return UpperBound() >= MaxTransactions; }
    // True for a record number that names a line of the table.
    bool Contains(int recordNumber) const { return recordNumber >= 1 && recordNumber <= UpperBound(); }

    // The line of a record; the empty text for a number outside the table, so a stale or damaged
    // record number never reads outside the table.
    std::string_view Line(int recordNumber) const;

    // Adds a line as the new last record. False, and nothing added, when the table is full.
    bool Append(std::string line);
    // Overwrites a record; false for a number outside the table.
    bool Replace(int recordNumber, std::string line);
    void Clear();
    void Reserve(int count) { lines_.reserve(static_cast<std::size_t>(count)); }

    // Makes `lines` the whole table without copying them: they lie in text (a data file as read)
    // that `textKeeper` keeps, which the table holds for as long as one of them is kept. At most
    // MaxTransactions. The list itself becomes the table's.
    void AdoptLines(std::shared_ptr<const void> textKeeper, Lines lines);

private:
    // Where a record's line is held once added or replaced: a string of its own, by record number,
    // that stays where it is when the table grows. An adopted line has none; it lies in the text.
    std::string_view own(std::size_t index, std::string line);

    std::shared_ptr<const void> adoptedText_;
    Lines lines_;
    std::vector<std::unique_ptr<std::string>> owned_;
};

} // namespace core
