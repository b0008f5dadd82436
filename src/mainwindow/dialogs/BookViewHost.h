#pragma once

namespace mainwindow {

// Where the grid's page starts when the book is shown afresh: at the query index's top, or where
// the scroll bar stands while the index still reaches that place.
enum class GridStart { Top, Kept };

// What the windows that change the book's transactions (standing orders, reconciliation, the text
// import, the Coinjar import and archive) ask of the main window's grid afterwards. The main window
// implements it beside each window's own host; the windows never see the main window itself. A
// filter applied needs none of it: the book announces it and the main window shows it. The save
// that follows a change is the book's own (core::Book::SaveIfAutoSave).
class BookViewHost {
public:
    virtual ~BookViewHost() = default;

    // Refills the grid page from `place` in the query index (1 is its first transaction).
    virtual int RefreshQueryGrid(int place) = 0;
    // Refills the grid page from the position of its scroll bar.
    virtual void RefreshQueryGrid() = 0;
    // Fits the scroll bar to the query index and brings `place` into view (the top when the index
    // has no such place).
    virtual void SyncQueryScrollBar(int place) = 0;
    // The whole book shown again after its rows changed: no row selected, the scroll bar fitted to
    // the query index from `start`, the page drawn and the totals labels shown.
    virtual void ShowBookAfresh(GridStart start) = 0;
};

} // namespace mainwindow
