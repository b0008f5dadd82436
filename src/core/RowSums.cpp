/*
 * Sums one row of a report total table over columns 1 to a count. Both functions share one checked
 * loop, and each counts either every value or only those above zero.
 */
#include "core/RowSums.h"

#include <cstddef>

#include "runtime/Error.h"

namespace core {

namespace {

template <class Counts>
Money sumRow(const NumberTable& table, int row, int columns, Counts counts)
{
    if (columns < 1)
        return {};
    // Checked after the empty case, so 0 columns never raises, even for a missing row; a row of
    // size 5 allows columns 1 to 4.
    if (row < 0 || static_cast<std::size_t>(row) >= table.size()
        || static_cast<std::size_t>(columns) >= table[static_cast<std::size_t>(row)].size())
        throw runtime::Error(runtime::SubscriptOutOfRange);
    const auto& values = table[static_cast<std::size_t>(row)];
    Money sum;
    for (std::size_t column = 1; column <= static_cast<std::size_t>(columns); ++column) {
        if (counts(values[column]))
            sum += values[column];
    }
    return sum;
}

} // namespace

Money SumArrayRow(const NumberTable& table, int row, int columns)
{
    return sumRow(table, row, columns, [](Money) { return true; });
}

Money SumArrayRowPositive(const NumberTable& table, int row, int columns)
{
    return sumRow(table, row, columns, [](Money value) { return value > Money(); });
}

} // namespace core
