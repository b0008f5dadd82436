#pragma once

#include <cstddef>
#include <memory>

namespace runtime {

// A large file's bytes mapped where they lie in the system's file cache instead of copied into
// fresh memory, which a fresh process would have to clear first. A mapping shows the file as it is
// now, not as it was when mapped: a change written into the file would change the bytes under
// their reader, and a file cut short would end the program at the first look past its new end. So
// a file is mapped only under a read lease: before any program may open the file for writing or
// cut it, the system tells this one, which then copies the mapped bytes into memory of its own, in
// the same place, and gives the lease back (the other program waits meanwhile). Where no lease can
// be had (a file open for writing, another user's file, a file system without leases), the file is
// not mapped and its reader reads it.
class LeasedFileMap {
public:
    // The file open for reading on `descriptor` (which stays its opener's), mapped whole; nothing
    // where it cannot be mapped so.
    static std::unique_ptr<LeasedFileMap> Map(int descriptor);
    ~LeasedFileMap();
    LeasedFileMap(const LeasedFileMap&) = delete;
    LeasedFileMap& operator=(const LeasedFileMap&) = delete;

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    LeasedFileMap(int slot, const char* data, std::size_t size) : slot_(slot), data_(data), size_(size) {}

    int slot_;
    const char* data_;
    std::size_t size_;
};

} // namespace runtime
