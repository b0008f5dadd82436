#include "datapeek/ColumnFit.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace datapeek {

namespace {

// The distinct texts of one column. A report repeats its dates, codes and rulers on thousands of
// rows, so each text is measured once. The texts are found again through one table of slots (open
// addressing): with a node each, as a standard set keeps them, sizing the columns of a full report
// was the slowest step of the viewer's load.
class DistinctTexts {
public:
    void insert(std::string_view text)
    {
        if ((texts_.size() + 1) * 2 > slots_.size())
            grow();
        const std::size_t hash = std::hash<std::string_view>{}(text);
        if (place(hash, text)) {
            texts_.push_back(text);
            hashes_.push_back(hash);
        }
    }

    const std::vector<std::string_view>& texts() const { return texts_; }

private:
    // Eight bytes a slot, so a column of thousands of different texts keeps its table in the
    // processor's cache: part of the text's hash, and its place among the texts counted from 1
    // (0 for an empty slot).
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t text = 0;
    };

    static std::uint32_t slotHash(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    // Puts the next text's place into the slot for `text`; false when the text is there already.
    bool place(std::size_t hash, std::string_view text)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.text == 0) {
                slot = {slotHash(hash), static_cast<std::uint32_t>(texts_.size() + 1)};
                return true;
            }
            if (slot.hash == slotHash(hash) && texts_[slot.text - 1] == text)
                return false;
        }
    }

    // Keeps at most half the slots used, so a search stops after a few.
    void grow()
    {
        slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), Slot{});
        const std::size_t mask = slots_.size() - 1;
        for (std::uint32_t i = 0; i < hashes_.size(); ++i) {
            std::size_t at = hashes_[i] & mask;
            while (slots_[at].text != 0)
                at = (at + 1) & mask;
            slots_[at] = {slotHash(hashes_[i]), i + 1};
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::string_view> texts_;
    std::vector<std::size_t> hashes_; // of the texts, for placing them again as the slots grow
};

} // namespace

std::vector<double> WidestCells(const platform::Grid& grid, const ReportLayout* layout, int firstRow, int lastRow,
                                const WidestTextOf& widestOf)
{
    std::vector<double> widest(static_cast<std::size_t>(grid.Cols()), 0);
    if (!layout)
        return widest;
    const int sized = std::min<int>(static_cast<int>(layout->widths.size()), grid.Cols() - 1);
    struct SizedColumn {
        int col;
        bool rightAligned; // blanks past the text's far end from its alignment show nothing
        DistinctTexts distinct;
    };
    std::vector<SizedColumn> columns;
    for (int col = 1; col <= sized; ++col)
        if (layout->widths[static_cast<std::size_t>(col - 1)].unit == ColumnWidth::Unit::Chars)
            columns.push_back({col, grid.ColAlignment(col) == platform::RightJustify, {}});
    // Row by row: a row's cells lie together, where a column's lie a row apart.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (SizedColumn& column : columns) {
            const std::string_view text = grid.shownCell(row, column.col).text;
            const std::size_t first = column.rightAligned ? text.find_first_not_of(' ') : 0;
            const std::size_t last = column.rightAligned ? text.size() : text.find_last_not_of(' ') + 1;
            if (first != std::string_view::npos && last > first)
                column.distinct.insert(text.substr(first, last - first));
        }
    }
    for (const SizedColumn& column : columns)
        widest[static_cast<std::size_t>(column.col)] = widestOf(column.distinct.texts());
    return widest;
}

WidestTextOf EachTextMeasured(std::function<double(const std::string& text)> measure)
{
    return [measure = std::move(measure)](const std::vector<std::string_view>& texts) {
        double widest = 0;
        for (const std::string_view text : texts)
            widest = std::max(widest, measure(std::string(text)));
        return widest;
    };
}

} // namespace datapeek
