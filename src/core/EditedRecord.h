#pragma once

#include <string>

namespace core {

// The stored transaction a window edits, as that window keeps it: its record number (0 for none)
// and its line as loaded or last stored (empty for a new transaction). The edits that change it
// (ReplaceTransaction, DeleteTransaction, PackTransactions) take it and bring it up to date.
struct EditedRecord {
    int Number = 0;
    std::string Line;
};

} // namespace core
