/*
 * Keeps the date index and the query index of the book's transactions in step with the transaction
 * table, and rebuilds or checks them. The date index holds the live records keyed by date. The
 * query index holds the records that pass CurrentFilter, keyed for the book's sort order, and the
 * ledger's Totals sum their signed amounts; each insert, rekey and delete of a query entry here
 * adjusts those Totals. Edits go through AddToIndexes, ChangeInIndexes and DeleteFromIndexes.
 * ApplyFilterToIndex refills the query index from the date index, and RepairIndexes checks both
 * indexes against the table and rebuilds what disagrees.
 */
#include "core/IndexOperations.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/FilterMatch.h"
#include "core/RecordField.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace core {

namespace {

bool IsDeleted(std::string_view line)
{
    return RecordFlag(line, RecordColumns::Deleted);
}

// Tested as a query, so a record past ToDate simply fails and never gives FilterPastToDate.
bool PassesCurrentFilter(const Book& book, std::string_view line)
{
    return IsTransactionInFilter(line, IndexKind::Query, book.ledger.Filters.CurrentFilter) == FilterPasses;
}

int ChangeEntries(Book& book, std::string_view oldLine, std::string_view newLine, int recordNumber,
                  EditedRecord& edited)
{
    Ledger& ledger = book.ledger;
    // The date entry is always rekeyed first; when that fails, the query index is left alone.
    if (IndexChange(book, ledger.DateIndex, IndexKind::Date, oldLine, newLine, recordNumber) == 0) {
        book.messages.ShowErrorBox("Unable to change Date index...");
        return 0;
    }
    if (PassesCurrentFilter(book, newLine)) {
        const int position = IndexChange(book, ledger.QueryIndex, IndexKind::Query, oldLine, newLine, recordNumber);
        if (position == 0)
            book.messages.ShowErrorBox("Unable to change Query index...");
        // The answer is the entry's new position in the query index, or 0 after a failure message.
        return position;
    }
    if (!IndexDelete(book, ledger.QueryIndex, IndexKind::Query, oldLine, recordNumber)) {
        book.messages.ShowErrorBox("Unable to delete Query Index record");
        return 0;
    }
    // The record has left the query, so the edited record names none and the rows are announced.
    // Here 0 is the answer without any failure.
    edited.Number = 0;
    book.changes.Announce(BookChange::Rows);
    return 0;
}

bool SameEntries(const TransactionIndex& a, const TransactionIndex& b)
{
    // Entries have no padding, so equal entries are equal bytes.
    static_assert(std::has_unique_object_representations_v<IndexEntry>);
    // Indexes that share their entries (a loaded query index that repeats the date index) are
    // the same without a look.
    return a.UpperBound() == b.UpperBound()
           && (a.empty() || a.entries().data() == b.entries().data()
               || std::memcmp(a.entries().data(), b.entries().data(), a.entries().size_bytes()) == 0);
}

// True when `key` is the key of `kind` of the record whose key of kind Date is `dateKey`.
bool KeyMatchesDateKey(const IndexKey& key, const IndexKey& dateKey, IndexKind kind)
{
    // A Date key starts with the date, followed by the reference. A Reference key swaps those two,
    // and the remainder up to the record number compares directly.
    constexpr std::size_t date = RecordColumns::Date.width;
    constexpr std::size_t reference = RecordColumns::Reference.width;
    switch (kind) {
    case IndexKind::Date: return KeyEqual(key, dateKey);
    case IndexKind::Reference:
        // The reference first, then the date; the number stays last.
        return std::memcmp(key.data(), dateKey.data() + date, reference) == 0
               && std::memcmp(key.data() + reference, dateKey.data(), date) == 0
               && std::memcmp(key.data() + date + reference, dateKey.data() + date + reference, key.size() - date - reference) == 0;
    case IndexKind::None:
    case IndexKind::Query: break;
    }
    // The key of any other kind is blank.
    return KeyEqual(key, BuildIndexKey({}, kind));
}

// True when no record is named by two of the entries, whose record numbers lie within `records`.
bool NamesEachRecordOnce(std::span<const IndexEntry> entries, std::size_t records)
{
    // One mark per record number, with index 0 unused. The caller has already checked that each
    // number lies within `records`.
    std::vector<char> named(records + 1);
    for (const IndexEntry& entry : entries) {
        char& mark = named[static_cast<std::size_t>(entry.RecordNumber)];
        if (mark)
            return false;
        mark = 1;
    }
    return true;
}

// One walk over the entries: each names a different live record of those `summaries` describe,
// carries that record's key of `kind` and follows the entry before it in key order. Answers the
// totals of the signed amounts of the records named, or nothing when an entry fails.
std::optional<QueryTotals> EntriesMatchRecords(std::span<const IndexEntry> entries,
                                               std::span<const RecordSummary> summaries, IndexKind kind)
{
    QueryTotals totals;
    bool keysRepeat = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IndexEntry& entry = entries[i];
        const auto recordNumber = static_cast<std::size_t>(entry.RecordNumber);
        // Record numbers are 1-based, so 0, negatives and numbers past the table all fail.
        if (entry.RecordNumber < 1 || recordNumber > summaries.size())
            return std::nullopt;
        const RecordSummary& summary = summaries[recordNumber - 1];
        if (!summary.live() || !KeyMatchesDateKey(entry.Key, summary.dateKey, kind))
            return std::nullopt;
        // Keys must never descend. Equal neighbours are allowed but noted, so that the duplicate
        // check below runs.
        if (i > 0 && !KeyLess(entries[i - 1].Key, entry.Key)) {
            if (!KeyEqual(entries[i - 1].Key, entry.Key))
                return std::nullopt;
            keysRepeat = true;
        }
        // Deleted records have already been refused, so only live records' amounts are summed.
        totals.AddPence(summary.signedPence);
    }
    // Each entry carries the key of the record it names, so entries whose keys all differ name
    // different records: only repeated keys call for a mark per record.
    if (keysRepeat && !NamesEachRecordOnce(entries, summaries.size()))
        return std::nullopt;
    return totals;
}

