/*
 * Tests reading and writing text files. TextReader splits a file's bytes into lines at CR LF, LF
 * or a lone CR, and hands each line out as a copy or as a view. It can mark a place and skip lines
 * that repeat the text read since that mark. TextWriter ends lines with CR LF, either replacing
 * the file or appending to it, and gathers output in blocks. Failures are checked against runtime
 * error numbers, some by injecting an errno into a file step; each case clears its injected faults
 * so that none carries into the next case.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/RaisedError.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "runtime/Error.h"
#include "runtime/FileFaults.h"
#include "runtime/TextFile.h"

using runtime::TextReader;
using runtime::TextWriter;

namespace {

// Reads through the copying readLine until it returns false, so an empty file gives an empty
// vector. Other tests use this as the reference that the view-returning reader must match.
std::vector<std::string> readAllLines(const std::filesystem::path& path)
{
    TextReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.readLine(line)) {
        lines.push_back(line);
    }
    return lines;
}

// Holds each byte value from 128 to 255 once, in order: 128 bytes, so any byte the writer drops or
// translates shows up.
std::string allHighBytes()
{
    std::string bytes;
    for (int b = 128; b <= 255; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

} // namespace

// Unlike ForEachLine, a final line ending here adds no empty last line. In "a\r\r\n", the first CR
// ends "a" and the CR LF then ends an empty line, giving two lines rather than three.
TEST(TextReader, EveryLineEndingEndsALine)
{
    TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines", "a\r\n\r\nb", {"a", "", "b"}},
        {"LF then CR is two endings", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\n", {"a", ""}},
        {"only an ending", "\r\n", {""}},
        {"no ending on the last line", "last", {"last"}},
        {"empty file", "", {}},
        {"high bytes pass through", "\xBB\xFC\xFD\x80\xFF\r\n", {"\xBB\xFC\xFD\x80\xFF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder / "in.txt", c.bytes);
        EXPECT_EQ(readAllLines(folder / "in.txt"), c.lines);
    }
}

// The two forms of readLine report the end differently: the form with an argument returns false,
// and the form without one raises InputPastEndOfFile. atEnd turns true as soon as the last line is
// read, before any failed read.
TEST(TextReader, ReadingPastTheEndIsError62)
{
    TempFolder folder;
    writeBytes(folder / "two.txt", "one\r\ntwo\r\n");
    TextReader reader(folder / "two.txt");
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "one");
    EXPECT_EQ(reader.readLine(), "two");
    EXPECT_TRUE(reader.atEnd());
    std::string line = "untouched";
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_EQ(raisedErrorNumber([&] { reader.readLine(); }), runtime::InputPastEndOfFile);
}

// Views of lines of many lengths (short and long against the steps the line-end search takes), line
// ends of every kind, empty lines and a last line without an ending. A view past the end is error 62.
TEST(TextReader, LineViewsAreTheFilesLines)
{
    TempFolder folder;
    const char* const endings[] = {"\r\n", "\n", "\r"};
    std::string bytes;
    for (std::size_t i = 0; i < 400; ++i) {
        // About every seventh line gets length (i*13)%70 (for i=6 that is 78%70=8; for i=13 it is
        // 169%70=29), and the others get 20 to 39 bytes. The ending kind changes every five lines
        // through (i/5)%3.
        const std::size_t length = i % 7 == 6 ? (i * 13) % 70 : 20 + i / 20;
        bytes += std::string(length, static_cast<char>('a' + i % 26)) + endings[(i / 5) % 3];
    }
    // This tail adds a CR inside "ab\rd", which splits it into two lines, and "abc\n\r\n\r\n",
    // which gives "abc" followed by two empty lines before "last".
    bytes += "abcd\r\nab\rd\r\nabcd\nabc\n\r\n\r\nlast";
    writeBytes(folder / "in.txt", bytes);
    const std::vector<std::string> expected = readAllLines(folder / "in.txt");

    TextReader reader(folder / "in.txt");
    std::vector<std::string> lines;
    while (!reader.atEnd())
        lines.emplace_back(reader.readLineView());
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(raisedErrorNumber([&] { reader.readLineView(); }), runtime::InputPastEndOfFile);
}

// Lines read once are skipped where the same bytes follow, and only where they end as lines there.
TEST(TextReader, SkipsLinesThatRepeatLinesReadBefore)
{
    TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        bool skipped;
        std::string next;
    } cases[] = {
        {"the same lines", "a\r\nb\r\na\r\nb\r\nc", true, "c"},
        {"a line differs", "a\r\nb\r\na\r\nx\r\nc", false, "a"},
        {"a line goes on", "a\r\nb\r\na\r\nbb\r\nc", false, "a"},
        {"other line ends", "a\r\nb\r\na\nb\nc", false, "a"},
        {"a lone CR meets CR LF", "a\rb\ra\rb\r\nc", false, "a"},
        {"LF ends", "a\nb\na\nb\nc", true, "c"},
        {"at the end of the file", "a\r\nb\r\na\r\nb\r\n", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder / "in.txt", c.bytes);
        TextReader reader(folder / "in.txt");
        // The mark is taken before the two lines are read, so textSince(mark) is "a" and "b"
        // together with their exact line endings.
        const std::size_t mark = reader.mark();
        reader.readLine();
        reader.readLine();
        // skipLines succeeds only if the same bytes follow and end as a line there. In
        // "a\rb\ra\rb\r\nc" the bytes "a\rb\r" do match, but the CR is followed by LF and so
        // belongs to a CR LF ending, and the skip fails. On failure the place is left alone, so
        // the next line read is "a".
        EXPECT_EQ(reader.skipLines(reader.textSince(mark)), c.skipped);
        if (c.next.empty())
            EXPECT_TRUE(reader.atEnd());
        else
            EXPECT_EQ(reader.readLine(), c.next);
    }
}

// A file of megabytes: its lines, of every ending, come out whole, and stay readable while the text
// is kept after the reader is gone.
TEST(TextReader, ALargeFileReadsAsASmallOneDoes)
{
    TempFolder folder;
    const char* const endings[] = {"\r\n", "\n", "\r"};
    std::vector<std::string> lines;
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < 3 * 1024 * 1024; ++i) {
        // Line i is i%300 copies of a letter followed by the decimal i, so no line is empty and
        // each line is distinct. The endings rotate on every line.
        lines.push_back(std::string(i % 300, static_cast<char>('a' + i % 26)) + std::to_string(i));
        bytes += lines.back() + endings[i % 3];
    }
    writeBytes(folder / "large.txt", bytes);
    std::shared_ptr<const void> keeper;
    std::vector<std::string_view> views;
    {
        TextReader reader(folder / "large.txt");
        // The keeper holds the read text alive, so the views gathered here stay valid after the
        // reader is destroyed when the block ends.
        keeper = reader.textKeeper();
        while (!reader.atEnd())
            views.push_back(reader.readLineView());
    }
    ASSERT_EQ(views.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        ASSERT_EQ(views[i], lines[i]) << "line " << i;
}

TEST(TextWriter, WritesCrLfAndKeepsEveryByte)
{
    TempFolder folder;
    const std::string high = allHighBytes();
    {
        TextWriter writer(folder / "out.txt");
        // writeLine appends CR LF, writeLine() alone writes only CR LF, and write adds no ending.
        // That is why the file ends with "no ending" and no line break.
        writer.writeLine("first");
        writer.writeLine();
        writer.write("part ");
        writer.writeLine(high);
        writer.write("no ending");
        writer.close();
    }
    EXPECT_EQ(readBytes(folder / "out.txt"), "first\r\n\r\npart " + high + "\r\nno ending");
    EXPECT_EQ(readAllLines(folder / "out.txt"), (std::vector<std::string>{"first", "", "part " + high, "no ending"}));
}

// Texts of every size, some longer than the blocks the writer gathers, go out whole and in order.
TEST(TextWriter, KeepsEveryByteAcrossItsBlocks)
{
    TempFolder folder;
    std::string expected;
    {
        TextWriter writer(folder / "big.txt");
        // The sizes include 2 MiB and 3 MiB writes and a zero-length one, repeated for three
        // rounds. Each text's letter comes from the running length, so misordered blocks would
        // show.
        const std::size_t sizes[] = {1, 1000, std::size_t{3} << 20, 7777, 0, std::size_t{2} << 20, 65536, 12345};
        for (int round = 0; round < 3; ++round) {
            for (const std::size_t size : sizes) {
                const std::string text(size, static_cast<char>('a' + expected.size() % 26));
                writer.write(text);
                expected += text;
            }
        }
        writer.close();
    }
    EXPECT_EQ(std::filesystem::file_size(folder / "big.txt"), expected.size());
    // Comparing with == keeps a failure from printing both multi-megabyte strings.
    EXPECT_TRUE(readBytes(folder / "big.txt") == expected);
}

TEST(TextWriter, ReplaceOrAppend)
{
    TempFolder folder;
    writeBytes(folder / "log.txt", "old\r\n");
    {
        // Append mode writes after the existing bytes, while the default mode replaces the file's
        // contents.
        TextWriter writer(folder / "log.txt", TextWriter::Mode::Append);
        writer.writeLine("added");
        writer.close();
    }
    EXPECT_EQ(readBytes(folder / "log.txt"), "old\r\nadded\r\n");
    {
        TextWriter writer(folder / "log.txt");
        writer.writeLine("new");
        writer.close();
    }
    EXPECT_EQ(readBytes(folder / "log.txt"), "new\r\n");
}

TEST(TextFiles, OpeningFailuresRaiseThePlatformsNumbers)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    writeBytes(folder / "plain.txt", "x");
    // The FIFO is made with mode 0600 and has no writer.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::function<void()> open;
        int number;
    } cases[] = {
        {"read a missing file", [&] { TextReader r(folder / "missing.txt"); }, runtime::FileNotFound},
        {"read in a missing folder", [&] { TextReader r(folder / "nowhere" / "a.txt"); }, runtime::PathNotFound},
        {"read below a file", [&] { TextReader r(folder / "plain.txt" / "a.txt"); }, runtime::PathNotFound},
        {"read a folder", [&] { TextReader r(folder / "sub"); }, runtime::PathFileAccessError},
        // Refused at once: opening a FIFO that no program writes would wait for one for ever.
        {"read a FIFO", [&] { TextReader r(folder / "fifo"); }, runtime::PathFileAccessError},
        {"read a device", [&] { TextReader r("/dev/zero"); }, runtime::PathFileAccessError},
        {"write in a missing folder", [&] { TextWriter w(folder / "nowhere" / "a.txt"); }, runtime::PathNotFound},
        {"write over a folder", [&] { TextWriter w(folder / "sub"); }, runtime::PathFileAccessError},
        {"append to a folder", [&] { TextWriter w(folder / "sub", TextWriter::Mode::Append); }, runtime::PathFileAccessError},
        // An open a signal interrupts is made again: nothing failed.
        {"read, the open interrupted",
         [&] {
             // The open is made to fail with EINTR. The reader must open again and still read the
             // file's single line "x".
             runtime::InjectFileFault(runtime::FileStep::Open, EINTR, 2);
             TextReader r(folder / "plain.txt");
             EXPECT_EQ(r.readLine(), "x");
         },
         0},
        {"write, the open interrupted",
         [&] {
             runtime::InjectFileFault(runtime::FileStep::Open, EINTR, 2);
             TextWriter w(folder / "written.txt");
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(raisedErrorNumber(c.open), c.number);
        runtime::ClearFileFaults();
    }
    // A writer that fails in a missing folder must not create that folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
}

// Running out of descriptors or memory is said as what happened, not as a refused access.
TEST(TextReader, AnOpenWithoutDescriptorsOrMemorySaysSo)
{
    const TempFolder folder;
    writeBytes(folder / "plain.txt", "x\r\n");
    const std::pair<int, int> cases[] = {
        {EMFILE, runtime::TooManyFiles}, {ENFILE, runtime::TooManyFiles}, {ENOMEM, runtime::OutOfMemory}};
    for (const auto& [code, number] : cases) {
        SCOPED_TRACE(code);
        // EMFILE and ENFILE both map to TooManyFiles. The fault is injected again before the
        // writer's open so that both opens meet it.
        runtime::InjectFileFault(runtime::FileStep::Open, code);
        EXPECT_EQ(raisedErrorNumber([&] { TextReader r(folder / "plain.txt"); }), number);
        runtime::InjectFileFault(runtime::FileStep::Open, code);
        EXPECT_EQ(raisedErrorNumber([&] { TextWriter w(folder / "written.txt"); }), number);
    }
    runtime::ClearFileFaults();
}

// A file larger than the machine's memory is refused before any memory is asked for it.
TEST(TextReader, AFileLargerThanMemoryIsOutOfMemory)
{
    const TempFolder folder;
    const std::filesystem::path huge = folder / "huge.txt";
    writeBytes(huge, "x\r\n");
    std::error_code ec;
    // This makes a sparse 4 TiB file (2^42 bytes). The reader must refuse it with OutOfMemory
    // rather than try to hold it.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 42, ec);
    if (ec)
        GTEST_SKIP() << "this file system keeps no sparse file of 4 TiB";
    EXPECT_EQ(raisedErrorNumber([&] { TextReader r(huge); }), runtime::OutOfMemory);
}

TEST(TextWriter, AFailedDeviceIsNotAFullDisk)
{
    // errorOfSystemCall maps an errno to a runtime error that carries both a number and a
    // description. EIO stays a device error and only ENOSPC becomes DiskFull.
    EXPECT_EQ(runtime::errorOfSystemCall(EIO).number(), runtime::DeviceIOError);
    EXPECT_EQ(runtime::errorOfSystemCall(EIO).description(), "Device I/O error");
    EXPECT_EQ(runtime::errorOfSystemCall(ENOSPC).number(), runtime::DiskFull);
    EXPECT_EQ(runtime::errorOfSystemCall(ENOMEM).description(), "Out of memory");
    EXPECT_EQ(runtime::errorOfSystemCall(EMFILE).description(), "Too many files");
}

TEST(TextWriter, DataThatCannotBeStoredIsDiskFull)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    // Writes to /dev/full fail with no space. The small line only sits in the writer's block, so
    // the failure surfaces at close.
    TextWriter small("/dev/full");
    small.writeLine("buffered");
    EXPECT_EQ(raisedErrorNumber([&] { small.close(); }), runtime::DiskFull);

    TextWriter large("/dev/full");
    const std::string block(std::size_t{3} << 20, 'x');
    // A 3 MiB text is larger than the writer's blocks, so it reaches the device during write and
    // fails there.
    EXPECT_EQ(raisedErrorNumber([&] { large.write(block); }), runtime::DiskFull);
}
