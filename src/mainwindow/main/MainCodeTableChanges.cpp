#include "core/ListSearch.h"
#include "mainwindow/main/Main.h"

namespace mainwindow {

// The transfer's receiving-bank list and the filter dialog's code lists are copies of the book's
// tables, kept up to date as the tables change, so each shows the open company's codes whenever
// it is shown.
void Main::CodeTableChanged(core::CodeKind table)
{
    filter.RefillCodeList(table);
    if (table == core::CodeKind::Bank)
        core::CopyListItems(ComboToBank.model(), book.codes.ComboBank);
}

} // namespace mainwindow