std::vector<RecordSummary> SummarizeTable(const TransactionTable& table)
{
    // One summary per table slot, deleted records included, so summaries[n - 1] describes record
    // n.
    std::vector<RecordSummary> summaries(static_cast<std::size_t>(table.UpperBound()));
    for (int recordNumber = 1; recordNumber <= table.UpperBound(); ++recordNumber)
        SummarizeRecord(table.Line(recordNumber), summaries[static_cast<std::size_t>(recordNumber - 1)]);
    return summaries;
}

} // namespace

IndexKind ResolveIndexKind(const Book& book, IndexKind kind)
{
    // Only Query is mapped, to the kind of key the sort order needs; Date and Reference pass
    // through unchanged.
    if (kind != IndexKind::Query)
        return kind;
    return QueryKeyKind(book.ledger.SortOrder);
}

int IndexInsert(Book& book, TransactionIndex& index, IndexKind kind, std::string_view line, int recordNumber)
{
    // The key uses the resolved kind, but Totals follow the kind as asked, so only the query index
    // moves them.
    const IndexEntry entry{static_cast<std::int16_t>(recordNumber), BuildIndexKey(line, ResolveIndexKind(book, kind))};
    const int position = index.Insert(entry);
    if (kind == IndexKind::Query)
        book.ledger.Totals.Add(GetSignedAmount(line));
    return position;
}

