/*
 * Turns error numbers into the text a user is shown, and a failed system call's errno into a
 * run-time Error. An Error built from a number alone looks its description up here.
 */
#include "runtime/Error.h"

#include <cerrno>
#include <utility>

namespace runtime {

std::string describeError(int number)
{
    switch (number) {
    case InvalidProcedureCall: return "Invalid procedure call or argument";
    case Overflow: return "Overflow";
    case OutOfMemory: return "Out of memory";
    case SubscriptOutOfRange: return "Subscript out of range";
    case DivisionByZero: return "Division by zero";
    case TypeMismatch: return "Type mismatch";
    case BadFileName: return "Bad file name or number";
    case FileNotFound: return "File not found";
    case DeviceIOError: return "Device I/O error";
    case FileAlreadyExists: return "File already exists";
    case DiskFull: return "Disk full";
    case InputPastEndOfFile: return "Input past end of file";
    case TooManyFiles: return "Too many files";
    case PathFileAccessError: return "Path/File access error";
    case PathNotFound: return "Path not found";
    case DialogCancelled: return "Cancel was selected.";
    // Any number not listed, including one a caller defines for itself, lands here, so the
    // description is never empty.
    default: return "Application-defined or object-defined error";
    }
}

Error errorOfSystemCall(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR: return Error(PathNotFound);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Error(DiskFull);
    case EEXIST: return Error(FileAlreadyExists);
    case EIO: return Error(DeviceIOError);
    case ENOMEM: return Error(OutOfMemory);
    case EMFILE:
    case ENFILE: return Error(TooManyFiles);
    // Every errno not named above, such as EACCES, EPERM or EROFS, becomes Path/File access error
    // (75).
    default: return Error(PathFileAccessError);
    }
}

// Delegates, so Error(53) carries "File not found" as its description.
Error::Error(int number) : Error(number, describeError(number)) {}

Error::Error(int number, std::string description) : number_(number), description_(std::move(description)) {}

} // namespace runtime
