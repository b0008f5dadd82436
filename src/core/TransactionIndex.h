#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/TransactionRecord.h"
#include "runtime/LargeTableAllocator.h"

namespace core {

// How an index key is built from a transaction line.
enum class IndexKind {
    None = 0,      // no order: a blank key
    Date = 1,      // date (record columns 7-14), reference (15-20), number (1-6): the DateIndex
    Reference = 2, // reference, date, number: the query index in reference order
    Query = 3,     // the query index: Date or Reference as the book's sort order says, else None
};

// The orders of the query index: the book's sort order, which the sort menu shows.
enum class QueryOrder { None, ByDate, ByReference };

// The key kind the query index uses under `order`.
IndexKind QueryKeyKind(QueryOrder order);

inline constexpr int IndexKeyWidth = 20;
using IndexKey = std::array<char, IndexKeyWidth>;

// One entry of an index: a record number (a position in the TransactionTable) and its key. Entries
// are small fixed-size values moved whole.
struct IndexEntry {
    std::int16_t RecordNumber = 0;
    IndexKey Key{};
};

// The key of a line for kind Date or Reference (any other kind gives 20 blanks). Missing columns of
// a short line are blanks.
IndexKey BuildIndexKey(std::string_view line, IndexKind kind);
// PutIndexKey (below) for any line, short ones included.
void PutIndexKeyOfAnyLine(std::string_view line, IndexKind kind, IndexKey& key);

namespace key_detail {
// The columns a key is made of all lie within the first KeyedColumns of a line.
inline constexpr std::size_t KeyedColumns = RecordColumns::Reference.start + RecordColumns::Reference.width - 1;

// The key of a line long enough to hold its three parts, put into `key` where it lies.
template <RecordColumn First, RecordColumn Second>
void PutKeyFromParts(std::string_view line, IndexKey& key)
{
    constexpr RecordColumn Third = RecordColumns::Number;
    char* k = key.data();
    const char* l = line.data();
    std::memcpy(k, l + First.start - 1, First.width);
    std::memcpy(k + First.width, l + Second.start - 1, Second.width);
    std::memcpy(k + First.width + Second.width, l + Third.start - 1, Third.width);
}
} // namespace key_detail

// The same key, put into `key`.
inline void PutIndexKey(std::string_view line, IndexKind kind, IndexKey& key)
{
    using key_detail::KeyedColumns;
    using key_detail::PutKeyFromParts;
    namespace C = RecordColumns;
    // A line that holds every keyed column is copied in parts of known widths.
    if (line.size() >= KeyedColumns && kind == IndexKind::Date)
        return PutKeyFromParts<C::Date, C::Reference>(line, key);
    if (line.size() >= KeyedColumns && kind == IndexKind::Reference)
        return PutKeyFromParts<C::Reference, C::Date>(line, key);
    PutIndexKeyOfAnyLine(line, kind, key);
}

// A text blank-padded or cut to a key (the stored form in the data file, a search key).
inline IndexKey MakeIndexKey(std::string_view text)
{
    IndexKey key;
    if (text.size() >= key.size()) {
        std::memcpy(key.data(), text.data(), key.size());
        return key;
    }
    key.fill(' ');
    std::memcpy(key.data(), text.data(), text.size());
    return key;
}
inline std::string_view KeyText(const IndexKey& key) { return {key.data(), key.size()}; }

// Keys compare character by character by character code.
inline bool KeyLess(const IndexKey& a, const IndexKey& b)
{
    return std::memcmp(a.data(), b.data(), a.size()) < 0;
}
inline bool KeyEqual(const IndexKey& a, const IndexKey& b)
{
    return std::memcmp(a.data(), b.data(), a.size()) == 0;
}

using IndexEntries = runtime::LargeTable<IndexEntry>;

// A sorted array of IndexEntry: the DateIndex over the live transactions, or the QueryIndex over
// those that pass the current filter. Positions are 1-based, 1 to UpperBound(), kept in ascending
// key order; an entry equal to existing keys goes after them.
class TransactionIndex {
public:
    int UpperBound() const { return static_cast<int>(entries().size()); }
    bool empty() const { return entries().empty(); }
    // An entry by position; a position outside 1..UpperBound() is error 9 "Subscript out of range".
    const IndexEntry& at(int position) const;
    std::span<const IndexEntry> entries() const
    {
        return entries_ ? std::span<const IndexEntry>(*entries_) : std::span<const IndexEntry>();
    }

    void Clear() { entries_.reset(); }
    void Reserve(int count) { own().reserve(static_cast<std::size_t>(count)); }
    // Adds an entry at the end without ordering it: for building an index that is sorted afterwards
    // and for reading an index back from its stored form.
    void Append(const IndexEntry& entry) { own().push_back(entry); }
    // Takes these entries as the whole index, in their order: for an index read back whole.
    void Assign(IndexEntries entries) { entries_ = std::make_shared<IndexEntries>(std::move(entries)); }

    // Adds an entry in its place: after every key that is not greater. Answers its position.
    int Insert(const IndexEntry& entry);
    // Removes the entry at `position`; the following entries move down by one.
    void Remove(int position);
    // Gives the entry at `position` a new key (its record number stays) and moves it to its place.
    int Rekey(int position, const IndexKey& key);
    // Moves the entry at `position` to its place among otherwise ordered entries. Answers the new
    // position; equal keys never pass each other.
    int SiftIndexEntry(int position);
    // Replaces a key where it stands, without moving it: for re-keying every entry and sorting once.
    void setKey(int position, const IndexKey& key);

    // The position of the entry with this key: among equal keys the one naming `recordNumber` when
    // there is one, else the first of them. 0 when no key is equal or the index is empty.
    int FindIndexEntry(const IndexKey& key, int recordNumber = 0) const;
    // The starting point for a scan from `key` (blank-padded or cut to 20): 1 when the first key is
    // not below it, else the first position whose key is greater, else the last position (the caller
    // still tests that entry). 0 for an empty index. An 8-character date finds the first
    // transaction on or after that date.
    int FindIndexLowerBound(std::string_view key) const;

    // Orders the entries first..last (clamped to the index) by key; equal keys keep their order.
    void SortIndex(int first, int last);
    void SortIndex() { SortIndex(1, UpperBound()); }

private:
    // The entries to change, copied first where a copy of this index shares them.
    IndexEntries& own();

    // Shared by the copies of an index until one of them changes: a query index that repeats the
    // date index costs no copy. None while the index is empty.
    std::shared_ptr<IndexEntries> entries_;
};

} // namespace core
