#pragma once

#include <string>

#include "mainwindow/main/Main.h"

namespace mainwindow {

// What the tests and benchmarks reach inside the main window that no other window does: its
// controls, which they drive as a user does, the grid's paging they check, and the few steps of
// the window they run on their own.
class MainWindowAccess {
public:
    explicit MainWindowAccess(Main& main) : main_(main) {}

    MainControls& controls() const { return main_; }

    // ---- the grid ----
    int pageSize() const { return main_.PageSize; }
    // The record number of the selected row, 0 when no row is selected.
    int selectedMark() const { return main_.SelectedMark; }
    bool gridEnterPressed() const { return main_.GridEnterPressed; }
    void setGridMouseX(double x) const { main_.GridMouseX = x; }
    void setGridColumnWidth(int column, long width) const
    {
        main_.GridColumnWidths[column] = width;
        main_.SetQueryGridColumnWidths();
    }
    int refreshQueryGrid(int place) const { return main_.RefreshQueryGrid(place); }
    // The page drawn again whole from `place`, not scrolled by a line from the page before.
    void refillQueryGrid(int place) const
    {
        main_.PreviousTopPosition = place;
        main_.RefreshQueryGrid(place);
    }

    // ---- the edit box ----
    void applyTypeToEditBox(const std::string& type) const { main_.ApplyTypeToEditBox(type); }
    void loadTransactionIntoEditBox(const core::TransactionFields& fields) const
    {
        main_.LoadTransactionIntoEditBox(fields, "");
    }
    core::TransactionFields editBoxToRecord() const { return main_.EditBoxToRecord(); }
    // The transaction the edit box edits, and whether the user changed it since it was shown.
    EditEntry& entry() const { return main_.Entry; }
    bool entryChanged() const { return main_.EntryChanged(); }
    void bookRowsChanged() const { main_.BookRowsChanged(); }
    // The split tail of the edit box's transaction, which the splits window edits.
    const std::string& splitTail() const { return main_.Entry.SplitTail; }
    void setSplitTail(const std::string& tail) const { main_.Entry.SplitTail = tail; }
    // The stored transaction the edit box shows.
    core::EditedRecord& editedRecord() const { return main_.EntryRecord; }
    void addCodeFromMainWindow(core::CodeKind kind, std::string& typed, platform::ComboBox& combo) const
    {
        main_.AddCodeFromMainWindow(kind, typed, combo);
    }

    // ---- the files ----
    const std::filesystem::path& fileToOpen() const { return main_.FileToOpen; }
    const std::filesystem::path& mergeFilePath() const { return main_.MergeFilePath; }
    const std::filesystem::path& backupFilePath() const { return main_.BackupFilePath; }
    void writeSettingsFile() const { main_.WriteSettingsFile(); }

private:
    Main& main_;
};

} // namespace mainwindow