int IndexChange(Book& book, TransactionIndex& index, IndexKind kind, std::string_view oldLine,
                std::string_view newLine, int recordNumber)
{
    const IndexKind keyKind = ResolveIndexKind(book, kind);
    // The old line's key together with the record number locates the entry. A line that differs
    // from the one indexed gives another key and is not found.
    const int found = index.FindIndexEntry(BuildIndexKey(oldLine, keyKind), recordNumber);
    if (found == 0) {
        book.messages.ShowErrorBox(" Chop - Unable to find key " + std::string(oldLine));
        return 0;
    }
    const IndexKey newKey = BuildIndexKey(newLine, keyKind);
    // A new key that is nothing but blanks is refused, and the entry keeps its old key.
    if (runtime::ltrim(KeyText(newKey)).empty()) {
        book.messages.ShowErrorBox("Unable to extract new key - " + std::string(newLine));
        return 0;
    }
    const int position = index.Rekey(found, newKey);
    if (kind == IndexKind::Query) {
        // The old amount is taken out and the new one added, so Totals move by the difference.
        book.ledger.Totals.Take(GetSignedAmount(oldLine));
        book.ledger.Totals.Add(GetSignedAmount(newLine));
    }
    return position;
}

bool IndexDelete(Book& book, TransactionIndex& index, IndexKind kind, std::string_view line, int recordNumber)
{
    const int found = index.FindIndexEntry(BuildIndexKey(line, ResolveIndexKind(book, kind)), recordNumber);
    if (found == 0) {
        // The kind is shown as its number.
        book.messages.ShowErrorBox(" Chop - Unable to find key, index = '" +
                                   runtime::signedText(static_cast<int>(kind)) + "'" + std::string(line));
        return false;
    }
    index.Remove(found);
    if (kind == IndexKind::Query)
        book.ledger.Totals.Take(GetSignedAmount(line));
    return true;
}

bool AddToIndexes(Book& book, std::string_view line)
{
    Ledger& ledger = book.ledger;
    if (IsDeleted(line))
        return false;
    // The line is taken to be the table's last record, so it must already be appended when this is
    // called.
    const int recordNumber = ledger.Transactions.UpperBound();
    IndexInsert(book, ledger.DateIndex, IndexKind::Date, line, recordNumber);
    // A line outside the filter goes into the date index only, and the rows are announced only on
    // this path.
    if (!PassesCurrentFilter(book, line)) {
        book.changes.Announce(BookChange::Rows);
        return false;
    }
    IndexInsert(book, ledger.QueryIndex, IndexKind::Query, line, recordNumber);
    return true;
}

int ChangeInIndexes(Book& book, EditedRecord& edited, std::string_view newLine)
{
    // The new line is held before the rows are announced: a window that lets go of the record when
    // the transaction leaves the filter leaves it naming none.
    const std::string oldLine = std::exchange(edited.Line, std::string(newLine));
    // edited.Number names the record; ChangeEntries sets it to 0 when the record leaves the query.
    return ChangeEntries(book, oldLine, newLine, edited.Number, edited);
}

bool DeleteFromIndexes(Book& book, std::string_view line, int recordNumber)
{
    Ledger& ledger = book.ledger;
    // The date entry goes first; when it cannot be found, the query index is not touched.
    if (!IndexDelete(book, ledger.DateIndex, IndexKind::Date, line, recordNumber))
        return false;
    if (!IndexDelete(book, ledger.QueryIndex, IndexKind::Query, line, recordNumber))
        return false;
    book.changes.Announce(BookChange::Rows);
    return true;
}

void ResetIndexArray(Book& book, TransactionIndex& index)
{
    index.Clear();
    // Totals belong to the query index, so only clearing that index resets them.
    if (&index == &book.ledger.QueryIndex)
        book.ledger.Totals.Reset();
}

void RebuildIndexKeys(Book& book, TransactionIndex& index, IndexKind kind)
{
    // The busy pointer is shown for the whole rebuild and released when `busy` goes out of scope.
    const BusyPointer busy(book.services());
    const TransactionTable& table = book.ledger.Transactions;
    const IndexKind keyKind = ResolveIndexKind(book, kind);
    TransactionIndex rekeyed;
    rekeyed.Reserve(index.UpperBound());
    for (const IndexEntry& entry : index.entries())
        if (table.Contains(entry.RecordNumber))
            rekeyed.Append({entry.RecordNumber, BuildIndexKey(table.Line(entry.RecordNumber), keyKind)});
    // Entries are appended unordered and sorted once; the rebuilt index then replaces the old one
    // whole.
    rekeyed.SortIndex();
    index = std::move(rekeyed);
}

