/*
 * Shows the ledger's query index one page at a time in a grid driven by a separate scroll bar, and
 * turns grid clicks, keys and header double-clicks into record loading, filter forms and sort
 * changes. The scroll bar's value is the query position of the first data row, so grid row r shows
 * position value + r - 1. SelectedMark holds value + row of the chosen record; it outlives
 * scrolling and is checked against the page at each redraw. Scroll changes redraw through
 * RedrawQueryGrid, and loading a record first asks EntryMayBeReplaced, then fills the edit box and
 * enables the record commands.
 */
#include <algorithm>

#include "core/DateText.h"
#include "core/BusyPointer.h"
#include "core/IndexOperations.h"
#include "core/MoneyFormat.h"
#include "core/QueryTotals.h"
#include "core/RecordField.h"
#include "datafile/LineBreakEscape.h"
#include "mainwindow/main/Main.h"
#include "reports/FilteredListReport.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// The last grid column, where each row's selection and pasted clip end.
constexpr int LastColumn = GridColumnCount - 1;

// Key codes compared in the grid and scroll bar keyboard handlers.
enum Key : int { KeyEnter = 13, KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35, KeyHome = 36, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40 };
// Bit of the shift argument that is set while Control is held.
constexpr int CtrlMask = 2;

struct Column {
    const char* caption;
    long width;
};

// Captions and default widths by grid column. Column 0 holds the row number, column 1 takes the
// leading space of each clip, and 7 and 8 split amounts into payment and receipt.
constexpr Column Columns[GridColumnCount] = {
    {"", 350},     {"", 1},        {"Date", 870}, {"Ref", 650}, {"Type", 400}, {"Vat", 375}, {"Memo", 1845},
    {"Payment", 1335}, {"Receipt", 1335}, {"Rec", 390}, {"Pd?", 390}, {"Bank", 690}, {"Cust", 690}, {"Cat", 600},
};
// Stored in GridColumnWidths' extra slot at index GridColumnCount; SetQueryGridColumnWidths
// applies only the slots before it.
constexpr long SpareColumnWidth = 600;

// Cuts a fixed-width field out of a record line by the column's start and width.
std::string field(std::string_view record, core::RecordColumn column)
{
    return runtime::mid(record, column.start, column.width);
}

} // namespace

// Resets the stored widths to the defaults and writes the header captions in row 0. The widths
// reach the grid only when SetQueryGridColumnWidths runs, as OptionGridItem_Click does next.
void Main::SetQueryGridCaptions()
{
    for (int col = 0; col < GridColumnCount; ++col) {
        GridColumnWidths[static_cast<std::size_t>(col)] = Columns[col].width;
        QRYGrid.setTextMatrix(0, col, Columns[col].caption);
    }
    GridColumnWidths[GridColumnCount] = SpareColumnWidth;
    // Payment and receipt are right-justified so grouped amounts line up.
    QRYGrid.setColAlignment(7, platform::RightJustify);
    QRYGrid.setColAlignment(8, platform::RightJustify);
}

void Main::SetQueryGridColumnWidths()
{
    for (int col = 0; col < GridColumnCount; ++col)
        QRYGrid.setColWidth(col, static_cast<double>(GridColumnWidths[static_cast<std::size_t>(col)]));
}

// Rows of GridRowHeight that fit the grid, less one for the header: a height of 3000 with rows of
// 250 gives 12 - 1 = 11.
int Main::RowsThatFitInGrid() const
{
    return runtime::toInt16(QRYGrid.Height() / GridRowHeight - 1);
}

// Builds one tab-separated row for the grid's clip, which starts at column 1, so the 13 cells fill
// columns 1 to 13 in order.
std::string Main::FormatQueryGridRow(std::string_view record)
{
    namespace columns = core::RecordColumns;
    std::string memo = field(record, columns::Memo);
    // Flattened so the memo stays inside its one cell of the clip.
    datafile::FlattenLineBreaks(memo);
    const std::string type = field(record, columns::Type);
    const std::string amount = runtime::rtrim(core::FormatAmountGrouped(core::RecordMoney(record)));
    // PAY and BIL amounts go under Payment and every other type under Receipt: a SAL record fills
    // column 8 and leaves column 7 empty.
    const bool payment = type == "PAY" || type == "BIL";
    const std::string cells[] = {
        " ",
        core::FormatYmdAsDisplayDate(field(record, columns::Date)),
        field(record, columns::Reference),
        type,
        field(record, columns::VAT),
        memo,
        payment ? amount : "",
        payment ? "" : amount,
        field(record, columns::Reconciled),
        field(record, columns::Paid),
        field(record, columns::Bank),
        field(record, columns::Customer),
        field(record, columns::Category),
    };
    // The first cell is a space, so row is non-empty from then on: every later cell, empty or not,
    // gets its tab and keeps its column.
    std::string row;
    for (const std::string& cell : cells) {
        if (!row.empty())
            row += '\t';
        row += cell;
    }
    return row;
}

