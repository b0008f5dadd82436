#pragma once

#include <string>

#include "core/EditedRecord.h"

namespace mainwindow {

// What the main window's edit box holds besides the texts of its controls: the stored transaction
// it shows (none for a new one, and none once the box is emptied), the split tail of its
// transaction, which the splits window edits and a store writes after the fixed part, and its EEC
// flag, which the "( EEC )" label and the Transaction menu's item show.
struct EditedTransaction {
    core::EditedRecord Record;
    std::string SplitTail;
    bool EEC = false;
};

} // namespace mainwindow
