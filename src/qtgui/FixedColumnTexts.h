#pragma once

#include <QFontMetrics>
#include <map>
#include <optional>
#include <vector>

#include "platform/Grid.h"

namespace qtgui {

// The widths of the texts in a grid's fixed columns (its row numbers), kept row by row as the grid
// changes: the widest is known without measuring every row again, so a change costs only the
// cells it touched and filling a long grid costs in step with its rows.
class FixedColumnTexts {
public:
    explicit FixedColumnTexts(const platform::Grid& grid) : grid_(grid) {}

    // The widest text of fixed column `col` of `fixedCols` in `metrics`' font; 0 where every text
    // is empty. Measures every row afresh when the font or the fixed columns changed.
    int widest(int col, int fixedCols, const QFontMetrics& metrics);

    // The grid's rows from `first` to `last` were added, removed or changed; the widths follow.
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void cellsChanged(int top, int left, int bottom, int right);
    // The grid was reshaped, or its changes went unseen: every width is measured when next asked for.
    void forget();

private:
    struct Column {
        std::vector<int> widths;   // by row
        std::map<int, int> counts; // how many rows have each width
    };
    bool keeps(int row);
    int measure(int row, int col) const;
    void count(Column& column, int width, int change) const;
    void measureAll(int fixedCols);

    const platform::Grid& grid_;
    std::optional<QFontMetrics> metrics_; // the font measured in; none until measured
    std::vector<Column> columns_;
};

} // namespace qtgui
