#include "datapeek/ColumnFit.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace datapeek {

std::vector<double> WidestCells(const platform::Grid& grid, const ReportLayout* layout, int firstRow, int lastRow,
                                const WidestTextOf& widestOf)
{
    std::vector<double> widest(static_cast<std::size_t>(grid.Cols()), 0);
    if (!layout)
        return widest;
    const int sized = std::min<int>(static_cast<int>(layout->widths.size()), grid.Cols() - 1);
    for (int col = 1; col <= sized; ++col) {
        if (layout->widths[static_cast<std::size_t>(col - 1)].unit != ColumnWidth::Unit::Chars)
            continue;
        // Blanks past the text's far end from its alignment show nothing.
        const bool rightAligned = grid.ColAlignment(col) == platform::RightJustify;
        // A report repeats its dates, codes and rulers: each text is measured once.
        std::unordered_set<std::string_view> distinct;
        for (int row = firstRow; row <= lastRow; ++row) {
            const std::string_view text = grid.shownCell(row, col).text;
            const std::size_t first = rightAligned ? text.find_first_not_of(' ') : 0;
            const std::size_t last = rightAligned ? text.size() : text.find_last_not_of(' ') + 1;
            if (first != std::string_view::npos && last > first)
                distinct.insert(text.substr(first, last - first));
        }
        widest[static_cast<std::size_t>(col)] = widestOf(std::vector<std::string_view>(distinct.begin(), distinct.end()));
    }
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
