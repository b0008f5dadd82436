/*
 * Every record is a view held in lines_, backed either by adopted file text kept alive through
 * adoptedText_ or by its own heap string in owned_. Append and Replace store the line through own.
 * Clear and AdoptLines drop both kinds of storage together.
 */
#include "core/TransactionTable.h"

#include <stdexcept>

namespace core {

std::string_view TransactionTable::Line(int recordNumber) const
{
    if (!Contains(recordNumber))
        return {};
    return lines_[static_cast<std::size_t>(recordNumber - 1)];
}

std::string_view TransactionTable::own(std::size_t index, std::string line)
{
    // Only tables that change keep a string per record.
    if (owned_.size() < lines_.size())
        owned_.resize(lines_.size());
    // Replacing a record frees its previous string, so a view of it taken earlier from Line no
    // longer holds.
    owned_[index] = std::make_unique<std::string>(std::move(line));
    return *owned_[index];
}

bool TransactionTable::Append(std::string line)
{
    if (IsFull())
        return false;
    // The slot is added before own runs, so own sees the new size and grows owned_ to cover the
    // new index.
    lines_.emplace_back();
    lines_.back() = own(lines_.size() - 1, std::move(line));
    return true;
}

bool TransactionTable::Replace(int recordNumber, std::string line)
{
    if (!Contains(recordNumber))
        return false;
    const auto index = static_cast<std::size_t>(recordNumber - 1);
    lines_[index] = own(index, std::move(line));
    return true;
}

void TransactionTable::Clear()
{
    lines_.clear();
    owned_.clear();
    adoptedText_.reset();
}

void TransactionTable::AdoptLines(std::shared_ptr<const void> textKeeper, Lines lines)
{
    if (lines.size() > static_cast<std::size_t>(MaxTransactions))
        throw std::length_error("more lines than a table of transactions holds");
    // Clearing first also empties owned_, so strings of the old table do not linger beside the
    // adopted lines.
    Clear();
    lines_ = std::move(lines);
    adoptedText_ = std::move(textKeeper);
}

} // namespace core