void Main::FillQueryGridRow(int row, std::string_view record)
{
    // Column 0 shows the query position: with the scroll bar at 40, row 3 shows 42.
    QRYGrid.setTextMatrix(row, 0, runtime::format(row + QRYScroll.Value() - 1, "###"));
    QRYGrid.setRow(row);
    QRYGrid.setCol(1);
    QRYGrid.setSelEndCol(LastColumn);
    // Selecting columns 1 to the last on this row first makes the pasted clip land in those cells.
    QRYGrid.setClip(FormatQueryGridRow(record));
}

void Main::ClearQueryGridRow(int row)
{
    for (int col = 0; col < GridColumnCount; ++col)
        QRYGrid.setTextMatrix(row, col, "");
}

// Rows outside 1..PageSize, the header included, are ignored; the mark stores value + row, one
// more than the position shown.
void Main::SetQueryGridSelection(int row)
{
    if (row < 1 || row > PageSize)
        return;
    QRYGrid.setRow(row);
    QRYGrid.setCol(1);
    QRYGrid.setSelEndCol(LastColumn);
    SelectedMark = QRYScroll.Value() + row;
}

// With top 40 and PageSize 20, marks 41 to 60 count as on the page, at rows 1 to 20.
bool Main::IsSelectionOnPage() const
{
    const int top = QRYScroll.Value();
    return top < SelectedMark && SelectedMark <= top + PageSize;
}

// Draws the page whose first row is query position place and returns how many rows hold records; 0
// also comes back when drawing throws.
int Main::RedrawQueryGrid(int place)
{
    const core::Ledger& ledger = book.ledger;
    try {
        // Records left from place, capped at PageSize: with UpperBound 45, place 40 gives 6.
        const int n = std::clamp(ledger.QueryIndex.UpperBound() - place + 1, 0, PageSize);
        const auto recordAt = [&](int row) { return ledger.Transactions.Line(ledger.QueryIndex.at(place + row - 1).RecordNumber); };
        // The one-row shifts need a grid of exactly the header plus PageSize rows; otherwise every
        // row is refilled.
        const bool wholePage = QRYGrid.Rows() == PageSize + 1;
        // Moved down by one: the top data row is dropped, an empty row is appended, and only the
        // new last row is filled.
        if (n > 0 && wholePage && place - PreviousTopPosition == 1) {
            QRYGrid.AddItem("");
            QRYGrid.RemoveItem(1);
            FillQueryGridRow(n, recordAt(n));
        } else if (n > 0 && wholePage && place - PreviousTopPosition == -1) {
            QRYGrid.AddItem("", 1);
            QRYGrid.RemoveItem(PageSize + 1);
            FillQueryGridRow(1, recordAt(1));
            FillQueryGridRow(n, recordAt(n));
        } else {
            for (int row = 1; row <= n; ++row)
                FillQueryGridRow(row, recordAt(row));
        }
        // Rows past the last record are blanked, so a short final page shows no leftovers.
        for (int row = n + 1; row <= PageSize; ++row)
            ClearQueryGridRow(row);
        // A mark on this page is selected again at its new row; otherwise the cursor goes to the
        // header and the selection shrinks to one cell of row 1.
        if (IsSelectionOnPage()) {
            SetQueryGridSelection(SelectedMark - place);
        } else {
            QRYGrid.setRow(0);
            QRYGrid.setCol(0);
            QRYGrid.setSelStartRow(1);
            QRYGrid.setSelStartCol(1);
            QRYGrid.setSelEndRow(1);
            QRYGrid.setSelEndCol(1);
        }
        ShowTotals();
        return n;
    } catch (const std::exception&) {
        // A page that cannot be drawn stays as it was; the next scroll draws it again.
        return 0;
    }
}

int Main::RefreshQueryGrid(int place)
{
    return RedrawQueryGrid(place);
}

