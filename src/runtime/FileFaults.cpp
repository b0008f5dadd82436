/*
 * Keeps one pending failure per file step in a table shared by the whole process. A test sets it,
 * and each run of the step takes one.
 */
#include "runtime/FileFaults.h"

#include <array>
#include <cstddef>

namespace runtime {

namespace {

struct Fault {
    int code = 0;
    int times = 0;
};

std::array<Fault, static_cast<std::size_t>(FileStep::Count)> faults;

Fault& faultOf(FileStep step)
{
    return faults[static_cast<std::size_t>(step)];
}

} // namespace

void InjectFileFault(FileStep step, int code, int times)
{
    // Replaces any failure still pending for the step instead of adding to its count.
    faultOf(step) = {code, times};
}

void ClearFileFaults()
{
    faults = {};
}

int InjectedFileFault(FileStep step)
{
    Fault& fault = faultOf(step);
    if (fault.times <= 0)
        return 0;
    --fault.times;
    return fault.code;
}

} // namespace runtime
