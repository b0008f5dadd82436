#pragma once

#include <string>

namespace mainwindow {

// What the filter dialog alone needs of the main window: where the grid stands on the screen and
// the named-filter combo above the grid. The grid it never draws: the book announces the filter
// applied and the main window shows the new query index. The main window implements this; the
// dialog never sees the main window itself.
class FilterHost {
public:
    virtual ~FilterHost() = default;

    // On the screen: the left of the mouse's last press on the grid, and the grid's top.
    virtual double GridMouseLeft() const = 0;
    virtual double GridTop() const = 0;
    // The named-filter combo above the grid: its text, and its list refilled from the book's
    // set-ups when they changed.
    virtual void setMainFilterText(const std::string& name) = 0;
    virtual void FillMainFilterCombo() = 0;
};

} // namespace mainwindow
