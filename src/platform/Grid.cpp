/*
 * Keeps a grid control's cells as a table of strings, with a width and alignment per column, a
 * height per row, a current cell, a selection rectangle, the first scrollable row and column, and
 * counts of fixed header rows and columns. Property accessors call touch() before they read or
 * write, and they report changes with changed(). Any change to the number of cells is announced to
 * an optional observer before and after the vectors change, so a view can follow. Moving the
 * current cell fires RowColChange and changing the selection fires SelChange, each only on a real
 * change. The user* methods are the input path and do nothing when userCanAct() refuses.
 */
#include "platform/Grid.h"

#include <algorithm>
#include <string_view>

#include "runtime/Error.h"

namespace platform {

namespace {

// Error 381 answers a row or column outside the grid; invalidValue's 380 answers a value the
// property cannot take.
[[noreturn]] void invalidIndex()
{
    throw runtime::Error(381, "Invalid property array index");
}

[[noreturn]] void invalidValue()
{
    throw runtime::Error(380, "Invalid property value");
}

// Hands each part of `text` between separators to `take` in turn, while `take` answers true: a
// block of a whole report is split without copying its rows or keeping a list of them.
template <typename Take> void forEachPart(std::string_view text, char separator, Take&& take)
{
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // An empty text, or an empty run between separators, still yields one empty part: "" gives
        // one part "", and "a\t" gives "a" then "". The last part is cut with npos, so it runs to
        // the end of the text.
        if (!take(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start))
            || end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

// Collects every part, so the result never has fewer than one entry; "a\tb" gives {"a", "b"}.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    forEachPart(text, separator, [&parts](std::string_view part) {
        parts.emplace_back(part);
        return true;
    });
    return parts;
}

} // namespace

// The cell table holds one vector per row, each with one string per column. The resizes below keep
// the row heights, column widths and column alignments the same lengths as those dimensions.
Grid::Grid(Parent parent, std::string name, int index) : Control(parent, std::move(name), index)
{
    state_.cells.assign(2, std::vector<std::string>(2));
    state_.colWidths.assign(2, DefaultColWidth);
    state_.colAlignments.assign(2, 0);
    state_.rowHeights.assign(2, DefaultRowHeight);
}

// Calls back only when an observer is attached, so a grid with no view skips every notification.
template <class Tell> void Grid::tell(Tell tellObserver) const
{
    if (observer_)
        tellObserver(*observer_);
}

// Reads with no range checks, so callers pass indices that are already inside the grid. A cell
// counts as fixed when it lies in a fixed row or a fixed column, and it takes its column's
// alignment.
Grid::ShownCell Grid::shownCell(int row, int col) const
{
    const auto c = static_cast<std::size_t>(col);
    return {state_.cells[static_cast<std::size_t>(row)][c], state_.colAlignments[c],
            row < state_.fixedRows || col < state_.fixedCols};
}

// Raises error 381 for an index outside 0..Rows-1 (checkCol does the same for 0..Cols-1); fixed
// rows and columns lie inside that range.
void Grid::checkRow(int row) const
{
    if (row < 0 || row >= state_.rows)
        invalidIndex();
}

void Grid::checkCol(int col) const
{
    if (col < 0 || col >= state_.cols)
        invalidIndex();
}

