/*
 * Takes buffers of 256 KiB or more as 2 MiB-aligned memory advised toward huge pages, and smaller
 * ones from the heap. The size passed back on release picks which free to use.
 */
#include "runtime/LargeTableAllocator.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace runtime {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr std::size_t HugePagesFrom = HugePage / 8;

std::size_t roundUpToHugePages(std::size_t size)
{
    // For example, 3 MiB rounds to 4 MiB, a whole multiple of the alignment that aligned_alloc
    // needs.
    return (size + HugePage - 1) / HugePage * HugePage;
}

} // namespace

void* TakeLargeMemory(std::size_t size)
{
    if (size < HugePagesFrom)
        return ::operator new(size);
    // The kernel lays a huge page only where a whole aligned 2 MiB lies in the memory.
    const std::size_t rounded = roundUpToHugePages(size);
    void* const memory = std::aligned_alloc(HugePage, rounded);
    if (memory == nullptr)
        throw std::bad_alloc();
    ::madvise(memory, rounded, MADV_HUGEPAGE);
    return memory;
}

void GiveLargeMemory(void* memory, std::size_t size) noexcept
{
    if (size < HugePagesFrom)
        ::operator delete(memory);
    else
        std::free(memory);
}

std::shared_ptr<char[]> LargeText(std::size_t size)
{
    return std::shared_ptr<char[]>(static_cast<char*>(TakeLargeMemory(size)),
                                   [size](char* text) { GiveLargeMemory(text, size); });
}

} // namespace runtime
