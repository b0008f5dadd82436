#pragma once

#include <cstddef>
#include <string>

namespace reports {

// A report row built at the end of a report's text, cell by cell with a TAB between cells: each
// cell is written straight into the text rather than made as a string of its own first.
class RowCells {
public:
    explicit RowCells(std::string& text) : text_(text), start_(text.size()) {}

    // The text to add the next cell to, the TAB after the cell before already added.
    std::string& Next()
    {
        if (!first_)
            text_ += '\t';
        first_ = false;
        return text_;
    }
    // The characters of the row so far.
    std::size_t Width() const { return text_.size() - start_; }
    // Holds the row to `width` characters: blanks added, or the rest cut off.
    void HoldTo(std::size_t width) { text_.resize(start_ + width, ' '); }
    // Ends the row with its line end.
    void End() { text_ += "\r\n"; }

private:
    std::string& text_;
    const std::size_t start_;
    bool first_ = true;
};

} // namespace reports
