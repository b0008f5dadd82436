#include "datafile/OldFileCopy.h"

#include <sys/stat.h>

#include <string>

#include "runtime/AtomicFile.h"
#include "runtime/Error.h"
#include "runtime/PathText.h"
#include "runtime/TextFile.h"

namespace datafile {

namespace {

// Enough numbered names for any folder a user keeps; past them the copy is refused, not looped on.
constexpr int LastCopyNumber = 999;

bool nameTaken(const std::filesystem::path& path)
{
    std::error_code ec;
    // A dangling link or an unreadable entry counts as taken: nothing is ever written over it.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    return ec ? ec != std::errc::no_such_file_or_directory : std::filesystem::exists(status);
}

bool stillTheFileRead(const std::filesystem::path& path, const OldFileAsRead& old)
{
    return old.identity && runtime::IdentityOfFile(path) == old.identity;
}

// The name the converted book will be saved under, once links are followed: never a copy.
bool namesTheFileItself(const std::filesystem::path& copy, const std::filesystem::path& path)
{
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, ec);
    return ec || std::filesystem::weakly_canonical(copy, ec) == file || ec;
}

// A copy an earlier conversion of the same file kept before it was stopped: a file of its own (a
// second name of the file, or one written from its bytes) holding the bytes read. It serves again
// rather than a second copy beside it.
// Whether the file holds exactly the bytes that were read; a file that cannot be read does not.
bool holdsBytesRead(const std::filesystem::path& file, const OldFileAsRead& old)
{
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) != old.bytes.size())
        return false;
    try {
        return runtime::TextReader(file).rest() == old.bytes;
    } catch (const runtime::Error&) {
        return false;
    }
}

bool keptBefore(const std::filesystem::path& copy, const std::filesystem::path& path, const OldFileAsRead& old)
{
    std::error_code ec;
    // A link would show whatever its file holds later.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(copy, ec))
           && !namesTheFileItself(copy, path) && holdsBytesRead(copy, old);
}

// The old file's permissions, for a copy written from its bytes: a book only its owner may read
// keeps a copy only its owner may read.
std::optional<mode_t> permissionsOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mode & 07777;
}

// False when the name was taken meanwhile.
bool writeCopy(const std::filesystem::path& copy, std::string_view bytes, std::optional<mode_t> permissions)
{
    runtime::AtomicFile file(copy, runtime::AtomicFile::Placing::NewFileOnly, permissions);
    file.writer().write(bytes);
    try {
        file.commit();
    } catch (const runtime::Error& error) {
        if (error.number() == runtime::FileAlreadyExists)
            return false;
        throw;
    }
    return true;
}

} // namespace

std::filesystem::path CopyPath(const std::filesystem::path& path, const char* extension, int number)
{
    std::filesystem::path copy = path.parent_path() / path.stem();
    copy += (number == 0 ? "." : "." + std::to_string(number) + ".") + std::string(extension);
    return copy;
}

std::filesystem::path KeepCopyOfOldFile(const std::filesystem::path& path, const char* extension,
                                        const OldFileAsRead& old)
{
    try {
        bool linking = stillTheFileRead(path, old);
        const std::optional<mode_t> permissions = permissionsOf(path);
        for (int number = 0; number <= LastCopyNumber; ++number) {
            const std::filesystem::path copy = CopyPath(path, extension, number);
            if (keptBefore(copy, path, old))
                return copy;
            if (nameTaken(copy))
                continue;
            if (linking) {
                const runtime::LinkOutcome linked = runtime::LinkWithoutReplacing(path, copy);
                if (linked == runtime::LinkOutcome::Linked)
                    return copy;
                if (linked == runtime::LinkOutcome::NameTaken)
                    continue;
                linking = false;
            }
            if (writeCopy(copy, old.bytes, permissions))
                return copy;
        }
        throw runtime::Error(runtime::PathFileAccessError);
    } catch (const runtime::Error& error) {
        throw runtime::Error(error.number(), "Unable to keep a copy of '" + runtime::textOfPath(path)
                                                 + "', so it has not been converted : " + error.description());
    }
}

void DropCopyOfOldFile(const std::filesystem::path& path, const std::filesystem::path& copy,
                       const OldFileAsRead& old)
{
    if (!holdsBytesRead(path, old))
        return;
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
}

} // namespace datafile
