/*
 * Keeps the text width of every row in each of a grid's fixed columns, with a map counting how
 * many rows have each width; the widest is then the map's largest key. widest measures everything
 * on first use, or when the font or the number of fixed columns changed. The row and cell
 * notifications patch only the widths they touch. When the kept rows do not reach a changed row,
 * keeps drops everything, and the next widest measures afresh.
 */
#include "qtgui/FixedColumnTexts.h"

#include <algorithm>

#include "qtgui/QtText.h"

namespace qtgui {

int FixedColumnTexts::measure(int row, int col) const
{
    const std::string& text = grid_.shownCell(row, col).text;
    // Empty cells count as 0 without measuring; metrics_ is set by widest before any measuring
    // happens.
    return text.empty() ? 0 : metrics_->horizontalAdvance(toDisplayText(text));
}

void FixedColumnTexts::count(Column& column, int width, int change) const
{
    // try_emplace adds a zero count only for a new width; a count that falls to 0 is erased, so
    // every key is a width some row has.
    const auto found = column.counts.try_emplace(width, 0).first;
    found->second += change;
    if (found->second == 0)
        column.counts.erase(found);
}

void FixedColumnTexts::measureAll(int fixedCols)
{
    columns_.assign(static_cast<std::size_t>(fixedCols), {});
    for (int col = 0; col < fixedCols; ++col) {
        Column& column = columns_[static_cast<std::size_t>(col)];
        column.widths.reserve(static_cast<std::size_t>(grid_.shownRows()));
        for (int row = 0; row < grid_.shownRows(); ++row) {
            column.widths.push_back(measure(row, col));
            count(column, column.widths.back(), 1);
        }
    }
}

int FixedColumnTexts::widest(int col, int fixedCols, const QFontMetrics& metrics)
{
    if (!metrics_ || *metrics_ != metrics || columns_.size() != static_cast<std::size_t>(fixedCols)) {
        metrics_ = metrics;
        measureAll(fixedCols);
    }
    const Column& column = columns_[static_cast<std::size_t>(col)];
    // The map is ordered by width, so its last key is the widest: counts {0:3, 40:1, 52:2} give
    // 52.
    return column.counts.empty() ? 0 : column.counts.rbegin()->first;
}

// Whether the widths kept cover the rows up to `row` (as they do while every change is seen); where
// they do not, they are measured afresh when next asked for.
bool FixedColumnTexts::keeps(int row)
{
    // A row equal to the kept size still counts, so rows appended just after the last kept row are
    // patched in place.
    if (metrics_ && !columns_.empty() && static_cast<std::size_t>(row) <= columns_.front().widths.size())
        return true;
    forget();
    return false;
}

void FixedColumnTexts::rowsInserted(int first, int last)
{
    if (!keeps(first))
        return;
    for (std::size_t col = 0; col < columns_.size(); ++col) {
        Column& column = columns_[col];
        std::vector<int> widths;
        for (int row = first; row <= last; ++row) {
            widths.push_back(measure(row, static_cast<int>(col)));
            count(column, widths.back(), 1);
        }
        // Inserting at first shifts the later rows' widths down, as the grid's rows shifted.
        column.widths.insert(column.widths.begin() + first, widths.begin(), widths.end());
    }
}

void FixedColumnTexts::rowsRemoved(int first, int last)
{
    // Checking last + 1 ensures every removed row from first to last lies within the kept widths.
    if (!keeps(last + 1))
        return;
    for (Column& column : columns_) {
        const auto begin = column.widths.begin() + first;
        const auto end = column.widths.begin() + last + 1;
        for (auto width = begin; width != end; ++width)
            count(column, *width, -1);
        column.widths.erase(begin, end);
    }
}

void FixedColumnTexts::cellsChanged(int top, int left, int bottom, int right)
{
    if (!keeps(bottom + 1))
        return;
    // Columns right of the fixed ones are ignored; if left is already beyond them, the loop does
    // not run.
    const int lastCol = std::min(right, static_cast<int>(columns_.size()) - 1);
    for (int col = left; col <= lastCol; ++col) {
        Column& column = columns_[static_cast<std::size_t>(col)];
        for (int row = top; row <= bottom; ++row) {
            int& width = column.widths[static_cast<std::size_t>(row)];
            count(column, width, -1);
            width = measure(row, col);
            count(column, width, 1);
        }
    }
}

void FixedColumnTexts::forget()
{
    metrics_.reset();
    columns_.clear();
}

} // namespace qtgui
