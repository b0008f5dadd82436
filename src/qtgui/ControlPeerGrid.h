#pragma once

#include <QPointer>

#include "platform/Grid.h"
#include "qtgui/ControlPeer.h"
#include "qtgui/FixedColumnTexts.h"

class QFocusFrame;
class QTableView;

namespace qtgui {

class GridTableModel;

// The grid on a table view over the grid's own cells (GridTableModel). The fixed rows and columns
// are cells drawn like headers (the view's own headers stay hidden), so the grid's indexes are the
// view's. The current cell and selection block are the model's: a press on a cell is
// userClickCell, a keyboard move userMoveTo, a drag userExtendSelection; scrolling sets TopRow
// and LeftCol. What the grid's sizes would cut is shown whole: rows as high as the font's line,
// fixed columns as wide as their texts; RowHeight and ColWidth stay what the code set. A grid with
// a scroll bar beside it (one that holds a single page of a longer list) hands the wheel to that
// bar (platform::userWheel); any other scrolls its own rows.
//
// Tab is the form's: the view never moves its current cell on it. While the grid has the keyboard
// focus a focus frame in the highlight colour rings it, since its current cell may be one the
// user cannot see (a header, or the main window's one-twip column).
class GridPeer : public WidgetPeer {
public:
    GridPeer(platform::Grid& grid, FormPeer& form);
    ~GridPeer() override;
    GridPeer(const GridPeer&) = delete;
    GridPeer& operator=(const GridPeer&) = delete;

    void released() override;

protected:
    void show(std::string_view property) override;
    void showUserState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showColumnWidths();
    void showRowHeights();
    // A fixed column (row numbers) is shown wide enough for its widest text, however narrow the
    // grid made it, so a five-digit row number is never cut.
    int shownColumnWidth(int col);
    // Rows grow with the grid's font: a row lower than the font's line is shown as high as the line
    // and the grid line below it, so the line's foot (a report's rule of underscores) is not cut.
    // A row the font fits keeps the height the code gave it, which the code's paging counts on.
    struct FontRows {
        int line;  // the font's line
        int grown; // a row grown for it
    };
    FontRows fontRows() const;
    static int shownRowHeight(int pixels, const FontRows& font) { return font.line <= pixels ? pixels : font.grown; }
    void showScrollPosition();
    void showFocusFrame(bool focused);

    platform::Grid& grid_;
    QTableView* table_;
    GridTableModel* cells_;
    FixedColumnTexts fixedTexts_;
    // Sits beside the view in its container while it rings it; gone before the view.
    QPointer<QFocusFrame> focusFrame_;
    // The left button is down on the cells: the press chose the current cell, and dragging only
    // extends the selection from it, though the view moves its own current cell along.
    bool selecting_ = false;
    int wheelRest_ = 0;
};

} // namespace qtgui
