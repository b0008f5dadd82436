#pragma once

#include <filesystem>
#include <string>

namespace datafile {

// The main window as loading and saving a data file reach it: what a data file keeps of the window
// and what a load or merge shows. The main window implements it; tests use a fake. The book's own
// state (its sort order, its changes) is the book's, announced to its listeners.
class DataFileWindow {
public:
    virtual ~DataFileWindow() = default;

    virtual void setSaveItemEnabled(bool enabled) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    // The grid's scroll bar, which the data file keeps.
    virtual int QueryScrollMax() const = 0;
    virtual int QueryScrollValue() const = 0;
    virtual void setQueryScroll(int max, int value) = 0;
    // Before a book is loaded: the grid's current row goes back to 0.
    virtual void ResetGridRow() = 0;
    // After the query index was built afresh (a converted or merged book): the scroll bar fitted to
    // it where it stands and the grid page drawn from there.
    virtual void RefitQueryGrid() = 0;
    // After a book was loaded: the grid page from the scroll bar's position, the current filter on
    // the filter dialog, the totals labels, the named-filter combos, and the main filter combo's
    // text set to the current filter's name.
    virtual void ShowLoadedBook() = 0;
    // The folder the program started in, which keeps the conversion log.
    virtual const std::filesystem::path& workingFolder() const = 0;
};

} // namespace datafile
