#pragma once

#include <vector>

#include "core/BookChanges.h"

// A listener that counts what the book announced, standing in for the main window in the book's tests.
class BookChangeCounter : public core::BookListener {
public:
    void BookChanged(core::BookChange change) override
    {
        heard.push_back(change);
        switch (change) {
        case core::BookChange::Rows: ++rowsChanged; break;
        case core::BookChange::Filter: ++filterChanges; break;
        case core::BookChange::FilterApplied: ++filtersApplied; break;
        case core::BookChange::Code: ++codeChanges; break;
        case core::BookChange::SaveDue: ++saves; break;
        default: break;
        }
    }
    void CodeTableChanged(core::CodeKind table) override { tablesChanged.push_back(table); }

    // Every announcement, in order.
    std::vector<core::BookChange> heard;
    int rowsChanged = 0;
    int filterChanges = 0;
    int filtersApplied = 0;
    int codeChanges = 0;
    // Each code table announced changed, in order.
    std::vector<core::CodeKind> tablesChanged;
    int saves = 0;
};