// Checked access for the text readers and writers below, so a bad index throws before anything
// changes.
std::string& Grid::cell(int row, int col)
{
    checkRow(row);
    checkCol(col);
    return state_.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

const std::string& Grid::cell(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return state_.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

int Grid::Rows() const { touch(); return state_.rows; }

void Grid::setRows(int rows)
{
    touch();
    // The fixed rows alone are a valid grid: a window empties its grid so before adding rows.
    if (rows < std::max(state_.fixedRows, 1))
        invalidValue();
    if (rows == state_.rows)
        return;
    // The observer hears the affected range while the old rows still exist, and gets a plain
    // notice afterwards. Example: going from 10 rows to 5 announces rowsRemoving(5, 5).
    const int old = state_.rows;
    if (rows > old)
        tell([&](Observer& o) { o.rowsInserting(old, rows - old); });
    else
        tell([&](Observer& o) { o.rowsRemoving(rows, old - rows); });
    const auto count = static_cast<std::size_t>(rows);
    state_.cells.resize(count, std::vector<std::string>(static_cast<std::size_t>(state_.cols)));
    state_.rowHeights.resize(count, DefaultRowHeight);
    state_.rows = rows;
    if (rows > old)
        tell([](Observer& o) { o.rowsInserted(); });
    else
        tell([](Observer& o) { o.rowsRemoved(); });
    // Shrinking may leave TopRow, the current cell or the selection past the end, so each is
    // pulled back to the last row; RowColChange and SelChange fire only if that moved them.
    // Example: Row 7 with 5 rows left becomes Row 4.
    const int last = rows - 1;
    state_.topRow = std::min(state_.topRow, last);
    changed("Rows");
    moveCurrent(std::min(state_.row, last), state_.col);
    setSelection(std::min(state_.selStartRow, last), state_.selStartCol, std::min(state_.selEndRow, last), state_.selEndCol);
}

int Grid::Cols() const { touch(); return state_.cols; }

void Grid::setCols(int cols)
{
    touch();
    // At least one scrollable column must remain: with FixedCols 1, setting Cols to 1 is error
    // 380.
    if (cols < state_.fixedCols + 1)
        invalidValue();
    if (cols == state_.cols)
        return;
    // Column changes are not announced as insertions or removals; the observer is told to reset
    // around the whole change instead.
    tell([](Observer& o) { o.resetting(); });
    const auto count = static_cast<std::size_t>(cols);
    for (auto& row : state_.cells)
        row.resize(count);
    state_.colWidths.resize(count, DefaultColWidth);
    state_.colAlignments.resize(count, 0);
    state_.cols = cols;
    tell([](Observer& o) { o.reset(); });
    const int last = cols - 1;
    state_.leftCol = std::min(state_.leftCol, last);
    changed("Cols");
    moveCurrent(state_.row, std::min(state_.col, last));
    setSelection(state_.selStartRow, std::min(state_.selStartCol, last), state_.selEndRow, std::min(state_.selEndCol, last));
}

int Grid::FixedRows() const { touch(); return state_.fixedRows; }

void Grid::setFixedRows(int rows)
{
    touch();
    // Unlike Rows, which may equal FixedRows, the fixed count must stay below the row count here.
    if (rows < 0 || rows >= state_.rows)
        invalidValue();
    // When assign reports a change, TopRow is pushed past the new header rows; the current cell
    // and the selection stay where they are.
    if (assign(state_.fixedRows, rows, "FixedRows"))
        state_.topRow = std::max(state_.topRow, rows);
}

int Grid::FixedCols() const { touch(); return state_.fixedCols; }

void Grid::setFixedCols(int cols)
{
    touch();
    // Same rule as setFixedRows, applied to columns; LeftCol moves past the new fixed columns.
    if (cols < 0 || cols >= state_.cols)
        invalidValue();
    if (assign(state_.fixedCols, cols, "FixedCols"))
        state_.leftCol = std::max(state_.leftCol, cols);
}

double Grid::ColWidth(int col) const
{
    touch();
    checkCol(col);
    return state_.colWidths[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, double width)
{
    touch();
    checkCol(col);
    assign(state_.colWidths[static_cast<std::size_t>(col)], width, "ColWidth");
}

int Grid::ColAlignment(int col) const
{
    touch();
    checkCol(col);
    return state_.colAlignments[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, int alignment)
{
    touch();
    checkCol(col);
    assign(state_.colAlignments[static_cast<std::size_t>(col)], alignment, "ColAlignment");
}

double Grid::RowHeight(int row) const
{
    touch();
    checkRow(row);
    return state_.rowHeights[static_cast<std::size_t>(row)];
}

void Grid::setRowHeight(int row, double height)
{
    touch();
    checkRow(row);
    assign(state_.rowHeights[static_cast<std::size_t>(row)], height, "RowHeight");
}

// Sets the current cell with no range check, so callers check or clamp first. A change of row or
// of column is reported as "Row", and RowColChange fires only when the cell really moved.
void Grid::moveCurrent(int row, int col)
{
    if (row == state_.row && col == state_.col)
        return;
    state_.row = row;
    state_.col = col;
    changed("Row");
    fire(RowColChange);
}

// Stores the corners as given, anchor first, so the start may lie below or to the right of the
// end; Clip and setClip sort them. SelChange fires only on a real change.
void Grid::setSelection(int startRow, int startCol, int endRow, int endCol)
{
    if (startRow == state_.selStartRow && startCol == state_.selStartCol && endRow == state_.selEndRow &&
        endCol == state_.selEndCol)
        return;
    state_.selStartRow = startRow;
    state_.selStartCol = startCol;
    state_.selEndRow = endRow;
    state_.selEndCol = endCol;
    changed("Selection");
    fire(SelChange);
}

int Grid::Row() const { touch(); return state_.row; }

// Code may put the current cell in a fixed row, which userMoveTo refuses. The selection collapses
// onto the new current cell.
void Grid::setRow(int row)
{
    touch();
    checkRow(row);
    moveCurrent(row, state_.col);
    setSelection(row, state_.col, row, state_.col);
}

int Grid::Col() const { touch(); return state_.col; }

void Grid::setCol(int col)
{
    touch();
    checkCol(col);
    moveCurrent(state_.row, col);
    setSelection(state_.row, col, state_.row, col);
}

int Grid::SelStartRow() const { touch(); return state_.selStartRow; }
int Grid::SelStartCol() const { touch(); return state_.selStartCol; }
int Grid::SelEndRow() const { touch(); return state_.selEndRow; }
int Grid::SelEndCol() const { touch(); return state_.selEndCol; }

// Moves one corner only; the current cell stays.
void Grid::setSelStartRow(int row)
{
    touch();
    checkRow(row);
    setSelection(row, state_.selStartCol, state_.selEndRow, state_.selEndCol);
}

void Grid::setSelStartCol(int col)
{
    touch();
    checkCol(col);
    setSelection(state_.selStartRow, col, state_.selEndRow, state_.selEndCol);
}

void Grid::setSelEndRow(int row)
{
    touch();
    checkRow(row);
    setSelection(state_.selStartRow, state_.selStartCol, row, state_.selEndCol);
}

void Grid::setSelEndCol(int col)
{
    touch();
    checkCol(col);
    setSelection(state_.selStartRow, state_.selStartCol, state_.selEndRow, col);
}

std::string Grid::Text() const
{
    touch();
    return cell(state_.row, state_.col);
}

void Grid::setText(const std::string& text)
{
    setTextMatrix(state_.row, state_.col, text);
}

std::string Grid::TextMatrix(int row, int col) const
{
    touch();
    return cell(row, col);
}

void Grid::setTextMatrix(int row, int col, const std::string& text)
{
    touch();
    std::string& target = cell(row, col);
    // Writing the text a cell already holds does nothing: no observer call and no "Cells" change.
    if (target == text)
        return;
    target = text;
    tell([&](Observer& o) { o.cellsChanged(row, col, row, col); });
    changed("Cells");
}

std::string Grid::Clip() const
{
    touch();
    // The corners are sorted first, so a selection dragged upward or leftward copies the same
    // block. Rows are joined with a carriage return and cells with a tab: a 2 by 2 block holding
    // a, b / c, d gives "a\tb\rc\td".
    const int top = std::min(state_.selStartRow, state_.selEndRow);
    const int bottom = std::max(state_.selStartRow, state_.selEndRow);
    const int left = std::min(state_.selStartCol, state_.selEndCol);
    const int right = std::max(state_.selStartCol, state_.selEndCol);
    std::string text;
    for (int row = top; row <= bottom; ++row) {
        if (row > top)
            text += '\r';
        for (int col = left; col <= right; ++col) {
            if (col > left)
                text += '\t';
            text += cell(row, col);
        }
    }
    return text;
}

void Grid::setClip(const std::string& text)
{
    touch();
    const int top = std::min(state_.selStartRow, state_.selEndRow);
    const int bottom = std::max(state_.selStartRow, state_.selEndRow);
    const int left = std::min(state_.selStartCol, state_.selEndCol);
    const int right = std::max(state_.selStartCol, state_.selEndCol);
    // Pastes from the selection's top-left cell. Parts past the right column, and lines past the
    // bottom row, are dropped because the callbacks answer false there; cells the text does not
    // reach keep their text. Example: "x\ty\tz" on a one-row, two-column selection writes x and y
    // and drops z.
    int row = top;
    forEachPart(text, '\r', [&](std::string_view line) {
        int col = left;
        forEachPart(line, '\t', [&](std::string_view part) {
            cell(row, col) = part;
            return ++col <= right;
        });
        return ++row <= bottom;
    });
    // The whole rectangle is announced and "Cells" is reported, even when the text was shorter
    // than the selection or changed nothing.
    tell([&](Observer& o) { o.cellsChanged(top, left, bottom, right); });
    changed("Cells");
}

void Grid::AddItem(const std::string& text, int index)
{
    touch();
    // Index -1 appends. The row may go anywhere from the first scrollable row to just past the
    // last; anything else is an invalid procedure call error.
    const int at = index == -1 ? state_.rows : index;
    if (at < state_.fixedRows || at > state_.rows)
        throw runtime::Error(runtime::InvalidProcedureCall);
    // The text is split at tabs and then padded or cut to Cols: "a\tb" on a 3-column grid gives a,
    // b and an empty cell, and extra parts are dropped.
    std::vector<std::string> cells = split(text, '\t');
    cells.resize(static_cast<std::size_t>(state_.cols));
    // The insertion is announced with its position before the vectors grow, so a view inserts
    // exactly one row there.
    tell([at](Observer& o) { o.rowsInserting(at, 1); });
    state_.cells.insert(state_.cells.begin() + at, std::move(cells));
    state_.rowHeights.insert(state_.rowHeights.begin() + at, DefaultRowHeight);
    ++state_.rows;
    tell([](Observer& o) { o.rowsInserted(); });
    changed("Rows");
}

void Grid::RemoveItem(int index)
{
    touch();
    // Refuses a fixed row, an index past the end, and the last scrollable row, so a removal never
    // takes the last scrollable row.
    if (index < state_.fixedRows || index >= state_.rows || state_.rows == state_.fixedRows + 1)
        throw runtime::Error(runtime::InvalidProcedureCall);
    tell([index](Observer& o) { o.rowsRemoving(index, 1); });
    state_.cells.erase(state_.cells.begin() + index);
    state_.rowHeights.erase(state_.rowHeights.begin() + index);
    --state_.rows;
    tell([](Observer& o) { o.rowsRemoved(); });
    // Clamped the same way as in a shrinking setRows.
    const int last = state_.rows - 1;
    state_.topRow = std::min(state_.topRow, last);
    changed("Rows");
    moveCurrent(std::min(state_.row, last), state_.col);
    setSelection(std::min(state_.selStartRow, last), state_.selStartCol, std::min(state_.selEndRow, last), state_.selEndCol);
}

int Grid::TopRow() const { touch(); return state_.topRow; }

void Grid::setTopRow(int row)
{
    touch();
    // Values out of range are clamped, not refused: with one fixed row and 10 rows, 0 becomes 1
    // and 20 becomes 9. Scroll fires only when TopRow changed.
    if (assign(state_.topRow, std::clamp(row, state_.fixedRows, state_.rows - 1), "TopRow"))
        fire(Scroll);
}

int Grid::LeftCol() const { touch(); return state_.leftCol; }

void Grid::setLeftCol(int col)
{
    touch();
    if (assign(state_.leftCol, std::clamp(col, state_.fixedCols, state_.cols - 1), "LeftCol"))
        fire(Scroll);
}

bool Grid::HighLight() const { touch(); return state_.highLight; }
void Grid::setHighLight(bool on) { assign(state_.highLight, on, "HighLight"); }

void Grid::userClickCell(int row, int col)
{
    if (!userCanAct())
        return;
    checkRow(row);
    checkCol(col);
    const bool headerRow = row < state_.fixedRows;
    const bool headerCol = col < state_.fixedCols;
    // A scrollable cell becomes current and is selected alone. A header cell acts only when at
    // least one scrollable row and one scrollable column exist, since setRows allows a grid made
    // only of fixed rows.
    if (!headerRow && !headerCol) {
        userMoveTo(row, col);
    } else if (state_.fixedRows < state_.rows && state_.fixedCols < state_.cols) {
        // A header selects what it heads: a column, a row, or (the corner) every scrollable cell.
        const int firstRow = headerRow ? state_.fixedRows : row;
        const int firstCol = headerCol ? state_.fixedCols : col;
        // Example: with one fixed row, a click on (0, 3) makes (1, 3) current and selects rows 1
        // to Rows-1 of column 3.
        moveCurrent(firstRow, firstCol);
        setSelection(firstRow, firstCol, headerRow ? state_.rows - 1 : row, headerCol ? state_.cols - 1 : col);
    }
    // Click fires after the move, for header and scrollable cells alike, so a handler reads the
    // new Row and Col.
    fire(Click);
}

void Grid::userMoveTo(int row, int col)
{
    if (!userCanAct())
        return;
    checkRow(row);
    checkCol(col);
    // Fixed cells are ignored, so the user cannot make a header cell current through this path.
    if (row < state_.fixedRows || col < state_.fixedCols)
        return;
    moveCurrent(row, col);
    setSelection(row, col, row, col);
}

void Grid::userExtendSelection(int row, int col)
{
    if (!userCanAct())
        return;
    checkRow(row);
    checkCol(col);
    // The current cell stays as the anchor and only the far corner follows the user; that corner
    // may lie in a header.
    setSelection(state_.row, state_.col, row, col);
}

void Grid::keepDesign()
{
    Control::keepDesign();
    // The whole state, cells included, becomes the design-time copy.
    design_ = state_;
}

void Grid::restoreDesign()
{
    Control::restoreDesign();
    // The observer resets around the swap because every dimension may change. No RowColChange,
    // SelChange or Scroll fires here.
    tell([](Observer& o) { o.resetting(); });
    state_ = design_;
    tell([](Observer& o) { o.reset(); });
}

} // namespace platform
