/*
 * Checks, through a LedgerTest fixture, that each operation that edits the book marks it changed
 * and announces the matching BookChange, while applying a filter announces only FilterApplied and
 * leaves the book as saved. The run helper resets the book to unchanged and clears the listener's
 * history before each operation, so each case is judged on its own announcements. The cases share
 * one book and run in order, so later cases rely on earlier ones: the second transaction is
 * deleted before the pack removes it, and the standing order and filter set-up that were added are
 * then removed. A second listener reads the query index size at the moment FilterApplied is heard,
 * which shows the rows are built before listeners are told.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LedgerTest.h"
#include "core/FilterStore.h"
#include "core/Packing.h"
#include "core/RecordField.h"
#include "core/StandingOrderLine.h"
#include "core/TransactionLinesAdd.h"

namespace {

using core::BookChange;

// Each operation that changes what the data file keeps marks the book changed and announces what
// it changed; applying a filter is announced but leaves the book as saved.
class BookChangeKinds : public LedgerTest {
protected:
    // Runs `change` on a book counted as saved, with nothing heard yet.
    void run(const std::function<void()>& change)
    {
        // Clearing the changed state first lets each case prove that its own operation set it, not
        // an earlier one.
        book.MarkUnchanged();
        // Only the history is emptied; the counters such as saves keep counting across every run.
        window.heard.clear();
        change();
    }
    // True when the change was announced at least once since run cleared the history; other
    // announcements may be heard with it.
    bool heard(BookChange change) const { return std::ranges::count(window.heard, change) > 0; }
};

// Two transactions exist before the first case; the cases then build on each other, so their order
// in the table matters.
TEST_F(BookChangeKinds, EachChangeMarksTheBookChangedAndSaysWhatChanged)
{
    ASSERT_TRUE(add({.ref = "FIRST"}));
    ASSERT_TRUE(add({.ref = "SECOND"}));
    core::FilterSetup mine;
    mine.Name = "Mine";
    mine.Types = "P";

    const struct {
        const char* operation;
        BookChange announced;
        std::function<void()> change;
    } cases[] = {
        {"adding a transaction", BookChange::Transactions, [&] { ASSERT_TRUE(add({.ref = "THIRD"})); }},
        {"changing a transaction", BookChange::Transactions,
         [&] {
             // Record 1 is replaced with its current line as the old text and a new reference,
             // EDITED, which is checked once every case has run.
             core::EditedRecord edited{1, std::string(ledger.Transactions.Line(1))};
             core::TransactionFields fields = FieldsOf({.number = "000001", .ref = "EDITED"});
             EXPECT_GT(core::ReplaceTransaction(book, edited, fields, ""), 0);
         }},
        {"reconciling a transaction", BookChange::Transactions,
         [&] { core::SetReconciledMark(book, 1, true); }},
        {"deleting a transaction", BookChange::Transactions, 
         [&] {
             // Record 2 is deleted here, and the next case packs it away.
             core::EditedRecord edited{2, std::string(ledger.Transactions.Line(2))};
             ASSERT_TRUE(core::DeleteTransaction(book, edited));
         }},
        {"packing a deleted transaction away", BookChange::Transactions,
         
         [&] {
             core::EditedRecord none;
             ASSERT_TRUE(core::PackTransactions(book, none));
         }},
        {"adding transactions together", BookChange::Transactions,
         [&] {
             core::NewTransactionLines lines;
             lines.Add(line({.ref = "BULK"}));
             ASSERT_TRUE(lines.AddTo(book));
         }},
        {"adding a standing order", BookChange::StandingOrders,
         [&] { core::AddStandingOrderLine(book, "15 RENT"); }},
        {"removing a standing order", BookChange::StandingOrders, [&] { core::RemoveStandingOrderLine(book, 0); }},
        {"storing a filter set-up", BookChange::FilterSetups, [&] { core::StoreFilterSetup(book, mine); }},
        {"removing a filter set-up", BookChange::FilterSetups,
         [&] { ASSERT_TRUE(core::RemoveFilterSetup(book, "Mine")); }},
    };
    for (const auto& c : cases) {
        // The operation's name is attached to any failure inside this pass, so a failing
        // expectation shows which case broke.
        SCOPED_TRACE(c.operation);
        run(c.change);
        EXPECT_TRUE(book.Changed());
        EXPECT_TRUE(heard(c.announced));
        // window.saves is never reset, so this shows that none of the operations so far has
        // announced SaveDue by itself.
        EXPECT_EQ(window.saves, 0) << "the save after a change is asked for by the command that made it";
    }
    // The cases' lasting effects are checked once all of them have run.
    EXPECT_TRUE(core::RecordFlag(ledger.Transactions.Line(1), core::RecordColumns::Reconciled));
    EXPECT_EQ(core::RecordField(ledger.Transactions.Line(1), core::RecordColumns::Reference), "EDITED");
    // FIRST, SECOND and THIRD make three; deleting and packing SECOND leaves two; the BULK line
    // makes three again.
    EXPECT_EQ(ledger.Transactions.UpperBound(), 3) << "the deleted transaction was packed away";
    // The standing order and the filter set-up were each added and then removed, so both stores
    // end empty.
    EXPECT_EQ(book.codes.ListSTOs.ListCount(), 0);
    EXPECT_EQ(ledger.Filters.Count(), 0);
}

// Notes how many transactions the query index holds when the book says a filter was applied.
class QueryIndexAtAnnouncement : public core::BookListener {
public:
    // The listener keeps a reference to the book, so the test unsubscribes it before the listener
    // goes out of scope.
    explicit QueryIndexAtAnnouncement(const core::Book& book) : book_(book) {}
    void BookChanged(BookChange change) override
    {
        // Reading the query index at the moment of the announcement shows whether the filtered
        // rows were already in place when listeners were told.
        if (change == BookChange::FilterApplied)
            held.push_back(book_.ledger.QueryIndex.UpperBound());
    }
    std::vector<int> held;

private:
    const core::Book& book_;
};

TEST_F(BookChangeKinds, ApplyingTheFilterIsAnnouncedOnceItsRowsAreInPlaceWithoutChangingTheBook)
{
    // The two transactions differ in type, and the R filter below keeps just one of them,
    // transaction 2.
    ASSERT_TRUE(add({.ref = "PAID", .type = "PAY"}));
    ASSERT_TRUE(add({.ref = "TAKEN", .type = "RCP"}));
    QueryIndexAtAnnouncement grid(book);
    book.changes.Subscribe(grid);
    run([&] {
        ledger.Filters.CurrentFilter.Types = "R";
        // The return value of 1 matches the single row left in the query index afterwards.
        EXPECT_EQ(core::ApplyCurrentFilter(book), 1);
    });
    book.changes.Unsubscribe(grid);
    EXPECT_FALSE(book.Changed()) << "a book saved under another filter asks nothing at exit";
    // FilterApplied is the only announcement; no Rows or Filter change comes with it.
    EXPECT_EQ(window.heard, std::vector<BookChange>{BookChange::FilterApplied});
    // The one filtered row was already in the query index when FilterApplied was heard.
    EXPECT_EQ(grid.held, std::vector<int>{1});
    EXPECT_EQ(queryOrder(), std::vector<int>{2});
    // Applying the filter also copies it into PreviousFilter.
    EXPECT_EQ(ledger.Filters.PreviousFilter, ledger.Filters.CurrentFilter);
}

} // namespace
