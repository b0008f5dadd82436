#pragma once

#include <vector>

#include "core/CodeKind.h"

namespace core {

// What the book announces to the windows that show it. The book says what changed; each listener
// decides what to draw again. The kinds from Transactions on are changes to what the data file
// keeps: the book announces them through Book::MarkChanged, which marks it changed as it does
// (Code alone may come without a change).
enum class BookChange {
    // The transactions changed under the shown rows, or are about to be changed or read in bulk (an
    // import, a report): the transaction a window holds may be gone.
    Rows,
    // The current filter set-up was shown or read again.
    Filter,
    // The user applied the current filter: the query index holds what passes it, shown from its top.
    FilterApplied,
    // The current filter no longer matches the stored set-up it was named after, and is now called
    // "(CUSTOMISED)".
    FilterCustomised,
    // Auto-save is on and the book changed: it is due to be saved to its data file.
    SaveDue,

    // Transactions were stored: added, changed, deleted, reconciled, packed, imported, archived or
    // restored, or a split line of the transaction being edited was removed.
    Transactions,
    // The transactions now name another code: rows show what they did not. A changed code that no
    // transaction or standing order held is announced alone, the book left as it was.
    Code,
    // A code table's lines were added, changed or deleted.
    Codes,
    // The standing orders were added to or deleted from.
    StandingOrders,
    // The named filter set-ups were stored (or merged from another file), replaced or deleted.
    FilterSetups,
    // What a file held was added to the book: an import or a merge.
    Imported,
    // A document template was stored.
    Templates,
    // The company's details or its invoice number counter.
    Company,
};

class BookListener {
public:
    virtual ~BookListener() = default;
    virtual void BookChanged(BookChange change) = 0;
    // The lines of one code table are not what they were: emptied or read in for a new or loaded
    // book, or added to, changed or removed. A window showing a copy of the table fills it again;
    // one that shows none has nothing to do.
    virtual void CodeTableChanged(CodeKind /*table*/) {}
};

// The book's listeners, told in the order they subscribed. A book nobody shows has none, and
// its announcements go nowhere.
class BookAnnouncer {
public:
    void Subscribe(BookListener& listener) { listeners_.push_back(&listener); }
    void Unsubscribe(const BookListener& listener) { std::erase(listeners_, &listener); }
    void Announce(BookChange change) const
    {
        tell([change](BookListener& listener) { listener.BookChanged(change); });
    }
    // The change of a code table, named; it comes alone, the book marked changed or not by the
    // operation that changed the table.
    void AnnounceCodeTable(CodeKind table) const
    {
        tell([table](BookListener& listener) { listener.CodeTableChanged(table); });
    }

private:
    template <class Telling> void tell(const Telling& telling) const
    {
        // A copy: a listener may subscribe or leave while it is told.
        const std::vector<BookListener*> told = listeners_;
        for (BookListener* listener : told)
            telling(*listener);
    }

    std::vector<BookListener*> listeners_;
};

} // namespace core
