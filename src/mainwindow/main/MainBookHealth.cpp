/*
 * Handles two book-maintenance commands that share PackBook. The integrity check shows statistics,
 * and when the date index has a key out of order it offers a rebuild by packing. The pack command
 * asks before compacting the transaction table. PackBook redraws the grid and marks transactions
 * changed only when packing succeeds.
 */
#include <exception>

#include "core/BusyPointer.h"
#include "core/Packing.h"
#include "core/Statistics.h"
#include "mainwindow/main/Main.h"
#include "runtime/Number.h"

namespace mainwindow {

void Main::wireBookHealth()
{
    IntegrityItem.Click = [this] { IntegrityItem_Click(); };
    OptionPackItem.Click = [this] { OptionPackItem_Click(); };
}

void Main::IntegrityItem_Click()
{
    // Held for the whole handler, so the pointer stays busy through the statistics, the index scan
    // and any rebuild.
    core::BusyPointer busy(services());
    try {
        const std::string statistics = core::DescribeBookStatistics(book, ComboMainFilters.ListCount());
        const int fault = core::FindKeyOutOfOrder(book.ledger.DateIndex);
        // Zero means no key was found out of order; any other value is the position shown to the
        // user.
        if (fault == 0) {
            book.messages.ShowInfoBox(statistics);
            return;
        }
        if (book.messages.AskYesNo("Duplicate record key at position " + runtime::signedText(fault) +
                                   ". Do you wish to rebuild the indexes?") != platform::Answer::Yes)
            return;
        if (!PackBook())
            book.messages.ShowErrorBox("Rebuild failed. Suggest you reload the original file");
    } catch (const std::exception& error) {
        book.messages.ShowErrorBox(std::string("Error while statistically analysing file : ") + error.what());
    }
}

void Main::OptionPackItem_Click()
{
    const int stored = book.ledger.Transactions.UpperBound();
    // There is nothing to pack when the table is empty or holds as many entries as the date index.
    if (stored == 0 || stored == book.ledger.DateIndex.UpperBound()) {
        book.messages.ShowInfoBox("No records to pack...");
        return;
    }
    if (book.messages.AskYesNo("Approximate proportion of deleted records in current file = " +
                               core::DeletedShare(book) + "%. Do you wish to Pack the database?") !=
        platform::Answer::Yes)
        return;
    if (!PackBook())
        book.messages.ShowErrorBox("Pack failed. Suggest you reload the original file");
}

bool Main::PackBook()
{
    if (!core::PackTransactions(book, EntryRecord))
        return false;
    // The page is drawn again where the scroll bar stands: the packed rows took new numbers.
    RefitQueryGrid();
    book.MarkChanged(core::BookChange::Transactions);
    return true;
}

} // namespace mainwindow
