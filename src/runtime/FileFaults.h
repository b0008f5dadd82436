#pragma once

namespace runtime {

// The steps of reading and safely writing a file that the system cannot make fail on purpose: tests
// make one fail here (SystemCalls.h) to see what a user is told when the disk does it, or that a
// call interrupted by a signal is made again. Nothing outside tests sets a failure.
enum class FileStep { Open, FileSync, Rename, FolderSync, Count };

// Makes the next `times` runs of `step` fail with the system error `code` (an errno value).
void InjectFileFault(FileStep step, int code, int times = 1);
void ClearFileFaults();

// The errno `step` is to fail with this time, 0 when it runs as usual.
int InjectedFileFault(FileStep step);

} // namespace runtime
