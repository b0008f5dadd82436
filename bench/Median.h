#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The middle of the values (the upper middle of an even count): what a run of timings reports,
// as one slow run, woken late by a busy machine, does not move it.
template <typename Value>
Value Median(std::vector<Value> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