// Shows the ledger's payment and receipt totals, then lays their labels out again.
void Main::ShowTotals()
{
    LblPayTotal.setCaption(core::FormatQueryTotal(book.ledger.Totals.Payments()));
    LblRcpTotal.setCaption(core::FormatQueryTotal(book.ledger.Totals.Receipts()));
    LayOutTotals();
}

// The range is at least 1, so an empty index still gives a valid maximum. The value moves only
// when place is in range but off the page, and out-of-range places reset it to 1. With value 40
// and PageSize 20, place 55 leaves it and place 61 sets 61.
void Main::SyncQueryScrollBar(int place)
{
    const int max = std::max(book.ledger.QueryIndex.UpperBound(), 1);
    QRYScroll.setMax(max);
    QRYScroll.setLargeChange(PageSize);
    const int value = QRYScroll.Value();
    if (place >= 1 && place <= max) {
        if (place < value || place > value + PageSize - 1)
            QRYScroll.setValue(place);
    } else {
        QRYScroll.setValue(1);
    }
}

// Records from the first shown row to the end of the scroll range, capped by the index size.
int Main::RowsFromTop() const
{
    return std::min(QRYScroll.Max() - QRYScroll.Value() + 1, book.ledger.QueryIndex.UpperBound());
}

// Record number under the selected row, or 0 when the row is the header or lies beyond the records
// remaining; callers read 0 as no selection.
int Main::SelectedRecordNumber() const
{
    const int row = QRYGrid.SelStartRow();
    if (row < 1 || row > RowsFromTop())
        return 0;
    return book.ledger.QueryIndex.at(QRYScroll.Value() + row - 1).RecordNumber;
}

// Returns false only when the edit box may not be replaced; with nothing selected it returns true
// and changes nothing.
bool Main::LoadSelectedRecord()
{
    const int record = SelectedRecordNumber();
    if (record == 0)
        return true;
    if (!EntryMayBeReplaced())
        return false;
    // An update asked for brought the grid to the transaction it stored: back to the row chosen.
    if (SelectedRecordNumber() != record)
        BringGridTo(QueryPositionOf(record));
    EnableRecordCommands();
    const std::string line(book.ledger.Transactions.Line(record));
    const core::ParsedTransaction parsed = core::ParseTransactionRecord(line);
    ApplyTypeToEditBox(parsed.Fields.Type);
    LoadTransactionIntoEditBox(parsed.Fields, parsed.SplitTail);
    // EntryAsShown keeps the fields as loaded, and EntryRecord pairs the record number with the
    // line read.
    EntryAsShown = Entry;
    EntryRecord = {record, line};
    focusIfReachable(ComboBank);
    return true;
}

void Main::DisableRecordCommands()
{
    for (platform::Control* command : std::initializer_list<platform::Control*>{
             &RepInvItem, &ItemInvQuickPrint, &ItemRemittance, &FrameEditBox, &TranItem, &AddSTOItem})
        command->setEnabled(false);
    EditBoxOpen = false;
    // A closed box shows no transaction, so it names no type either.
    EditLabel[4].setCaption("");
    ShowEditFrame(platform::ButtonFaceColour);
    CmdChange.setDefault(false);
    for (platform::Menu* item : {&ItemSplits, &ItemEEC, &ItemCopyTran, &ItemPasteTran, &ItemConvertTType})
        item->setEnabled(false);
}

// Not the inverse of DisableRecordCommands: the invoice, remittance and transaction items keep
// their state.
void Main::EnableRecordCommands()
{
    for (platform::Control* command : std::initializer_list<platform::Control*>{
             &FrameEditBox, &AddSTOItem, &ItemSplits, &ItemEEC, &ItemCopyTran, &ItemConvertTType})
        command->setEnabled(true);
    EditBoxOpen = true;
    // Nothing copied, nothing to paste: Paste would only blank the box.
    ItemPasteTran.setEnabled(CopiedTransaction.has_value());
    CmdChange.setDefault(true);
}

// TopPosition is set before the redraw and PreviousTopPosition after it, so RedrawQueryGrid
// compares the new top with the last one drawn when choosing a one-row shift.
void Main::QRYScroll_Change()
{
    TopPosition = QRYScroll.Value();
    RedrawQueryGrid(TopPosition);
    PreviousTopPosition = QRYScroll.Value();
}