void RebuildDateIndex(Book& book)
{
    Ledger& ledger = book.ledger;
    const TransactionTable& table = ledger.Transactions;
    ResetIndexArray(book, ledger.DateIndex);
    ledger.DateIndex.Reserve(table.UpperBound());
    for (int recordNumber = 1; recordNumber <= table.UpperBound(); ++recordNumber) {
        const std::string_view line = table.Line(recordNumber);
        // Deleted records get no entry; the index is sorted once after the whole table has been
        // read.
        if (!IsDeleted(line))
            ledger.DateIndex.Append({static_cast<std::int16_t>(recordNumber), BuildIndexKey(line, IndexKind::Date)});
    }
    ledger.DateIndex.SortIndex();
}

int ApplyFilterToIndex(Book& book, IndexKind kind)
{
    const BusyPointer busy(book.services());
    Ledger& ledger = book.ledger;
    const FilterSetup& filter = ledger.Filters.CurrentFilter;
    const TransactionIndex& source = ledger.DateIndex;
    ResetIndexArray(book, ledger.QueryIndex);

    int start = 1;
    // In a date-ordered scan with a date criterion, the scan starts at the first entry not before
    // FromDate, and the earlier entries are never read.
    if (kind == IndexKind::Date && IsOn(filter.DateOn))
        start = source.FindIndexLowerBound(filter.FromDate.view());
    const IndexKind keyKind = ResolveIndexKind(book, IndexKind::Query);
    // Passing entries are gathered in scan order and ordered once at the end: the same order that
    // inserting them one by one gives, without moving entries on every insert.
    const FilterMatcher matcher(filter);
    // A lower bound of 0 or less still starts the scan at the first entry.
    const int first = std::max(start, 1);
    // Reserves room for every entry from `first` on, which is the most that can pass.
    ledger.QueryIndex.Reserve(source.UpperBound() - first + 1);
    int count = 0;
    for (int position = first; position <= source.UpperBound(); ++position) {
        const IndexEntry& entry = source.at(position);
        const std::string_view line = ledger.Transactions.Line(entry.RecordNumber);
        const int answer = matcher.Match(line, kind);
        // Past ToDate in date order, every later entry is later still, so the rest of the index is
        // not read.
        if (answer == FilterPastToDate)
            break;
        if (answer != FilterPasses)
            continue;
        // The date index's key is the query key of a query in date order.
        ledger.QueryIndex.Append({entry.RecordNumber, keyKind == IndexKind::Date ? entry.Key : BuildIndexKey(line, keyKind)});
        ledger.Totals.Add(GetSignedAmount(line));
        ++count;
    }
    ledger.QueryIndex.SortIndex();
    return count;
}

int ApplyFilterInSortOrder(Book& book)
{
    switch (book.ledger.SortOrder) {
    case QueryOrder::ByDate: return ApplyFilterToIndex(book, IndexKind::Date);
    // The query is first filtered with the date-order scan, which can skip and stop by date, and
    // then rekeyed by reference.
    case QueryOrder::ByReference: {
        const int count = ApplyFilterToIndex(book, IndexKind::Date);
        RebuildIndexKeys(book, book.ledger.QueryIndex, IndexKind::Reference);
        return count;
    }
    case QueryOrder::None: break;
    }
    // QueryOrder::None leaves the query index untouched and reports no passes.
    return 0;
}

int ApplyCurrentFilter(Book& book)
{
    FilterStore& filters = book.ledger.Filters;
    // The filter being applied is also kept as the previous one, so "(PREVIOUS)" finds the filter
    // applied last.
    filters.PreviousFilter = filters.CurrentFilter;
    const int passed = ApplyFilterInSortOrder(book);
    book.changes.Announce(BookChange::FilterApplied);
    return passed;
}

