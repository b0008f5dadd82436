#pragma once

#include <string>

namespace mainwindow {

// What the main window's edit box holds besides the texts of its controls: the split tail of its
// transaction, which the splits window edits and a store writes after the fixed part, and its EEC
// flag, which the "( EEC )" label and the Transaction menu's item show.
struct EditedTransaction {
    std::string SplitTail;
    bool EEC = false;
};

} // namespace mainwindow