// Dragging the thumb redraws at every step and repaints at once.
void Main::QRYScroll_Scroll()
{
    QRYScroll_Change();
    QRYGrid.Refresh();
}

void Main::QRYScroll_GotFocus()
{
    focusIfReachable(QRYGrid);
}

// Page keys move by LargeChange clamped to 1 and Max, so value 15 with step 20 goes to 1 on
// PageUp; arrows move by one within Min and Max.
void Main::QRYScroll_KeyDown(int keyCode)
{
    const int value = QRYScroll.Value();
    const int step = QRYScroll.LargeChange();
    switch (keyCode) {
    case KeyPageUp:
        QRYScroll.setValue(value <= step ? 1 : value - step);
        break;
    case KeyPageDown:
        QRYScroll.setValue(value + step > QRYScroll.Max() ? QRYScroll.Max() : value + step);
        break;
    case KeyUp:
        if (value > QRYScroll.Min())
            QRYScroll.setValue(value - 1);
        break;
    case KeyDown:
        if (value < QRYScroll.Max())
            QRYScroll.setValue(value + 1);
        break;
    default:
        break;
    }
}

// A single-row selection becomes the mark and enables the transaction item; a multi-row one, which
// the double-click handler treats as a header hit, disables it.
void Main::QRYGrid_Click()
{
    const bool oneRow = QRYGrid.SelStartRow() == QRYGrid.SelEndRow();
    if (oneRow)
        SetQueryGridSelection(QRYGrid.SelStartRow());
    TranItem.setEnabled(oneRow);
}

// Differing start and end rows open a filter form for the header; otherwise the marked record
// loads, and with Control held the splits open too.
void Main::QRYGrid_DblClick()
{
    if (QRYGrid.SelStartRow() != QRYGrid.SelEndRow()) {
        HeaderDoubleClicked();
        return;
    }
    if (IsSelectionOnPage() && !LoadSelectedRecord())
        return;
    if (EditBoxOpen && services().keyIsDown(platform::KeyControl))
        ItemSplits_Click();
}

// A selection across columns opens the full filter form, and one column opens its own form, with
// payment and receipt both going to Amount. Columns 0, 1 and 10 open nothing.
void Main::HeaderDoubleClicked()
{
    platform::Menu* item = nullptr;
    if (QRYGrid.SelStartCol() != QRYGrid.SelEndCol()) {
        item = &FiltAllItem;
    } else {
        switch (QRYGrid.Col()) {
        case 2: item = &FiltDateItem; break;
        case 3: item = &FiltRefNumItem; break;
        case 4: item = &FiltTypeItem; break;
        case 5: item = &FiltVATItem; break;
        case 6: item = &FiltCommentItem; break;
        case 7:
        case 8: item = &FiltAmountItem; break;
        case 9: item = &FiltReconItem; break;
        case 11: item = &FiltBankItem; break;
        case 12: item = &FiltCustItem; break;
        case 13: item = &FiltAnalItem; break;
        default: break;
        }
    }
    if (item)
        platform::fire(item->Click);
    focusIfReachable(QRYScroll);
}

void Main::QRYGrid_MouseDown(double x)
{
    GridMouseX = x;
}

// Highlight is off while the mark moves. On the page, keys set the mark to the current row and
// scroll only from the edge rows; after PageUp from row 1 the mark is the new first row, and after
// PageDown from the last row it is the new last row.
void Main::QRYGrid_KeyDown(int keyCode, int)
{
    QRYGrid.setHighLight(false);
    const int row = QRYGrid.Row();
    const bool onPage = IsSelectionOnPage();
    const auto scroll = [this](int key) { QRYScroll_KeyDown(key); };
    switch (keyCode) {
    case KeyEnter:
        GridEnterPressed = true;
        break;
    case KeyUp:
        if (onPage) {
            SelectedMark = row + QRYScroll.Value();
            if (row == 1)
                scroll(KeyUp);
        } else {
            scroll(KeyUp);
        }
        break;
    case KeyDown:
        if (onPage) {
            SelectedMark = row + QRYScroll.Value();
            if (row >= PageSize)
                scroll(KeyDown);
        } else {
            scroll(KeyDown);
        }
        break;
    case KeyPageUp:
        if (onPage) {
            SelectedMark = row + QRYScroll.Value();
            if (row == 1) {
                scroll(KeyPageUp);
                SelectedMark = QRYScroll.Value() + 1;
            }
        } else {
            scroll(KeyPageUp);
        }
        break;
    case KeyPageDown:
        if (onPage) {
            SelectedMark = row + QRYScroll.Value();
            if (row >= PageSize) {
                scroll(KeyPageDown);
                SelectedMark = PageSize + QRYScroll.Value();
            }
        } else {
            scroll(KeyPageDown);
        }
        break;
    default:
        break;
    }
    QRYGrid.setHighLight(true);
}

