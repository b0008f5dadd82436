#include "core/Packing.h"

#include <exception>

#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/IndexOperations.h"
#include "core/RecordField.h"

namespace core {

bool PackTransactions(Book& book, EditedRecord& edited)
{
    BusyPointer busy(book.services());
    Ledger& ledger = book.ledger;
    TransactionTable packed;
    // The edited transaction is renumbered with its line; one packed away leaves it naming none.
    int packedCurrent = 0;
    try {
        packed.Reserve(ledger.Transactions.UpperBound());
        for (int i = 1; i <= ledger.Transactions.UpperBound(); ++i) {
            const std::string_view line = ledger.Transactions.Line(i);
            if (RecordFlag(line, RecordColumns::Deleted))
                continue;
            packed.Append(std::string(line));
            if (i == edited.Number)
                packedCurrent = packed.UpperBound();
        }
    } catch (const std::exception& error) {
        book.messages.ShowErrorBox(std::string("Error building temporary file: ") + error.what());
        return false;
    }
    const bool packedAway = packed.UpperBound() != ledger.Transactions.UpperBound();
    ledger.Transactions = std::move(packed);
    edited.Number = packedCurrent;

    RebuildDateIndex(book);
    // The filter applied stays: the dialog may hold edits the user cancelled.
    ApplyFilterInSortOrder(book);
    if (packedAway)
        book.MarkChanged(BookChange::Transactions);
    return true;
}

} // namespace core
