/*
 * Wraps open, fsync and rename so that each first asks the test fault hook about its step and then
 * calls the system, repeating the whole attempt while it is interrupted.
 */
#include "runtime/SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace runtime {

namespace {

// The call, or the failure a test has asked of its step.
template <typename Call>
int unlessInjected(FileStep step, Call call)
{
    return RetryInterrupted([&] {
        // An injected fault sets errno and answers -1 like a failed call, so an injected EINTR is
        // retried just as a real one is.
        if (const int code = InjectedFileFault(step))
            return errno = code, -1;
        return call();
    });
}

} // namespace

int OpenFile(const std::filesystem::path& path, int flags, mode_t mode)
{
    return unlessInjected(FileStep::Open, [&] { return ::open(path.c_str(), flags, mode); });
}

int SyncFile(int descriptor, FileStep step)
{
    return unlessInjected(step, [&] { return ::fsync(descriptor); });
}

int RenameFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return unlessInjected(FileStep::Rename, [&] { return ::rename(from.c_str(), to.c_str()); });
}

} // namespace runtime
