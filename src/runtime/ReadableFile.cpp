/*
 * Opens a path as a regular file for reading and reads it from its start. The constructor turns a
 * failed open into the platform's file errors and refuses anything but a regular file. readInto
 * uses positioned reads and keeps no file position, so each call starts again at offset 0.
 */
#include "runtime/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/Error.h"
#include "runtime/SystemCalls.h"

namespace runtime {

namespace {

namespace fs = std::filesystem;

Error errorOfOpening(const fs::path& path, int code)
{
    // Only a missing entry is told apart: with no folder part, or with a folder that is a
    // directory, it is FileNotFound; otherwise the folder itself is missing and it is
    // PathNotFound.
    if (code != ENOENT)
        return errorOfSystemCall(code);
    const fs::path folder = path.parent_path();
    std::error_code ec;
    return Error(folder.empty() || fs::is_directory(folder, ec) ? FileNotFound : PathNotFound);
}

} // namespace

ReadableFile::ReadableFile(const std::filesystem::path& path)
{
    // Not blocking in the open itself, which waits for a FIFO's writer.
    descriptor_ = OpenFile(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0)
        throw errorOfOpening(path, errno);
    struct stat status {};
    const int flags = ::fcntl(descriptor_, F_GETFL);
    // Blocking mode is restored only once the file is known to be regular, so later reads wait
    // normally. Any failed check closes the descriptor before raising, because the destructor does
    // not run when the constructor throws.
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0
        || ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor_);
        throw Error(PathFileAccessError);
    }
    size_ = static_cast<std::size_t>(status.st_size);
}

ReadableFile::~ReadableFile()
{
    ::close(descriptor_);
}

std::size_t ReadableFile::readInto(char* into, std::size_t size) const
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t read = RetryInterrupted(
            [&] { return ::pread(descriptor_, into + done, size - done, static_cast<off_t>(done)); });
        if (read < 0)
            throw errorOfSystemCall(errno);
        // A zero read means the file ended before `size` bytes, because it was cut short since
        // opening, so the count so far is returned.
        if (read == 0)
            break;
        done += static_cast<std::size_t>(read);
    }
    return done;
}

} // namespace runtime
