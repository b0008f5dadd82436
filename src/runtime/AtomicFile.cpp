#include "runtime/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/Error.h"
#include "runtime/SystemCalls.h"

namespace runtime {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up on a loop.
constexpr int MostLinksFollowed = 40;

fs::path folderOf(const fs::path& path)
{
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// A link in a folder that everyone may write to and only owners may delete from (as /tmp) may have
// been laid by another user to lead this program's write to a file of this user's: it is followed
// only when this user or the folder's owner made it, as the system itself rules for its own opens.
bool mayFollow(const struct stat& link, const fs::path& folder)
{
    struct stat held {};
    if (::stat(folder.c_str(), &held) != 0)
        return false;
    const bool shared = (held.st_mode & S_ISVTX) != 0 && (held.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == held.st_uid;
}

// The file a chain of symbolic links leads to; a relative link counts from its own folder. The
// path itself when it is no link.
fs::path followLinks(fs::path path)
{
    for (int followed = 0; followed < MostLinksFollowed; ++followed) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return path;
        if (!mayFollow(link, folderOf(path)))
            throw Error(PathFileAccessError);
        std::error_code ec;
        const fs::path leadsTo = fs::read_symlink(path, ec);
        if (ec)
            throw errorOfSystemCall(ec.value());
        path = leadsTo.is_absolute() ? leadsTo : path.parent_path() / leadsTo;
    }
    throw Error(PathFileAccessError);
}

// Makes a folder's new entry durable, after the file is in place under it. The change has been made
// by then, and reporting it as failed would have the user redo or undo what is done: a sync that
// fails is tried again, and what the disk then still refuses is left to its own write-back. Some
// file systems cannot sync a folder at all (EINVAL).
void syncFolder(const fs::path& folder)
{
    constexpr int Attempts = 3;
    const int fd = OpenFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    for (int attempt = 0; attempt < Attempts && SyncFile(fd, FileStep::FolderSync) != 0 && errno != EINVAL; ++attempt) {
    }
    ::close(fd);
}

// Puts the temporary file under the target's name without replacing anything. File systems that
// cannot rename without replacing take a link and the removal of the temporary name instead.
void placeAsNewFile(const fs::path& temporary, const fs::path& target)
{
    if (RetryInterrupted([&] { return ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE); }) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        throw errorOfSystemCall(errno);
    if (::link(temporary.c_str(), target.c_str()) != 0)
        throw errorOfSystemCall(errno);
    ::unlink(temporary.c_str());
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target, Placing placing, std::optional<mode_t> permissions)
    : target_(placing == Placing::ReplaceTarget ? followLinks(std::move(target)) : std::move(target)), placing_(placing)
{
    const fs::path folder = target_.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec))
        throw Error(PathNotFound);
    if (placing_ == Placing::NewFileOnly && fs::exists(fs::symlink_status(target_, ec)))
        throw Error(FileAlreadyExists);
    if (fs::is_directory(target_, ec))
        throw Error(PathFileAccessError);
    // A replaced file keeps the permissions it had. One that may not be written (no one's to write,
    // or not this user's) is not replaced either, although the folder would let the rename through.
    struct stat old {};
    if (placing_ == Placing::ReplaceTarget && ::stat(target_.c_str(), &old) == 0) {
        if ((old.st_mode & 0222) == 0)
            throw Error(PathFileAccessError);
        if (::access(target_.c_str(), W_OK) != 0)
            throw errorOfSystemCall(errno);
        permissions = old.st_mode & 07777;
    }
    temporary_ = std::make_unique<TemporaryFile>(target_, permissions);
    // Written through the descriptor the file was made with, never reopened by a name that another
    // user could have turned into a link meanwhile.
    writer_ = std::make_unique<TextWriter>(temporary_->descriptor());
}

AtomicFile::~AtomicFile()
{
    if (!committed_) {
        writer_.reset();
        temporary_->removeFile();
    }
}

TextWriter& AtomicFile::writer()
{
    return *writer_;
}

FileIdentity AtomicFile::commit()
{
    writer_->close();
    const int descriptor = temporary_->descriptor();
    if (SyncFile(descriptor, FileStep::FileSync) != 0)
        throw errorOfSystemCall(errno);
    if (placing_ == Placing::NewFileOnly) {
        placeAsNewFile(temporary_->path(), target_);
    } else if (RenameFile(temporary_->path(), target_) != 0) {
        throw errorOfSystemCall(errno);
    }
    committed_ = true;
    // Read after the rename, which changes the file's change time on some file systems.
    const FileIdentity written = IdentityOfOpenFile(descriptor);
    syncFolder(folderOf(target_));
    return written;
}

LinkOutcome LinkWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // A link named `from` is followed: the new name is the file's, never a second name of the link.
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno == EEXIST ? LinkOutcome::NameTaken : LinkOutcome::NotPossible;
    syncFolder(folderOf(to));
    return LinkOutcome::Linked;
}

} // namespace runtime
