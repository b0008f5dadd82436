/*
 * Reads and writes the 51-character split entries of a transaction's split tail, by fixed column
 * positions counted from 1.
 */
#include "core/SplitEntry.h"

#include "core/MoneyFormat.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace core {

int SplitEntryCount(std::string_view tail)
{
    // A 101-character tail gives 101 / 51 = 1.98, which counts as 2 entries.
    return runtime::toInt32(static_cast<double>(tail.size()) / SplitEntryWidth);
}

SplitEntry ReadSplitEntry(std::string_view tail, int index)
{
    // runtime::mid counts from 1, so entry 1 starts at character 52.
    const int start = index * SplitEntryWidth + 1;
    SplitEntry entry;
    entry.Number = runtime::mid(tail, start, 3);
    entry.Memo = runtime::mid(tail, start + 3, 30);
    entry.Amount = MoneyOfText(runtime::mid(tail, start + 33, 11));
    entry.VatCode = runtime::mid(tail, start + 44, 3);
    return entry;
}

void AppendSplitEntry(std::string& tail, const SplitEntry& entry)
{
    tail += runtime::padRight(entry.Number, 3) + runtime::padRight(entry.Memo, 30) + FormatAmountPlain(entry.Amount) +
            runtime::padRight(entry.VatCode, 3) + runtime::space(4);
}

} // namespace core
