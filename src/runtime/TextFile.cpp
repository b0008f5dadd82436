#include "runtime/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <utility>

#include "runtime/Error.h"
#include "runtime/LargeTableAllocator.h"
#include "runtime/ReadableFile.h"
#include "runtime/SystemCalls.h"

namespace runtime {

namespace {

namespace fs = std::filesystem;

// A path whose folder does not exist is the platform's "Path not found".
void requireFolder(const fs::path& path)
{
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        throw Error(PathNotFound);
    }
}

// The memory the machine has, in bytes; the largest size when the system does not say.
std::size_t physicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return static_cast<std::size_t>(-1);
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
}

} // namespace

TextReader::TextReader(const std::filesystem::path& path)
{
    const ReadableFile file(path);
    // A file larger than the machine's memory (one grown sparse to a terabyte, say) cannot be read
    // into it: that is said before any memory is asked for, as is memory the system refuses.
    if (file.size() > physicalMemory())
        throw Error(OutOfMemory);
    // Not filled before the read: every byte is written by it. A file cut short while it was read
    // is taken as far as it was read.
    std::shared_ptr<char[]> text;
    try {
        text = LargeText(file.size());
    } catch (const std::bad_alloc&) {
        throw Error(OutOfMemory);
    }
    size_ = file.readInto(text.get(), file.size());
    bytes_ = text.get();
    text_ = std::move(text);
}

void TextReader::raisePastEnd()
{
    throw Error(InputPastEndOfFile);
}

bool TextReader::skipLines(std::string_view lines)
{
    const std::string_view rest(bytes_ + position_, size_ - position_);
    if (!rest.starts_with(lines))
        return false;
    const std::size_t end = position_ + lines.size();
    // The last line ends where `lines` end: at the end of the text, or after a line end that is
    // not a CR whose LF is left behind.
    const bool lineEnds = lines.empty() || end == size_
                          || (lines.back() == '\n' || (lines.back() == '\r' && bytes_[end] != '\n'));
    if (!lineEnds)
        return false;
    position_ = end;
    return true;
}

std::string TextReader::readLine()
{
    return std::string(readLineView());
}

bool TextReader::readLine(std::string& line)
{
    if (atEnd()) {
        line.clear();
        return false;
    }
    line.assign(readLineView());
    return true;
}

TextWriter::TextWriter(const std::filesystem::path& path, Mode mode)
{
    requireFolder(path);
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        throw Error(PathFileAccessError);
    }
    const int replaceOrAppend = mode == Mode::Append ? O_APPEND : O_TRUNC;
    descriptor_ = OpenFile(path, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | replaceOrAppend, 0666);
    if (descriptor_ < 0) {
        throw errorOfSystemCall(errno);
    }
    ownsDescriptor_ = true;
}

TextWriter::TextWriter(int descriptor) : descriptor_(descriptor) {}

// A writer dropped without close writes what it held back; a failure then has no one to tell.
TextWriter::~TextWriter()
{
    try {
        close();
    } catch (const Error&) {
        if (ownsDescriptor_)
            ::close(descriptor_);
    }
}

void TextWriter::write(std::string_view text)
{
    while (buffer_.size() + text.size() >= BufferSize) {
        const std::size_t room = BufferSize - buffer_.size();
        buffer_.append(text.substr(0, room));
        text.remove_prefix(room);
        flush();
    }
    buffer_.append(text);
}

void TextWriter::writeLine(std::string_view text)
{
    write(text);
    write("\r\n");
}

void TextWriter::close()
{
    if (descriptor_ < 0) {
        return;
    }
    flush();
    const int descriptor = std::exchange(descriptor_, -1);
    if (ownsDescriptor_ && ::close(descriptor) != 0 && errno != EINTR) {
        throw errorOfSystemCall(errno);
    }
}

// The block is let go whether or not it reached the file, so a failed one is not written again;
// its room is kept for the next.
void TextWriter::flush()
{
    try {
        writeOut(buffer_);
    } catch (const Error&) {
        buffer_.clear();
        throw;
    }
    buffer_.clear();
}

// A write the system refuses says why: a full disk, a failed device, ...
void TextWriter::writeOut(std::string_view text)
{
    if (descriptor_ < 0)
        throw Error(PathFileAccessError);
    while (!text.empty()) {
        const ssize_t written = RetryInterrupted([&] { return ::write(descriptor_, text.data(), text.size()); });
        if (written < 0)
            throw errorOfSystemCall(errno);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace runtime