void RecalculateQueryTotals(Book& book)
{
    Ledger& ledger = book.ledger;
    // Sums the query index's entries as they stand, which suits an index changed without Totals
    // being kept.
    ledger.Totals.Reset();
    for (const IndexEntry& entry : ledger.QueryIndex.entries())
        ledger.Totals.Add(GetSignedAmount(ledger.Transactions.Line(entry.RecordNumber)));
}

bool IndexMatchesTable(const Book& book, const TransactionIndex& index, IndexKind kind)
{
    // The whole table is summarised on every call.
    const std::vector<RecordSummary> summaries = SummarizeTable(book.ledger.Transactions);
    return EntriesMatchRecords(index.entries(), summaries, ResolveIndexKind(book, kind))
        .has_value();
}

bool SummarizeRecord(std::string_view line, RecordSummary& summary)
{
    // Every record, deleted ones too, gets its date key; only a live record whose amount is in
    // range adds its signed pence. The answer says whether the amount is in range.
    PutIndexKey(line, IndexKind::Date, summary.dateKey);
    const std::int64_t written = WrittenAmountPence(line);
    // The written form's eleven characters cannot reach the limit: only another form is checked.
    const bool inRange = written != NotWrittenForm || RecordAmountInRange(line);
    summary.isLive = !IsDeleted(line);
    summary.signedPence = summary.isLive && inRange ? SignedPenceOf(line, written) : 0;
    return inRange;
}

bool RepairIndexes(Book& book)
{
    const std::vector<RecordSummary> summaries = SummarizeTable(book.ledger.Transactions);
    // Counts the live records, so that the date index can be checked by size before it is walked.
    const auto live = std::count_if(summaries.begin(), summaries.end(), [](const RecordSummary& s) { return s.live(); });
    return RepairIndexes(book, {summaries, static_cast<std::size_t>(live)});
}

bool RepairIndexes(Book& book, const IndexesAsRead& read)
{
    Ledger& ledger = book.ledger;
    const TransactionTable& table = ledger.Transactions;
    const std::span<const RecordSummary> summaries = read.summaries;
    // The summaries must describe exactly the table as it stands, one summary per record.
    if (summaries.size() != static_cast<std::size_t>(table.UpperBound()))
        throw std::invalid_argument("the record summaries do not match the table");
    const IndexKind queryKind = ResolveIndexKind(book, IndexKind::Query);
    // Where every transaction passes the filter in date order the query index repeats the date
    // index, and one walk checks both.
    const bool queryIsDate = queryKind == IndexKind::Date
                             && SameEntries(ledger.QueryIndex, ledger.DateIndex);
    std::optional<QueryTotals> dateTotals;
    // The date index must hold one entry per live record. A size mismatch skips the walk and
    // leaves the index to be rebuilt.
    if (ledger.DateIndex.entries().size() == read.liveRecords)
        dateTotals = EntriesMatchRecords(ledger.DateIndex.entries(), summaries, IndexKind::Date);
    const bool dateMatches = dateTotals.has_value();
    // When the query index repeats the date index, the date walk's totals serve for both.
    // Otherwise the query index is walked only after the date index matched, because rebuilding
    // the date index also refills the query index.
    std::optional<QueryTotals> queryTotals = queryIsDate ? dateTotals : std::nullopt;
    if (dateMatches && !queryIsDate)
        queryTotals = EntriesMatchRecords(ledger.QueryIndex.entries(), summaries, queryKind);
    // Both indexes agree with the table, so Totals take the sums just made and nothing is rebuilt;
    // false means no repair was needed.
    if (queryTotals) {
        ledger.Totals = *queryTotals;
        return false;
    }
    // Only a mismatching date index is rebuilt. The query index is refilled from it either way,
    // and its totals are recomputed.
    if (!dateMatches)
        RebuildDateIndex(book);
    ApplyFilterInSortOrder(book);
    RecalculateQueryTotals(book);
    return true;
}

} // namespace core
