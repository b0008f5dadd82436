/*
 * Reads a file's status once, by path or by open descriptor, and packs device, inode, size and
 * both times into a FileIdentity.
 */
#include "runtime/FileIdentity.h"

#include <sys/stat.h>

#include "runtime/Error.h"

namespace runtime {

namespace {

std::int64_t nanoseconds(const struct timespec& time)
{
    constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    // Seconds and the nanosecond part combine into one count: 2 s and 500 ns give 2,000,000,500.
    return static_cast<std::int64_t>(time.tv_sec) * NanosecondsPerSecond + time.tv_nsec;
}

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

} // namespace

std::optional<FileIdentity> IdentityOfFile(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return identityOf(status);
}

FileIdentity IdentityOfOpenFile(int descriptor)
{
    struct stat status {};
    // Unlike IdentityOfFile, a failed status here raises Path/File access error instead of
    // answering nothing.
    if (::fstat(descriptor, &status) != 0)
        throw Error(PathFileAccessError);
    return identityOf(status);
}

} // namespace runtime
