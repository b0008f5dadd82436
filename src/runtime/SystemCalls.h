#pragma once

#include <sys/types.h>

#include <cerrno>
#include <filesystem>

#include "runtime/FileFaults.h"

namespace runtime {

// Makes a system call again for as long as it is interrupted (a signal arrived while it waited):
// an interrupted call is no failure of the file's, and is never reported as one.
template <typename Call>
auto RetryInterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

// The calls a file's reading and safe writing make, each made again while interrupted, with the
// failure a test may ask of its step (FileFaults.h). They answer as the system calls do.
int OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0);
// `step` is FileStep::FileSync or FileStep::FolderSync.
int SyncFile(int descriptor, FileStep step);
int RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace runtime
