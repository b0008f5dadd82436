#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace runtime {

// Memory of `size` bytes for a large buffer that is filled as soon as it is taken (a file's text, a
// table a load builds), not cleared. A fresh process is given fresh memory a 4 KiB page at a time,
// and on the virtual machines measured the first touch of each page costs 10 to 25 microseconds,
// far more than filling it: a full book's text and tables would take some 2,300 of them. So memory
// of 256 KiB or more is asked to lie in 2 MiB pages where the kernel offers them on request (only
// advice: elsewhere it is ordinary memory); smaller memory comes from the heap. Given back
// with GiveLargeMemory and the same size.
void* TakeLargeMemory(std::size_t size);
void GiveLargeMemory(void* memory, std::size_t size) noexcept;

// A file's text read whole: memory from TakeLargeMemory that is given back with the last holder.
std::shared_ptr<char[]> LargeText(std::size_t size);

// Allocates a table's values with TakeLargeMemory: a table a load sizes once from the file's counts.
template <typename T>
struct LargeTableAllocator {
    using value_type = T;

    LargeTableAllocator() = default;
    template <typename U>
    LargeTableAllocator(const LargeTableAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(TakeLargeMemory(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { GiveLargeMemory(memory, count * sizeof(T)); }

    template <typename U>
    bool operator==(const LargeTableAllocator<U>&) const noexcept
    {
        return true;
    }
};

// A table of T in such memory.
template <typename T>
using LargeTable = std::vector<T, LargeTableAllocator<T>>;

} // namespace runtime
