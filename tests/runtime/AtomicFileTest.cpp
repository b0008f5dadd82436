/*
 * Tests runtime::AtomicFile, which takes lines through writer() and keeps them in a temporary file
 * ending in .tmp beside the file finally written. Only on commit does it put that file in place of
 * its target; leaving scope without a commit keeps the target as it was and removes the temporary.
 * The checks cover failed writes and renames, injected system errors, symbolic and hard links,
 * modes, leftovers of killed or still-running writes, and the NewFileOnly placing. Most tests act
 * in a TempFolder and then compare namesIn with the exact names expected, which proves that no
 * temporary file stays behind. Tests of LinkWithoutReplacing and FileIdentity close the file.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RaisedError.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "runtime/AtomicFile.h"
#include "runtime/FileFaults.h"
#include "runtime/FileIdentity.h"

using runtime::AtomicFile;

namespace {

namespace fs = std::filesystem;

// Every entry name in the folder, whether file, folder or link. A set lets tests compare against
// the expected names whatever order the directory lists them in.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The one temporary file beside a target while its write goes on.
fs::path temporaryIn(const fs::path& folder)
{
    // The first entry with the .tmp extension. Callers use it while an AtomicFile is still open,
    // when exactly one such file is expected.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp")
            return entry.path();
    }
    // The failure is recorded but the test goes on; the empty path returned then makes the
    // caller's stat fail its assertion.
    ADD_FAILURE() << "no temporary file";
    return {};
}

// Clears injected faults on leaving scope, even when an assertion ends a case early. A fault
// injected for many calls and not used up therefore cannot reach the next case or test.
struct FaultsCleared {
    ~FaultsCleared() { runtime::ClearFileFaults(); }
};

} // namespace

TEST(AtomicFile, CommitReplacesTheTarget)
{
    TempFolder folder;
    writeBytes(folder / "BOOK.QBD", "old contents\r\n");
    {
        AtomicFile file(folder / "BOOK.QBD");
        file.writer().writeLine("new contents");
        file.writer().writeLine("\xFC\xFD\xBB");
        EXPECT_EQ(readBytes(folder / "BOOK.QBD"), "old contents\r\n");  // untouched until commit
        file.commit();
    }
    // writeLine ends each line with CR LF and passes the other bytes through unchanged, high bytes
    // included.
    EXPECT_EQ(readBytes(folder / "BOOK.QBD"), "new contents\r\n\xFC\xFD\xBB\r\n");
    // Only the target is left: the commit put the temporary in its place.
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"BOOK.QBD"});
}

TEST(AtomicFile, CreatesANewFile)
{
    TempFolder folder;
    {
        AtomicFile file(folder / "NEW.QBD");
        file.writer().writeLine("x");
        file.commit();
    }
    EXPECT_EQ(readBytes(folder / "NEW.QBD"), "x\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"NEW.QBD"});
}

TEST(AtomicFile, WithoutCommitNothingChanges)
{
    TempFolder folder;
    writeBytes(folder / "BOOK.QBD", "old");
    {
        // Both files leave scope uncommitted. The existing book keeps its bytes, the new name
        // never appears, and neither temporary remains.
        AtomicFile replaced(folder / "BOOK.QBD");
        replaced.writer().writeLine("abandoned");
        AtomicFile created(folder / "OTHER.QBD");
        created.writer().writeLine("abandoned");
    }
    EXPECT_EQ(readBytes(folder / "BOOK.QBD"), "old");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"BOOK.QBD"});
}

TEST(AtomicFile, FailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    TempFolder folder;
    const std::string old = "the previous book\r\n";
    writeBytes(folder / "BOOK.QBD", old);
    const std::string line(100, 'x');
    int number = 0;
    {
        // 1000 lines of 100 bytes plus CR LF come to 102,000 bytes, far past this 4096-byte limit,
        // so the write fails before the commit ends. The limit's scope closes before the checks
        // run.
        FileSizeLimit limit(4096);
        number = raisedErrorNumber([&] {
            AtomicFile file(folder / "BOOK.QBD");
            for (int i = 0; i < 1000; ++i) {
                file.writer().writeLine(line);
            }
            file.commit();
        });
    }
    // Running out of room is reported as DiskFull, and neither the old book nor the folder's names
    // are disturbed.
    EXPECT_EQ(number, runtime::DiskFull);
    EXPECT_EQ(readBytes(folder / "BOOK.QBD"), old);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"BOOK.QBD"});
}

TEST(AtomicFile, FailedRenameLeavesNoTemporaryFile)
{
    TempFolder folder;
    const fs::path target = folder / "BOOK.QBD";
    int number = raisedErrorNumber([&] {
        AtomicFile file(target);
        file.writer().writeLine("data");
        // Something takes the name before the commit: a folder that is not empty.
        fs::create_directory(target);
        writeBytes(target / "inside.txt", "kept");
        file.commit();
    });
    // A folder at the target's name makes placing fail with PathFileAccessError. The file inside
    // survives, and the folder's names show that the temporary is gone as well.
    EXPECT_EQ(number, runtime::PathFileAccessError);
    EXPECT_EQ(readBytes(target / "inside.txt"), "kept");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"BOOK.QBD"});
}

TEST(AtomicFile, UnusableTargetsRaiseBeforeWriting)
{
    TempFolder folder;
    fs::create_directory(folder / "sub");
    // A missing parent folder gives PathNotFound and a folder as the target gives
    // PathFileAccessError. Both come from the constructor alone, before any write, and no
    // temporary is made in either folder.
    EXPECT_EQ(raisedErrorNumber([&] { AtomicFile file(folder / "nowhere" / "BOOK.QBD"); }), runtime::PathNotFound);
    EXPECT_EQ(raisedErrorNumber([&] { AtomicFile file(folder / "sub"); }), runtime::PathFileAccessError);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"sub"});
    EXPECT_TRUE(namesIn(folder / "sub").empty());
}

// A file no one may write (a book its user made read-only) is refused as the system refuses to
// open it for writing, though its folder would let a rename replace it: the old file stands.
TEST(AtomicFile, AWriteProtectedFileIsNotReplaced)
{
    // Each mode leaves the owner without write permission, whatever others may do; the constructor
    // raises and the old bytes stand.
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        TempFolder folder;
        const fs::path target = folder / "BOOK.QBD";
        writeBytes(target, "old");
        ::chmod(target.c_str(), mode);
        EXPECT_EQ(raisedErrorNumber([&] { AtomicFile file(target); }), runtime::PathFileAccessError);
        EXPECT_EQ(readBytes(target), "old");
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"BOOK.QBD"});
    }
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissions)
{
    TempFolder folder;
    writeBytes(folder / "BOOK.QBD", "old");
    // Octal 0640. The placed file must carry the same bits as the file it replaced, not those of a
    // fresh file.
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder / "BOOK.QBD", permissions);
    {
        AtomicFile file(folder / "BOOK.QBD");
        file.writer().writeLine("new");
        file.commit();
    }
    EXPECT_EQ(fs::status(folder / "BOOK.QBD").permissions(), permissions);
}

TEST(AtomicFile, ATargetBehindSymbolicLinksIsWrittenWhereTheyLeadAndTheLinksStay)
{
    // Each link: its name and what it holds; the book itself is "data/BOOK.QBD".
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // the first is the one written
    } cases[] = {
        {"absolute", {{"BOOK.QBD", "<folder>/data/BOOK.QBD"}}},
        {"relative", {{"BOOK.QBD", "data/BOOK.QBD"}}},
        {"relative to its own folder", {{"sub/BOOK.QBD", "../data/BOOK.QBD"}}},
        {"chain", {{"BOOK.QBD", "sub/middle.QBD"}, {"sub/middle.QBD", "<folder>/sub/last.QBD"}, {"sub/last.QBD", "../data/BOOK.QBD"}}},
        {"to a file not made yet", {{"BOOK.QBD", "data/NEW.QBD"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::create_directory(folder / "data");
        fs::create_directory(folder / "sub");
        writeBytes(folder / "data" / "BOOK.QBD", "old contents\r\n");
        std::vector<std::pair<fs::path, std::string>> made;
        for (const auto& [name, leadsTo] : c.links) {
            std::string text = leadsTo;
            // Eight is the length of "<folder>", so absolute link texts hold the real path of the
            // temporary folder.
            if (text.starts_with("<folder>"))
                text.replace(0, 8, folder.path().string());
            fs::create_symlink(text, folder / name);
            made.emplace_back(folder / name, text);
        }
        // The last link's text decides which file in data receives the write: the existing book,
        // or NEW.QBD made where the link leads.
        const std::string written = c.links.back().second.ends_with("NEW.QBD") ? "NEW.QBD" : "BOOK.QBD";
        {
            AtomicFile file(folder / c.links.front().first);
            file.writer().writeLine("new contents");
            file.commit();
        }
        EXPECT_EQ(readBytes(folder / "data" / written), "new contents\r\n");
        // Every link, chain members included, must still be a link with its text unchanged: the
        // write replaces the file at the end of the chain, not a link on the way.
        for (const auto& [link, text] : made) {
            ASSERT_TRUE(fs::is_symlink(fs::symlink_status(link))) << link;
            EXPECT_EQ(fs::read_symlink(link).string(), text);
        }
        // NEW.QBD joins the old book when the link led to a file not yet made.
        const std::set<std::string> inData =
            written == "NEW.QBD" ? std::set<std::string>{"BOOK.QBD", "NEW.QBD"} : std::set<std::string>{"BOOK.QBD"};
        EXPECT_EQ(namesIn(folder / "data"), inData) << "no temporary file left beside the file written";
    }
}

TEST(AtomicFile, ALinkThatLeadsInACircleIsRefused)
{
    TempFolder folder;
    fs::create_symlink("B.QBD", folder / "A.QBD");
    fs::create_symlink("A.QBD", folder / "B.QBD");
    // Two links leading to each other give no file to write. The constructor raises
    // PathFileAccessError and both links stay as they were.
    EXPECT_EQ(raisedErrorNumber([&] { AtomicFile file(folder / "A.QBD"); }), runtime::PathFileAccessError);
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"A.QBD", "B.QBD"}));
}

TEST(AtomicFile, NamesUpToTheLongestTheFileSystemAllowsAreWritten)
{
    // 255 bytes is the longest name; the temporary name must fit beside each of them. The accented
    // names are cut inside a two-byte character and beside one.
    const std::string twoBytes = "\xC3\xA9"; // é
    std::string accented;
    // Two bytes are added at a time until the size reaches 250, so accented is 250 bytes and each
    // accented name, with its ending, is 254 bytes.
    while (accented.size() < 250)
        accented += twoBytes;
    // With the four-byte ending these names are 247, 244, 250 and 255 bytes long, so the
    // temporary's name cannot simply extend each one.
    const std::vector<std::string> names = {std::string(243, 'b') + ".QBD", std::string(240, 'b') + ".QBD",
                                            std::string(246, 'b') + ".QBD", std::string(251, 'b') + ".QBD",
                                            accented + ".QBD", "x" + accented + ".QB"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        TempFolder folder;
        writeBytes(folder / name, "old");
        {
            AtomicFile file(folder / name);
            file.writer().writeLine("new");
            file.commit();
        }
        // The write lands under the very name given, and only that name is left.
        EXPECT_EQ(readBytes(folder / name), "new\r\n");
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{name});
    }
}

TEST(AtomicFile, TheNextWriteRemovesWhatAKilledWriteLeftAndNothingElse)
{
    TempFolder folder;
    const fs::path target = folder / "BOOK.QBD";
    writeBytes(target, "saved\r\n");
    // Not the book's temporary files: another book's, other endings or numbers, a folder, a link.
    const std::vector<std::string> notOurs = {"OTHER.QBD.~123456.tmp", "BOOK.QBD.~123456.tmp.bak", "BOOK.QBD.~12a456.tmp",
                                              "BOOK.QBD.~1234567.tmp", "BOOK.QBD.~.tmp", "xBOOK.QBD.~123456.tmp"};
    for (const std::string& name : notOurs)
        writeBytes(folder / name, "someone's");
    // A folder and a link named like the book's temporaries, neither of them a regular file, must
    // both survive the cleanup.
    fs::create_directory(folder / "BOOK.QBD.~222222.tmp");
    fs::create_symlink("OTHER.QBD.~123456.tmp", folder / "BOOK.QBD.~333333.tmp");
    // The child starts a write and kills itself with SIGKILL, so no destructor runs and its
    // temporary stays behind. _exit is reached only if the constructor raised.
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            AtomicFile file(target);
            file.writer().writeLine("half a book");
            ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child really died by the signal, not through _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    std::set<std::string> namesBefore = namesIn(folder.path());
    for (const std::string& name : notOurs)
        namesBefore.erase(name);
    ASSERT_EQ(namesBefore.size(), 4u) << "the book, the folder, the link and the killed write's temporary file: "
                                      << testing::PrintToString(namesBefore);

    // What an earlier version of the program left: its numbers were not padded. Each is removed
    // at once, however new: only its lock tells whether a write is still filling it.
    writeBytes(folder / "BOOK.QBD.~42.tmp", "half a book");
    // Another write of the book still going on holds its file locked: that one stays.
    writeBytes(folder / "BOOK.QBD.~555555.tmp", "being written");
    // An exclusive non-blocking flock held on an open descriptor stands for a writer still at
    // work; the next write must see the lock and leave this file alone.
    const int held = ::open((folder / "BOOK.QBD.~555555.tmp").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    {
        // This write's cleanup runs while the lock is still held; the descriptor is closed only
        // afterwards.
        AtomicFile file(target);
        file.writer().writeLine("saved again");
        file.commit();
    }
    ::close(held);

    // Kept: every planted name, the folder, the link and the locked temporary. Gone: the killed
    // write's temporary and the ~42 leftover.
    std::set<std::string> expected(notOurs.begin(), notOurs.end());
    expected.insert({"BOOK.QBD", "BOOK.QBD.~222222.tmp", "BOOK.QBD.~333333.tmp", "BOOK.QBD.~555555.tmp"});
    EXPECT_EQ(namesIn(folder.path()), expected);
    EXPECT_EQ(readBytes(target), "saved again\r\n");
    // The link named like a temporary stays, and the file it leads to keeps its bytes.
    EXPECT_EQ(readBytes(folder / "OTHER.QBD.~123456.tmp"), "someone's");
}

TEST(AtomicFile, AWriteStillGoingOnIsNotDisturbedByAnotherOfTheSameFile)
{
    TempFolder folder;
    const fs::path target = folder / "BOOK.QBD";
    // The first write stays open across the whole second write. The second's cleanup must not take
    // the first's temporary, which the first still needs for its commit.
    AtomicFile first(target);
    first.writer().writeLine("first");
    {
        AtomicFile second(target);
        second.writer().writeLine("second");
        second.commit();
    }
    EXPECT_EQ(readBytes(target), "second\r\n");
    // Committing last, the first write wins, and neither commit left a temporary behind.
    first.commit();
    EXPECT_EQ(readBytes(target), "first\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"BOOK.QBD"});
}

TEST(AtomicFile, ANewFileOnlyNeverTakesANameThatIsHeld)
{
    TempFolder folder;
    writeBytes(folder / "file.qb2", "kept");
    fs::create_directory(folder / "folder.qb2");
    fs::create_symlink("nowhere.qb2", folder / "dangling.qb2");
    for (const char* name : {"file.qb2", "folder.qb2", "dangling.qb2"}) {
        SCOPED_TRACE(name);
        const int number = raisedErrorNumber([&] {
            // With NewFileOnly, an existing file, a folder and a dangling link all count as taken
            // and raise FileAlreadyExists from within this lambda.
            AtomicFile file(folder / name, AtomicFile::Placing::NewFileOnly);
            file.writer().writeLine("copy");
            file.commit();
        });
        EXPECT_EQ(number, runtime::FileAlreadyExists);
    }
    EXPECT_EQ(readBytes(folder / "file.qb2"), "kept");
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"dangling.qb2", "file.qb2", "folder.qb2"}))
        << "no temporary file, and nothing made where the dangling link leads";

    {
        // A name that no entry holds is written as usual.
        AtomicFile file(folder / "free.qb2", AtomicFile::Placing::NewFileOnly);
        file.writer().writeLine("copy");
        file.commit();
    }
    EXPECT_EQ(readBytes(folder / "free.qb2"), "copy\r\n");
}

TEST(AtomicFile, AHardLinkKeepsTheOldBytesWhenTheFileIsReplaced)
{
    TempFolder folder;
    writeBytes(folder / "BOOK.QBD", "old contents\r\n");
    fs::create_symlink("BOOK.QBD", folder / "LINK.QBD");

    // Through a link too: the new name is the file's own, not a second name of the link.
    ASSERT_EQ(runtime::LinkWithoutReplacing(folder / "BOOK.QBD", folder / "BOOK.qb3"), runtime::LinkOutcome::Linked);
    ASSERT_EQ(runtime::LinkWithoutReplacing(folder / "LINK.QBD", folder / "LINK.qb3"), runtime::LinkOutcome::Linked);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(folder / "LINK.qb3")));
    {
        // Writing through the symbolic link replaces BOOK.QBD with a new file, so both hard names
        // keep the old bytes while the book shows the new ones.
        AtomicFile file(folder / "LINK.QBD");
        file.writer().writeLine("new contents");
        file.commit();
    }
    EXPECT_EQ(readBytes(folder / "BOOK.qb3"), "old contents\r\n");
    EXPECT_EQ(readBytes(folder / "LINK.qb3"), "old contents\r\n");
    EXPECT_EQ(readBytes(folder / "BOOK.QBD"), "new contents\r\n");
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"BOOK.QBD", "BOOK.qb3", "LINK.QBD", "LINK.qb3"}));
}

TEST(AtomicFile, AHardLinkNeverReplacesANameThatIsHeld)
{
    TempFolder folder;
    writeBytes(folder / "BOOK.QBD", "old contents\r\n");
    writeBytes(folder / "file.qb3", "an earlier copy\r\n");
    fs::create_directory(folder / "folder.qb3");
    fs::create_symlink("nowhere.qb3", folder / "dangling.qb3");

    for (const char* name : {"file.qb3", "folder.qb3", "dangling.qb3"}) {
        SCOPED_TRACE(name);
        // Any entry at the new name, even a link leading nowhere, gives NameTaken and is left as
        // it was.
        EXPECT_EQ(runtime::LinkWithoutReplacing(folder / "BOOK.QBD", folder / name), runtime::LinkOutcome::NameTaken);
    }
    // A source that does not exist gives NotPossible and makes nothing.
    EXPECT_EQ(runtime::LinkWithoutReplacing(folder / "MISSING.QBD", folder / "missing.qb3"),
              runtime::LinkOutcome::NotPossible);
    EXPECT_EQ(readBytes(folder / "file.qb3"), "an earlier copy\r\n");
    EXPECT_TRUE(fs::is_directory(folder / "folder.qb3"));
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"BOOK.QBD", "dangling.qb3", "file.qb3", "folder.qb3"}));
}

// A failure before the file is in place leaves the old file and says what the system said; once
// it is in place the write has happened, whatever the folder's sync then answers.
TEST(AtomicFile, AFailureIsReportedOnlyWhileTheOldFileStillStands)
{
    struct Case {
        const char* name;
        runtime::FileStep step;
        int code;
        int number; // 0: the commit succeeds
    };
    const Case cases[] = {
        {"the file's sync fails with EIO", runtime::FileStep::FileSync, EIO, runtime::DeviceIOError},
        {"the file's sync finds the disk full", runtime::FileStep::FileSync, ENOSPC, runtime::DiskFull},
        {"the rename fails with EIO", runtime::FileStep::Rename, EIO, runtime::DeviceIOError},
        {"the folder's sync fails once", runtime::FileStep::FolderSync, EIO, 0},
        {"the folder's sync keeps failing", runtime::FileStep::FolderSync, EIO, 0},
        // A call a signal interrupts is made again: nothing failed.
        {"the temporary file's open is interrupted", runtime::FileStep::Open, EINTR, 0},
        {"the file's sync is interrupted", runtime::FileStep::FileSync, EINTR, 0},
        {"the rename is interrupted", runtime::FileStep::Rename, EINTR, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path target = folder / "BOOK.QBD";
        writeBytes(target, "old\r\n");
        FaultsCleared cleared;
        // Most faults fire once. The case whose name ends in "keeps failing" injects 100, so the
        // folder's sync fails however often it is made, yet the commit still succeeds.
        runtime::InjectFileFault(c.step, c.code, std::string_view(c.name).ends_with("keeps failing") ? 100 : 1);
        std::optional<runtime::FileIdentity> written;
        const int number = raisedErrorNumber([&] {
            AtomicFile file(target);
            file.writer().writeLine("new");
            written = file.commit();
        });
        EXPECT_EQ(number, c.number);
        // A nonzero number means the old bytes must stand; zero means the new ones were placed.
        EXPECT_EQ(readBytes(target), c.number == 0 ? "new\r\n" : "old\r\n");
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"BOOK.QBD"});
        if (c.number == 0) {
            // What the book records is the file on disk, change time and all.
            EXPECT_EQ(written, runtime::IdentityOfFile(target));
        }
    }
}

TEST(AtomicFile, OthersNeverSeeMoreOfTheWriteThanTheFinalFileAllows)
{
    struct Case {
        const char* name;
        std::optional<mode_t> book; // the replaced file's mode; none for a new file
        std::optional<mode_t> asked;
        mode_t whileWritten;
        mode_t placed;
    };
    // umask can only be read by setting it, so this sets 022 and at once restores the value
    // returned. With a mask of 022, for example, a new file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const Case cases[] = {
        {"a book only its owner may read", 0600, std::nullopt, 0600, 0600},
        {"a book its group may read", 0640, std::nullopt, 0640, 0640},
        {"a new file kept as private as its original", std::nullopt, 0600, 0600, 0600},
        {"a new file", std::nullopt, std::nullopt, 0666 & ~mask, 0666 & ~mask},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path target = folder / "BOOK.QBD";
        if (c.book) {
            writeBytes(target, "old");
            ::chmod(target.c_str(), *c.book);
        }
        // In the first two cases nothing is asked, and the replaced book's own mode is the one
        // kept.
        AtomicFile file(target, AtomicFile::Placing::ReplaceTarget, c.asked);
        file.writer().writeLine("new");
        struct stat status {};
        ASSERT_EQ(::stat(temporaryIn(folder.path()).c_str(), &status), 0);
        // The temporary already has the final mode before the commit, so others never see it with
        // looser bits while it is filled.
        EXPECT_EQ(status.st_mode & 07777, c.whileWritten);
        file.commit();
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.placed);
    }
}

// Another user's link in a folder all may write to (as /tmp) could lead the write to a file of
// this user's; the system's own rule for such links is kept.
TEST(AtomicFile, ALinkAnotherUserLaidInASharedStickyFolderIsRefused)
{
    // Handing a link to another user with lchown needs root; otherwise the test is skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a link of another user's needs root";
    TempFolder folder;
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    writeBytes(folder / "victim.txt", "the victim's\r\n");
    constexpr uid_t OtherUser = 4242;
    fs::create_symlink(folder / "victim.txt", shared / "out.TXT");
    ASSERT_EQ(::lchown((shared / "out.TXT").c_str(), OtherUser, OtherUser), 0);
    fs::create_symlink(folder / "victim.txt", shared / "mine.TXT");

    // In the sticky folder the other user's link is refused, and the file it leads to is
    // untouched.
    EXPECT_EQ(raisedErrorNumber([&] { AtomicFile file(shared / "out.TXT"); }), runtime::PathFileAccessError);
    EXPECT_EQ(readBytes(folder / "victim.txt"), "the victim's\r\n");

    // The same link in a folder of its own, or a link of this user's, is followed as ever.
    ::chmod(shared.c_str(), 0777);
    {
        // Without the sticky bit, the same link is followed.
        AtomicFile file(shared / "out.TXT");
        file.writer().writeLine("through the link");
        file.commit();
    }
    ::chmod(shared.c_str(), 01777);
    {
        AtomicFile file(shared / "mine.TXT");
        file.writer().writeLine("through my link");
        file.commit();
    }
    // The last write, through this user's own link under the sticky bit, is what the file finally
    // holds.
    EXPECT_EQ(readBytes(folder / "victim.txt"), "through my link\r\n");
}

TEST(FileIdentity, ARewriteThatPutsSizeAndTimeBackIsStillSeen)
{
    TempFolder folder;
    const fs::path path = folder / "BOOK.QBD";
    writeBytes(path, "first\r\n");
    const std::optional<runtime::FileIdentity> before = runtime::IdentityOfFile(path);
    ASSERT_TRUE(before);
    const fs::file_time_type written = fs::last_write_time(path);
    // Nanosecond times could tell a change made within a tick apart too late: let time move on.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // "first\r\n" and "other\r\n" are both 7 bytes, so the rewrite keeps the size.
    writeBytes(path, "other\r\n");
    // Putting the old modification time back makes both size and that time match, so only
    // something else in the identity can show the rewrite.
    fs::last_write_time(path, written);
    const std::optional<runtime::FileIdentity> after = runtime::IdentityOfFile(path);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->size, before->size);
    EXPECT_EQ(after->modifiedNanoseconds, before->modifiedNanoseconds);
    // The identities differ, yet sameFileAs holds: the rewrite changed the contents of the same
    // file, not which file it is.
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->sameFileAs(*before));
}
