#pragma once

namespace mainwindow {

// What the filter dialog alone needs of the main window: where the grid stands on the screen, and
// leave to empty its edit box. The grid and the named-filter combo above it the dialog never draws:
// the book announces the filter applied or renamed and the set-ups stored or deleted, and the main
// window shows them. The main window implements this; the dialog never sees the main window itself.
class FilterHost {
public:
    virtual ~FilterHost() = default;

    // On the screen: the left of the mouse's last press on the grid, and the grid's top.
    virtual double GridMouseLeft() const = 0;
    virtual double GridTop() const = 0;
    // Before a filter is applied, which empties the main window's edit box: an entry typed into
    // and not updated is asked about. False keeps it, and nothing is applied.
    virtual bool EntrySettled() = 0;
};

} // namespace mainwindow
