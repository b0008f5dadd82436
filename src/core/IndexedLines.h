#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/TransactionIndex.h"
#include "core/TransactionRecord.h"
#include "core/TransactionTable.h"

namespace core {

// Hands `take` the line of each entry in turn, until it answers false.
template <typename Take>
void TakeIndexedLines(const TransactionTable& table, std::span<const IndexEntry> entries, Take&& take)
{
    for (const IndexEntry& entry : entries) {
        if (!take(table.Line(entry.RecordNumber)))
            return;
    }
}

} // namespace core
