#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/TransactionIndex.h"
#include "core/TransactionRecord.h"
#include "core/TransactionTable.h"

namespace core {

// Asks the processor for the fixed columns of a stored line about to be read. A prefetch never
// faults, so the empty line of a record number outside the table does nothing.
inline void PrefetchRecordLine(std::string_view line)
{
    constexpr std::size_t CacheLine = 64;
    const char* const text = line.data();
    for (std::size_t at = 0; at < RecordFixedLength; at += CacheLine)
        __builtin_prefetch(text + at);
    __builtin_prefetch(text + RecordFixedLength - 1);
}

// Hands `take` the line of each entry in turn, until it answers false. The lines of an index lie
// anywhere in memory: the line a few entries ahead is asked for as each is taken, so a pass over a
// full book does not wait for every line at its first look.
template <typename Take>
void TakeIndexedLines(const TransactionTable& table, std::span<const IndexEntry> entries, Take&& take)
{
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + Ahead < entries.size())
            PrefetchRecordLine(table.Line(entries[i + Ahead].RecordNumber));
        if (!take(table.Line(entries[i].RecordNumber)))
            return;
    }
}

} // namespace core
