#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/LineEnd.h"

namespace runtime {

// Reads a text file line by line; a line ends at CR LF, LF or a lone CR. Bytes are passed through
// unchanged. Opening a missing file raises 53, a missing folder 76, a folder or anything else that
// is not a regular file (ReadableFile.h) 75, a file larger than the machine's memory or than the
// memory the system gives 7, reading past the end 62. The whole file is read into
// memory of the reader's own when it is opened, so its lines can be handed out as views of that
// text without copying them, and stay what they were whatever becomes of the file afterwards.
class TextReader {
public:
    explicit TextReader(const std::filesystem::path& path);

    bool atEnd() const { return position_ >= size_; }
    // The next line without its ending; raises 62 "Input past end of file" at the end.
    std::string readLine();
    // The next line into `line`; false at the end of the file.
    bool readLine(std::string& line);
    // The next line as a view of the text read; raises 62 at the end.
    std::string_view readLineView()
    {
        const std::string_view line = peekLineView();
        position_ = pastLineEnd(bytes_, size_, position_ + line.size());
        return line;
    }
    // The next line as readLineView gives it, without moving past it.
    std::string_view peekLineView() const
    {
        if (atEnd())
            raisePastEnd();
        return {bytes_ + position_, NextLineEnd({bytes_, size_}, position_) - position_};
    }
    // The text read: views of its lines stay valid as long as this is held.
    std::shared_ptr<const void> textKeeper() const { return text_; }
    // The text not read yet, line ends included.
    std::string_view rest() const { return {bytes_ + position_, size_ - position_}; }
    // Where the reader stands, for textSince.
    std::size_t mark() const { return position_; }
    // The text read since `mark`, line ends included.
    std::string_view textSince(std::size_t mark) const { return {bytes_ + mark, position_ - mark}; }
    // Moves past `lines` (whole lines as textSince gives them) when the text not read yet starts
    // with them and a line ends where they end; answers whether it did.
    bool skipLines(std::string_view lines);

private:
    [[noreturn]] static void raisePastEnd();
    // Where the next line starts, given where a line of `bytes` ends: past CR LF, LF or a lone CR.
    static std::size_t pastLineEnd(const char* bytes, std::size_t size, std::size_t end)
    {
        if (end < size && bytes[end++] == '\r' && end < size && bytes[end] == '\n')
            ++end;
        return end;
    }

    // The file as read.
    std::shared_ptr<const void> text_;
    const char* bytes_ = nullptr; // the text's bytes
    std::size_t size_ = 0;
    std::size_t position_ = 0;
};

// Writes a text file with CR LF line ends. A folder that does not exist raises 76, a file that
// cannot be written 75, an open or a write that fails otherwise the error the system gives (61 for
// a full disk, 57 for a device that failed, 67 for too many files open).
class TextWriter {
public:
    enum class Mode { Replace, Append };
    explicit TextWriter(const std::filesystem::path& path, Mode mode = Mode::Replace);
    // Writes to a file already open for writing; the descriptor stays its opener's to close.
    explicit TextWriter(int descriptor);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void write(std::string_view text);
    void writeLine(std::string_view text = {});
    // Writes what is held back and closes; raises when the data did not reach the file.
    void close();

private:
    // Text is gathered and goes to the file in blocks of this size.
    static constexpr std::size_t BufferSize = std::size_t{64} << 10;
    void flush();
    void writeOut(std::string_view text);

    int descriptor_ = -1;
    bool ownsDescriptor_ = false;
    std::string buffer_;
};

} // namespace runtime
