/*
 * Tests PackTransactions on a book built through the ledger helpers. Lines marked deleted are
 * dropped. The rest keep their stored numbers but take new record numbers by position. Both
 * indexes and the totals are rebuilt, and the EditedRecord passed in is moved to its line's new
 * record number. The fixture reads each line's stored number and offers two Txn makers: one varies
 * the day and amount, the other the reference.
 */
#include <gtest/gtest.h>

#include "LedgerTest.h"
#include "core/Money.h"
#include "core/Packing.h"
#include "core/RecordField.h"
#include "core/TransactionEdits.h"

using namespace core;

namespace {

class PackingTest : public LedgerTest {
protected:
    std::vector<std::string> numbersInTable() const
    {
        std::vector<std::string> numbers;
        // Records run from 1 to UpperBound, so the vector lists stored numbers in table order.
        for (int i = 1; i <= ledger.Transactions.UpperBound(); ++i)
            numbers.emplace_back(RecordField(ledger.Transactions.Line(i), RecordColumns::Number));
        return numbers;
    }

    Txn onDay(int day, double amount)
    {
        Txn txn;
        txn.date = std::to_string(day) + "/Jan/2024";
        txn.amount = amount;
        return txn;
    }
    Txn withReference(const std::string& ref)
    {
        Txn txn;
        txn.ref = ref;
        return txn;
    }
};

} // namespace

TEST_F(PackingTest, DeletedLinesGoAndTheRestAreRenumberedByPosition)
{
    // Days 11 to 15 with amounts 10 to 50, so date order is the same as record order.
    for (int day = 1; day <= 5; ++day)
        ASSERT_TRUE(add(onDay(10 + day, 10.0 * day)));
    for (int recordNumber : {2, 3}) {
        EditedRecord deleted{recordNumber, std::string(ledger.Transactions.Line(recordNumber))};
        ASSERT_TRUE(DeleteTransaction(book, deleted));
    }
    // Cleared here, so a Changed result after the call can only come from the pack.
    book.MarkUnchanged();

    EditedRecord none;
    ASSERT_TRUE(PackTransactions(book, none));
    // Records 2 and 3 go; the stored numbers 000001, 000004 and 000005 keep their text while their
    // record numbers become 1, 2 and 3, and payments total 10 + 40 + 50 = 100.
    EXPECT_EQ(numbersInTable(), (std::vector<std::string>{"000001", "000004", "000005"}));
    EXPECT_EQ(dateOrder(), (std::vector<int>{1, 2, 3})) << "the fifth transaction is now record 3";
    EXPECT_EQ(queryOrder(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(100));
    EXPECT_TRUE(book.Changed());
    // Showing the packed book is the caller's: an archive packs before it is done.
    EXPECT_EQ(window.codeChanges, 0);
}

TEST_F(PackingTest, ATableWithoutDeletedLinesStaysAsItWas)
{
    ASSERT_TRUE(add(withReference("B")));
    ASSERT_TRUE(add(withReference("A")));
    const std::vector<std::string> before = numbersInTable();
    book.MarkUnchanged();
    // The sort order is set after the adds, so the expected 2, 1 (A before B) shows the query
    // index is rebuilt even when no line is removed.
    ledger.SortOrder = QueryOrder::ByReference;

    EditedRecord none;
    ASSERT_TRUE(PackTransactions(book, none));
    EXPECT_EQ(numbersInTable(), before);
    EXPECT_FALSE(book.Changed());
    EXPECT_EQ(queryOrder(), (std::vector<int>{2, 1})) << "the query index follows the reference order";
}

TEST_F(PackingTest, PackingOnlyDeletedLinesLeavesAnEmptyBook)
{
    ASSERT_TRUE(add({}));
    EditedRecord edited{1, std::string(ledger.Transactions.Line(1))};
    ASSERT_TRUE(DeleteTransaction(book, edited));

    ASSERT_TRUE(PackTransactions(book, edited));
    EXPECT_EQ(ledger.Transactions.UpperBound(), 0);
    EXPECT_TRUE(ledger.DateIndex.empty());
    EXPECT_TRUE(ledger.QueryIndex.empty());
    EXPECT_EQ(ledger.Totals.Payments(), core::Money());
    EXPECT_EQ(ledger.Totals.Receipts(), core::Money());
}

// Record numbers change in a pack, so the transaction in the edit box must be named by its new one:
// a later change through the old number would overwrite another transaction.
TEST_F(PackingTest, TheEditBoxTransactionKeepsPointingAtItsOwnLine)
{
    const struct {
        int current;
        int packed;
    } cases[] = {{5, 3}, {1, 1}, {4, 2}, {3, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("current record " + std::to_string(c.current));
        // Each case starts from an empty table with fresh indexes, so the five adds are records 1
        // to 5 again.
        ledger.Transactions.Clear();
        RebuildDateIndex(book);
        ApplyFilterInSortOrder(book);
        for (int day = 1; day <= 5; ++day)
            ASSERT_TRUE(add(onDay(10 + day, 10.0 * day)));
        EditedRecord deleted{2, std::string(ledger.Transactions.Line(2))};
        ASSERT_TRUE(DeleteTransaction(book, deleted));
        // Marked deleted without the edit box being cleared, as archiving does.
        std::string marked(ledger.Transactions.Line(3));
        // Record columns count from 1, hence the minus one to index the string.
        marked[static_cast<std::size_t>(RecordColumns::Deleted.start - 1)] = 'Y';
        ASSERT_TRUE(ledger.Transactions.Replace(3, marked));
        // The flag was written straight into the table, so the date index is rebuilt before the
        // pack reads it.
        RebuildDateIndex(book);
        EditedRecord edited{c.current, {}};
        // Kept to check that the new record number holds this same line after packing.
        const std::string shown(ledger.Transactions.Line(c.current));

        ASSERT_TRUE(PackTransactions(book, edited));
        EXPECT_EQ(edited.Number, c.packed);
        if (c.packed != 0) {
            EXPECT_EQ(ledger.Transactions.Line(c.packed), shown);
        }
    }
}