void Main::QRYGrid_KeyUp(int keyCode, int shift)
{
    const int row = QRYGrid.Row();
    const bool ctrl = (shift & CtrlMask) != 0;
    const bool onPage = IsSelectionOnPage();
    const int value = QRYScroll.Value();
    bool click = true;
    switch (keyCode) {
    case KeyEnter:
        // Enter acts only if its key-down was seen in the grid, so an Enter pressed elsewhere
        // opens no record.
        if (GridEnterPressed)
            QRYGrid_DblClick();
        GridEnterPressed = false;
        break;
    case KeyHome:
        if (ctrl)
            QRYScroll.setValue(1);
        break;
    case KeyEnd:
        if (ctrl)
            QRYScroll.setValue(QRYScroll.Max());
        break;
    case KeyLeft:
        QRYGrid.setLeftCol(1);
        break;
    case KeyRight:
        break;
    case KeyUp:
        click = onPage;
        if (onPage && row == 1)
            SelectedMark = value;
        break;
    case KeyDown:
        click = onPage;
        if (onPage && row >= PageSize)
            SelectedMark = PageSize + value + 1;
        break;
    case KeyPageUp:
        click = onPage;
        if (onPage && row == 1)
            SelectedMark = std::max(SelectedMark - 1, 2);
        break;
    case KeyPageDown:
        click = onPage;
        if (onPage && row >= PageSize)
            SelectedMark = std::min(SelectedMark + 1, PageSize + QRYScroll.Max());
        break;
    default:
        click = false;
        break;
    }
    // Arrow and page keys click again only while the mark is on the page; other keys never do.
    if (click)
        QRYGrid_Click();
}

// Acts as a click and then a double-click on the current selection.
void Main::TranItem_Click()
{
    QRYGrid_Click();
    QRYGrid_DblClick();
}

void Main::ByDateItem_Click()
{
    ChooseSortOrder(core::QueryOrder::ByDate);
}

void Main::ByRefItem_Click()
{
    ChooseSortOrder(core::QueryOrder::ByReference);
}

// The order already in use does nothing; otherwise the index keys are rebuilt for the new order
// and the grid is drawn again from the top.
void Main::ChooseSortOrder(core::QueryOrder order)
{
    if (book.ledger.SortOrder == order)
        return;
    book.ledger.SortOrder = order;
    ShowSortOrder();
    core::RebuildIndexKeys(book, book.ledger.QueryIndex, core::QueryKeyKind(order));
    ShowGridAfresh(GridStart::Top);
}

void Main::ComboMainFilters_Click()
{
    // No list entry chosen leaves nothing to apply.
    if (ComboMainFilters.ListIndex() < 0)
        return;
    // The filter empties the edit box; kept, the combo names the filter still applied.
    if (!EntryMayBeReplaced()) {
        ShowCurrentFilterName();
        return;
    }
    core::Ledger& ledger = book.ledger;
    {
        // The busy pointer lasts while the set-up is found and applied, and it ends before focus
        // returns to the grid.
        core::BusyPointer busy(services());
        core::FilterSetup chosen;
        core::FindFilterSetup(book, ComboMainFilters.Text(), chosen);
        // Current before it is shown, so that the filter menu ticks the chosen set-up's criteria.
        ledger.Filters.CurrentFilter = chosen;
        filter.ShowChosenSetUp(chosen);
        // The book announces the filter applied, and the grid shows it as for the dialog's Filter.
        const int passed = core::ApplyCurrentFilter(book);
        // The filter stays current even when no record passes it.
        if (passed == 0)
            book.messages.ShowErrorBox("No records match the filter criteria...");
    }
    focusIfReachable(QRYGrid);
}

void Main::FiltCurrentRepItem_Click()
{
    // An empty transaction file gives no report.
    if (book.ledger.Transactions.UpperBound() < 1)
        return;
    reports::WriteFilteredListReport(reportDesk);
}

} // namespace mainwindow
