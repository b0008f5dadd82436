#pragma once

#include <cstddef>
#include <filesystem>

namespace runtime {

// A regular file open for reading, closed with this object. Every file the system reads is opened
// here: a FIFO, a device or a socket given as a file would block the program in its open or read
// for ever, so anything but a regular file is refused before a byte is read.
class ReadableFile {
public:
    // Opens the file a path leads to (through its links). A missing file raises 53, a missing
    // folder 76, a folder or any other file that is not a regular one 75.
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    int descriptor() const { return descriptor_; }
    // The file's size when it was opened.
    std::size_t size() const { return size_; }
    // Reads up to `size` bytes from the start into `into`; answers how many were read, fewer where
    // the file was cut short meanwhile. A failed read raises.
    std::size_t readInto(char* into, std::size_t size) const;

private:
    int descriptor_ = -1;
    std::size_t size_ = 0;
};

} // namespace runtime
