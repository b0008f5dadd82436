/*
 * Exercises adding, replacing and deleting transactions through the ledger fixture, and checks the
 * stored lines, the date index, the filtered query index, the payment and receipt totals and the
 * message boxes shown. The TransactionEdits fixture enters four fixed transactions and imitates
 * the grid's edit box: edit() loads a record into `edited`, and replace() builds new fields that
 * keep the old transaction number before calling ReplaceTransaction. Derived fixtures seed the
 * ledger in SetUp for the index-failure, filter-pass and index-repair cases. A test that expects
 * message boxes queues one OK answer per box before the call that raises them.
 */
#include "LedgerTest.h"

#include "core/Money.h"
#include "core/FilterMatch.h"
#include "core/QueryTotals.h"

namespace {

using core::QueryOrder;
using platform::Answer;

// Four transactions entered out of date and reference order.
const Txn Entered[] = {
    {.date = "10/Feb/2024", .ref = "C3", .type = "PAY", .amount = 10},
    {.date = "05/Jan/2024", .ref = "D4", .type = "RCP", .amount = 4},
    {.date = "20/Mar/2024", .ref = "A1", .type = "PAY", .amount = 2.5},
    {.date = "05/Jan/2024", .ref = "B2", .type = "BIL", .amount = 7},
};

// Fixture for most tests here; its `edited` field carries state between edit(), replace() and the
// core delete and replace calls, so edit() must run before DeleteTransaction is given `edited`.
class TransactionEdits : public LedgerTest {
protected:
    // Adds the four Entered transactions as records 1 to 4 in that order; each add must be
    // accepted, so the filter in force must pass PAY, RCP and BIL.
    void enterAll()
    {
        for (const Txn& txn : Entered)
            ASSERT_TRUE(add(txn));
    }
    // Puts record `recordNumber` in the edit box, as the grid does before a change or delete.
    void edit(int recordNumber) { edited = {recordNumber, std::string(ledger.Transactions.Line(recordNumber))}; }
    // Replaces record `recordNumber` with `txn`, keeping its transaction number.
    int replace(int recordNumber, Txn txn)
    {
        edit(recordNumber);
        // The first six columns of a stored line hold the transaction number, so the replacement
        // carries the record's existing number.
        txn.number = std::string(ledger.Transactions.Line(recordNumber).substr(0, 6));
        core::TransactionFields fields = FieldsOf(txn);
        // The tests read the result as the record's 1-based position in the query index after the
        // change, or 0 when the change fails or the record leaves the filter.
        return core::ReplaceTransaction(book, edited, fields, {});
    }

    // The edit box's record.
    core::EditedRecord edited;
};

// Expected query-index record orders for one sort order at each step of the test below; the
// date-index order is checked separately because it is the same for both sort orders.
struct OrderCase {
    QueryOrder order;
    std::vector<int> afterAdds;
    std::vector<int> afterReplace; // record 2 moved to 15/Mar/2024, reference E5
    std::vector<int> afterDelete;  // record 4 deleted
};

TEST_F(TransactionEdits, IndexOrderAfterAddsReplacesAndDeletesInBothSortOrders)
{
    // By date, records 4 and 2 share 05/Jan and come before 1 (10/Feb) and 3 (20/Mar); moving
    // record 2 to 15/Mar puts it between 1 and 3. By reference, A1, B2, C3, D4 give 3, 4, 1, 2,
    // and renaming D4 to E5 keeps it last, so that order holds.
    const OrderCase cases[] = {
        {QueryOrder::ByDate, {4, 2, 1, 3}, {4, 1, 2, 3}, {1, 2, 3}},
        {QueryOrder::ByReference, {3, 4, 1, 2}, {3, 4, 1, 2}, {3, 1, 2}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.order == QueryOrder::ByDate ? "by date" : "by reference");
        // Each case starts from an empty table: the date index is rebuilt from it and the query
        // index refilled from the date index, so neither index keeps entries from the previous
        // case.
        ledger.Transactions.Clear();
        core::RebuildDateIndex(book);
        core::ApplyFilterToIndex(book, core::IndexKind::Date);
        // Set before the adds so that every new query entry is keyed for this case's order.
        ledger.SortOrder = c.order;

        enterAll();
        EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 1, 3}));
        EXPECT_EQ(queryOrder(), c.afterAdds);

        Txn moved = Entered[1];
        moved.date = "15/Mar/2024";
        moved.ref = "E5";
        const int position = replace(2, moved);
        EXPECT_EQ(dateOrder(), (std::vector<int>{4, 1, 2, 3}));
        EXPECT_EQ(queryOrder(), c.afterReplace);
        // Record 2 is now third by date (4, 1, 2, 3) but fourth by reference (A1, B2, C3, E5).
        EXPECT_EQ(position, c.order == QueryOrder::ByDate ? 3 : 4);
        // After a successful replace the edit box holds the newly stored line, so a later edit or
        // delete works from the current text.
        EXPECT_EQ(edited.Line, ledger.Transactions.Line(2));

        edit(4);
        // The delete flags the stored line rather than removing it, takes the record out of both
        // indexes and clears the edit box.
        EXPECT_TRUE(core::DeleteTransaction(book, edited));
        EXPECT_EQ(dateOrder(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(queryOrder(), c.afterDelete);
        // Column 130 of a stored line is the deleted flag.
        EXPECT_EQ(ledger.Transactions.Line(4).substr(129, 1), "Y");
        EXPECT_EQ(ledger.Transactions.UpperBound(), 4) << "the line stays until packing";
        EXPECT_EQ(edited.Number, 0);
        EXPECT_EQ(edited.Line, "");
        EXPECT_TRUE(core::IndexMatchesTable(book, ledger.QueryIndex, core::IndexKind::Query));
    }
}

TEST_F(TransactionEdits, AddingNumbersTheTransactionAndMarksTheBookChanged)
{
    // With the counter at 41, the first add with a blank number gets 000042; the explicit number
    // 000100 is stored as given.
    book.counters.TransactionNumberCounter = 41;
    book.counters.InvoiceNumberCounter = 7;
    ASSERT_TRUE(add({.type = "INV"}));
    ASSERT_TRUE(add({.number = "000100", .type = "INV"}));
    EXPECT_EQ(ledger.Transactions.Line(1).substr(0, 6), "000042");
    EXPECT_EQ(ledger.Transactions.Line(2).substr(0, 6), "000100");
    EXPECT_EQ(book.counters.InvoiceNumberCounter, 8) << "only an invoice given a new number advances it";
    EXPECT_TRUE(book.Changed());
    EXPECT_EQ(services.mousePointer(), 0);
}

TEST_F(TransactionEdits, ARecordThatDoesNotAssembleGivesOutNoNumber)
{
    book.counters.TransactionNumberCounter = 41;
    book.counters.InvoiceNumberCounter = 7;
    // An amount of 100,000,000 needs twelve characters in the eleven-wide amount column
    // (00000117.50 is eleven), so assembly refuses the record with one box.
    core::TransactionFields fields = FieldsOf({.type = "INV", .amount = 100000000});
    services.answerMessageBox(Answer::OK);
    EXPECT_FALSE(core::AddTransaction(book, fields, {}));
    EXPECT_EQ(onlyBox().text.rfind("Assembled field is ", 0), 0u);
    EXPECT_EQ(ledger.Transactions.UpperBound(), 0);
    // Neither counter moves and fields.Number stays blank: a number is given out only once the
    // record assembles, as the retry below shows by still getting 000042.
    EXPECT_EQ(book.counters.TransactionNumberCounter, 41);
    EXPECT_EQ(book.counters.InvoiceNumberCounter, 7);
    EXPECT_EQ(fields.Number, "");
    EXPECT_FALSE(book.Changed());

    fields.Amount = core::MoneyOfPounds(10);
    ASSERT_TRUE(core::AddTransaction(book, fields, {}));
    EXPECT_EQ(ledger.Transactions.Line(1).substr(0, 6), "000042");
}

TEST_F(TransactionEdits, QueryTotalsFollowEveryChange)
{
    enterAll();
    // BIL counts with payments: 10 + 2.5 + 7 = 19.5; the single RCP gives receipts of 4.
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(19.5));
    EXPECT_EQ(ledger.Totals.Receipts(), core::MoneyOfPounds(4));

    Txn larger = Entered[0];
    larger.amount = 100.10;
    replace(1, larger);
    // 100.10 replaces 10, so payments become 100.1 + 2.5 + 7 = 109.6.
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(109.6));

    Txn nowReceipt = Entered[2];
    nowReceipt.type = "RCP";
    replace(3, nowReceipt);
    // Record 3's 2.5 moves from payments to receipts: 109.6 - 2.5 = 107.1 and 4 + 2.5 = 6.5.
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(107.1));
    EXPECT_EQ(ledger.Totals.Receipts(), core::MoneyOfPounds(6.5));

    edit(4);
    core::DeleteTransaction(book, edited);
    // Deleting record 4 (BIL, 7) leaves 107.1 - 7 = 100.1.
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(100.1));
    // FormatQueryTotal right-aligns in at least eleven characters, adds thousands separators and
    // ends with one blank.
    EXPECT_EQ(core::FormatQueryTotal(ledger.Totals.Payments()), "     100.10 ");
    EXPECT_EQ(core::FormatQueryTotal(core::Money::FromPence(123456780)), "1,234,567.80 ");
}

TEST_F(TransactionEdits, PaymentsAndAReceiptGiveTheirTotalsAndDeletingOneTakesItAway)
{
    ASSERT_TRUE(add({.type = "PAY", .amount = 10}));
    ASSERT_TRUE(add({.type = "PAY", .amount = 2.5}));
    ASSERT_TRUE(add({.type = "RCP", .amount = 4}));
    EXPECT_EQ(core::FormatQueryTotal(ledger.Totals.Payments()), "      12.50 ");
    EXPECT_EQ(core::FormatQueryTotal(ledger.Totals.Receipts()), "       4.00 ");
    edit(2);
    ASSERT_TRUE(core::DeleteTransaction(book, edited));
    // Deleting record 2, the 2.5 payment, leaves 10.00.
    EXPECT_EQ(core::FormatQueryTotal(ledger.Totals.Payments()), "      10.00 ");
}

TEST_F(TransactionEdits, ATransactionTheFilterExcludesGoesIntoTheDateIndexOnly)
{
    // With a type filter of R the PAY record fails the filter: the add returns false, yet the line
    // is stored and date-indexed.
    ledger.Filters.CurrentFilter.Types = "R";
    EXPECT_FALSE(add({.type = "PAY"}));
    EXPECT_EQ(ledger.Transactions.UpperBound(), 1);
    EXPECT_EQ(dateOrder(), (std::vector<int>{1}));
    EXPECT_TRUE(queryOrder().empty());
    // The grid is still told once that its rows changed, though no new row is shown.
    EXPECT_EQ(window.rowsChanged, 1);
    EXPECT_EQ(ledger.Totals.Payments(), core::Money());
}

TEST_F(TransactionEdits, AChangeThatLeavesTheFilterTakesItOutOfTheGrid)
{
    enterAll();
    // PRB passes PAY, RCP and BIL but not INV, so changing record 1 to INV drops it from the query
    // index, returns 0 and removes its 10 from payments (2.5 + 7 = 9.5) without showing a box.
    ledger.Filters.CurrentFilter.Types = "PRB";
    Txn nowInvoice = Entered[0];
    nowInvoice.type = "INV";
    EXPECT_EQ(replace(1, nowInvoice), 0);
    EXPECT_EQ(queryOrder(), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(edited.Number, 0);
    EXPECT_EQ(window.rowsChanged, 1);
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(9.5));
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(TransactionEdits, WithNoSortOrderTheQueryKeyCannotBeBuilt)
{
    enterAll();
    // The query entries were keyed by date when they were added; with no sort order the lookup of
    // record 1's old entry fails, showing the Chop box and then the caller's box, hence the two
    // queued answers.
    ledger.SortOrder = QueryOrder::None;
    services.answerMessageBox(Answer::OK);
    services.answerMessageBox(Answer::OK);
    EXPECT_EQ(replace(1, Entered[0]), 0);
    const auto texts = services.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind(" Chop - Unable to find key 000001", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], "Unable to change Query index...");
}

TEST_F(TransactionEdits, WithNoSortOrderTheNewQueryKeyIsEmpty)
{
    // Set before the adds, so every query entry gets a blank key and the entries stay in the order
    // they were entered.
    ledger.SortOrder = QueryOrder::None;
    enterAll();
    EXPECT_EQ(queryOrder(), (std::vector<int>{1, 2, 3, 4})) << "blank keys keep the order of entry";
    services.answerMessageBox(Answer::OK);
    services.answerMessageBox(Answer::OK);
    // Here the old entry is found, but no new key can be extracted from the stored line, and the
    // query order is left as it was.
    EXPECT_EQ(replace(1, Entered[0]), 0);
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"Unable to extract new key - " + std::string(ledger.Transactions.Line(1)),
                                        "Unable to change Query index..."}));
    EXPECT_EQ(queryOrder(), (std::vector<int>{1, 2, 3, 4}));
}

// Failures of the index steps: each shows its own message, then its caller's, and leaves the
// indexes as they were at the failing step (the stored line stays).
class IndexFailures : public TransactionEdits {
protected:
    // Each test starts with the four Entered records in both indexes.
    void SetUp() override { enterAll(); }
    // The count must equal the number of boxes the call under test will show.
    void answerBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
            services.answerMessageBox(Answer::OK);
    }
    // Takes record 1 (the third by date) out of the query index behind the book's back.
    void loseQueryEntryOfRecord1() { ledger.QueryIndex.Remove(3); }
};

TEST_F(IndexFailures, AnEditBoxLineWithoutADateEntryChangesNoIndex)
{
    edit(1);
    // A line dated 01/Jan/2020, whose key no date entry holds, replaces the loaded line in the
    // edit box, so the replace cannot find the old date entry.
    const std::string stale = line({.number = "000001", .date = "01/Jan/2020", .ref = "C3"});
    edited.Line = stale;
    Txn larger = Entered[0];
    larger.number = "000001";
    larger.amount = 99;
    core::TransactionFields fields = FieldsOf(larger);
    answerBoxes(2);
    // The replace returns 0 after the Chop box and the Date index box; both indexes and the totals
    // are untouched, although the line with amount 99 is stored.
    EXPECT_EQ(core::ReplaceTransaction(book, edited, fields, {}), 0);
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{" Chop - Unable to find key " + stale, "Unable to change Date index..."}));
    EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(queryOrder(), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(19.5));
    EXPECT_EQ(edited.Line, ledger.Transactions.Line(1)) << "the new line is stored and held";
}

TEST_F(IndexFailures, ALeavingTransactionWithoutAQueryEntry)
{
    loseQueryEntryOfRecord1();
    // Filter RB rejects record 1's PAY, so the replace must delete its query entry, which was
    // removed beforehand; the failure keeps the edit box and sends the grid no signal.
    ledger.Filters.CurrentFilter.Types = "RB";
    const std::string old(ledger.Transactions.Line(1));
    answerBoxes(2);
    EXPECT_EQ(replace(1, Entered[0]), 0);
    EXPECT_EQ(services.messageTexts(), (std::vector<std::string>{" Chop - Unable to find key, index = ' 3'" + old,
                                                                 "Unable to delete Query Index record"}));
    EXPECT_EQ(edited.Number, 1) << "the edit box keeps the transaction";
    EXPECT_EQ(window.rowsChanged, 0);
}

TEST_F(IndexFailures, DeletingATransactionWithoutAQueryEntry)
{
    loseQueryEntryOfRecord1();
    const std::string stored(ledger.Transactions.Line(1));
    edit(1);
    answerBoxes(1);
    // The delete fails at the query step after the date entry has gone and the line has been
    // flagged deleted, and the edit box is not cleared.
    EXPECT_FALSE(core::DeleteTransaction(book, edited));
    EXPECT_EQ(onlyBox().text, " Chop - Unable to find key, index = ' 3'" + stored);
    EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(ledger.Transactions.Line(1).substr(129, 1), "Y");
    EXPECT_EQ(edited.Number, 1);
}

TEST_F(TransactionEdits, AddingATransactionMarkedDeletedIndexesNothing)
{
    // A line already flagged deleted is stored (UpperBound 1) but enters neither index nor the
    // totals, and the add reports false.
    EXPECT_FALSE(add({.deleted = true}));
    EXPECT_EQ(ledger.Transactions.UpperBound(), 1);
    EXPECT_TRUE(dateOrder().empty());
    EXPECT_TRUE(queryOrder().empty());
    EXPECT_EQ(ledger.Totals.Payments(), core::Money());
}

TEST_F(TransactionEdits, SwitchingTheSortOrderReKeysTheGridAndLaterEditsFollowIt)
{
    enterAll();
    ledger.SortOrder = QueryOrder::ByReference;
    // Setting SortOrder alone reorders nothing; RebuildIndexKeys rekeys the existing query entries
    // by reference (A1, B2, C3, D4 give 3, 4, 1, 2) and leaves the totals as they were.
    core::RebuildIndexKeys(book, ledger.QueryIndex, core::IndexKind::Reference);
    EXPECT_EQ(queryOrder(), (std::vector<int>{3, 4, 1, 2}));
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(19.5));
    EXPECT_EQ(ledger.Totals.Receipts(), core::MoneyOfPounds(4));

    Txn renamed = Entered[1];
    renamed.ref = "A0";
    // Renaming D4 to A0 makes record 2 first by reference, so the replace returns position 1.
    EXPECT_EQ(replace(2, renamed), 1);
    // Z9 sorts after every reference, so the new record 5 goes last: 2, 3, 4, 1, 5.
    ASSERT_TRUE(add({.date = "01/Jan/2023", .ref = "Z9"}));
    EXPECT_EQ(queryOrder(), (std::vector<int>{2, 3, 4, 1, 5}));
    EXPECT_TRUE(core::IndexMatchesTable(book, ledger.QueryIndex, core::IndexKind::Query));

    ledger.SortOrder = QueryOrder::ByDate;
    core::RebuildIndexKeys(book, ledger.QueryIndex, core::IndexKind::Date);
    // By date the 2023 record 5 comes first, then the two 05/Jan records, then 10/Feb and 20/Mar;
    // the added record brings payments from 19.5 to 29.5.
    EXPECT_EQ(queryOrder(), (std::vector<int>{5, 2, 4, 1, 3}));
    EXPECT_EQ(queryOrder(), dateOrder());
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(29.5));
}

TEST_F(TransactionEdits, RecordNumbersOutsideTheTableChangeNothing)
{
    enterAll();
    // 0 and -1 are below the first record, 5 is one past UpperBound 4, and 32767 is past the
    // table's capacity; none may change an index or show a box.
    for (int recordNumber : {0, -1, 5, 32767}) {
        SCOPED_TRACE(recordNumber);
        core::TransactionFields fields = FieldsOf(Entered[0]);
        core::EditedRecord outside{recordNumber, ""};
        EXPECT_EQ(core::ReplaceTransaction(book, outside, fields, {}), 0);
        EXPECT_FALSE(core::DeleteTransaction(book, outside));
    }
    EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(queryOrder(), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(TransactionEdits, TheTableRefusesTheTransactionAfterThe32766th)
{
    const std::string filler = line({.number = "000001"});
    // MaxTransactions - 1 identical lines plus one add reach UpperBound 32766, the table's
    // capacity.
    for (int i = 1; i < core::TransactionTable::MaxTransactions; ++i)
        store(filler);
    // The fillers were stored directly, so the date index is rebuilt to cover them before the add
    // inserts into it.
    core::RebuildDateIndex(book);
    ASSERT_TRUE(add({.number = "032766", .date = "01/Jan/2030"}));
    EXPECT_EQ(ledger.Transactions.UpperBound(), 32766);
    // The 2030 date sorts after every filler, so the new record's entry is last, at position
    // 32766.
    EXPECT_EQ(ledger.DateIndex.at(32766).RecordNumber, 32766);

    services.answerMessageBox(Answer::OK);
    EXPECT_FALSE(add({.number = "032767"}));
    EXPECT_EQ(onlyBox().text,
              "You have  32766 transactions in this file. Any more than this and the system will become unwieldy. "
              "Create a new file or try archiving part of this one. Do NOT attempt to add any more transactions "
              "to this file.");
    EXPECT_EQ(ledger.Transactions.UpperBound(), 32766);
    // The table refuses an append once full, apart from AddTransaction's own check and its box.
    EXPECT_FALSE(ledger.Transactions.Append(filler));
}

TEST_F(TransactionEdits, RebuildingTheDateIndexLeavesDeletedTransactionsOut)
{
    // Record 2 is flagged deleted, so the rebuild skips it and orders 02/Jan (record 3) before
    // 03/Jan (record 1); the filter pass then counts two records whose payments total 20.
    store(line({.number = "000001", .date = "03/Jan/2024"}));
    store(line({.number = "000002", .date = "01/Jan/2024", .deleted = true}));
    store(line({.number = "000003", .date = "02/Jan/2024"}));
    core::RebuildDateIndex(book);
    EXPECT_EQ(dateOrder(), (std::vector<int>{3, 1}));
    EXPECT_EQ(core::ApplyFilterToIndex(book, core::IndexKind::Date), 2);
    EXPECT_EQ(queryOrder(), (std::vector<int>{3, 1}));
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(20));
}

class FilterPass : public TransactionEdits {
protected:
    void SetUp() override
    {
        // Five records in date order, with references running the other way (record 5 is A) and
        // memos holding their dates; the date filter covers 15/Jan to 10/Mar, written as YYYYMMDD.
        const char* dates[] = {"05/Jan/2024", "20/Jan/2024", "03/Feb/2024", "10/Mar/2024", "01/Apr/2024"};
        const char* refs[] = {"E", "D", "C", "B", "A"};
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(add({.date = dates[i], .ref = refs[i], .memo = std::string("Fuel ") + dates[i]}));
        core::FilterSetup& filter = ledger.Filters.CurrentFilter;
        filter.DateOn = core::FlagTrue;
        filter.FromDate = "20240115";
        filter.ToDate = "20240310";
    }
};

TEST_F(FilterPass, TheDatePassStartsAtTheFromDateAndStopsPastTheToDate)
{
    // Records 2, 3 and 4 (20/Jan, 03/Feb, 10/Mar) fall in range; 05/Jan and 01/Apr do not, and the
    // three in range give payments of 30.
    EXPECT_EQ(core::ApplyFilterToIndex(book, core::IndexKind::Date), 3);
    EXPECT_EQ(queryOrder(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(30));
    EXPECT_EQ(services.mousePointer(), 0);

    // A date index out of order shows where the pass stops: the first transaction past the To date
    // ends it, whatever follows.
    ledger.DateIndex.Clear();
    // The index holds 2 (20/Jan), 5 (01/Apr) and 3 (03/Feb) with blank keys: a date pass takes 2,
    // meets 5 past the To date and stops before 3.
    for (int recordNumber : {2, 5, 3})
        ledger.DateIndex.Append({static_cast<std::int16_t>(recordNumber), {}});
    ledger.Filters.CurrentFilter.FromDate = "";
    EXPECT_EQ(core::ApplyFilterToIndex(book, core::IndexKind::Date), 1);
    EXPECT_EQ(core::ApplyFilterToIndex(book, core::IndexKind::Query), 2) << "only a date-ordered pass stops";
}

TEST_F(FilterPass, ABlankToDateStopsThePassAtOnce)
{
    ledger.Filters.CurrentFilter.ToDate = "";
    // A blank To date ends the pass before the first record, so nothing is taken.
    EXPECT_EQ(core::ApplyFilterToIndex(book, core::IndexKind::Date), 0);
    EXPECT_TRUE(queryOrder().empty());
    EXPECT_EQ(ledger.Totals.Payments(), core::Money());
}

TEST_F(FilterPass, AMemoPassInReferenceOrder)
{
    // DateOn 0 turns the date test off; the comment fuel 0 matches Fuel 05/Jan, Fuel 03/Feb and
    // Fuel 01/Apr whatever the case of the letters, which are records 1, 3 and 5.
    ledger.Filters.CurrentFilter.DateOn = 0;
    ledger.Filters.CurrentFilter.CommentOn = core::FlagTrue;
    ledger.Filters.CurrentFilter.Comment = "fuel 0";
    ledger.SortOrder = QueryOrder::ByReference;
    // The pass walks in reference order: A (record 5), C (3), E (1).
    EXPECT_EQ(core::ApplyFilterInSortOrder(book), 3);
    EXPECT_EQ(queryOrder(), (std::vector<int>{5, 3, 1}));
    EXPECT_TRUE(core::IndexMatchesTable(book, ledger.QueryIndex, core::IndexKind::Reference));
    ledger.SortOrder = QueryOrder::None;
    // With no sort order the pass takes nothing and returns 0.
    EXPECT_EQ(core::ApplyFilterInSortOrder(book), 0);
    EXPECT_EQ(queryOrder(), (std::vector<int>{5, 3, 1})) << "left as it was";
}

class IndexRepair : public TransactionEdits {
protected:
    void SetUp() override { enterAll(); }
};

TEST_F(IndexRepair, SoundIndexesAreKept)
{
    // RepairIndexes returns false when it finds nothing to rebuild, and the indexes and totals
    // stay as they were.
    EXPECT_FALSE(core::RepairIndexes(book));
    EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(19.5));
}

// The check keeps an amount in 32 bits of pence where it fits; larger ones are read from the record.
TEST_F(IndexRepair, AmountsBeyond32BitsOfPenceAreTotalledExactly)
{
    Txn payment = Entered[0];
    // 30,000,000.01 is 3,000,000,001 pence and 99,999,999.99 is 9,999,999,999 pence, both past
    // 2,147,483,647; payments become 30,000,000.01 + 2.5 + 7 = 30,000,009.51.
    payment.amount = 30000000.01;
    Txn receipt = Entered[1];
    receipt.amount = 99999999.99;
    replace(1, payment);
    replace(2, receipt);
    // The totals are zeroed, so only the repair check's recount can restore them.
    ledger.Totals.Reset();
    EXPECT_FALSE(core::RepairIndexes(book));
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(30000009.51));
    EXPECT_EQ(ledger.Totals.Receipts(), core::MoneyOfPounds(99999999.99));
}

TEST_F(IndexRepair, DamagedEntriesAreRebuiltFromTheTable)
{
    struct Damage {
        const char* name;
        std::function<void(core::Ledger&)> damage;
    };
    const Damage cases[] = {
        {"date entry past the table", [](core::Ledger& l) { l.DateIndex.Append({9, core::MakeIndexKey("30000101")}); }},
        {"date entry of record 0", [](core::Ledger& l) { l.DateIndex.Insert({0, core::MakeIndexKey("")}); }},
        {"negative record number", [](core::Ledger& l) { l.QueryIndex.Insert({-3, core::MakeIndexKey("")}); }},
        {"stale key", [](core::Ledger& l) { l.QueryIndex.setKey(2, core::MakeIndexKey("20240105")); }},
        {"entries out of order", [](core::Ledger& l) {
             // Reversing the date entries keeps every record and key but breaks their order.
             const std::vector<core::IndexEntry> entries(l.DateIndex.entries().begin(), l.DateIndex.entries().end());
             l.DateIndex.Clear();
             for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
                 l.DateIndex.Append(*entry);
         }},
        {"the same record twice", [](core::Ledger& l) { l.QueryIndex.Insert(l.QueryIndex.at(1)); }},
        {"the same record twice in place of another", [](core::Ledger& l) {
             // Position 2 is dropped and the first entry inserted again, so the index still has
             // four entries but names one record twice and another not at all.
             const core::IndexEntry first = l.DateIndex.at(1);
             l.DateIndex.Remove(2);
             l.DateIndex.Insert(first);
         }},
        {"deleted record", [](core::Ledger& l) {
             // Flagging record 1 deleted in the table leaves both indexes naming a deleted record.
             std::string deleted(l.Transactions.Line(1));
             deleted[129] = 'Y';
             l.Transactions.Replace(1, deleted);
         }},
        {"missing date entry", [](core::Ledger& l) { l.DateIndex.Remove(2); }},
    };
    // Each case empties the table and indexes and re-enters the four records, so damage from an
    // earlier case cannot carry over.
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        ledger.Transactions.Clear();
        core::RebuildDateIndex(book);
        core::ApplyFilterToIndex(book, core::IndexKind::Date);
        enterAll();
        c.damage(ledger);
        // Whatever the repair returns, it must leave both indexes consistent with the table and of
        // equal length.
        core::RepairIndexes(book);
        EXPECT_TRUE(core::IndexMatchesTable(book, ledger.DateIndex, core::IndexKind::Date));
        EXPECT_TRUE(core::IndexMatchesTable(book, ledger.QueryIndex, core::IndexKind::Query));
        EXPECT_EQ(ledger.QueryIndex.UpperBound(), ledger.DateIndex.UpperBound());
    }
}

// Two records may share a key (a file written elsewhere): a sound index naming each of them once is
// kept, and one naming either of them twice in place of the other is rebuilt.
TEST_F(IndexRepair, RecordsSharingAKeyAreEachNamedOnce)
{
    // Record 3 gets a copy of record 1's line, number and date included, so the two share a key;
    // the first repair rekeys record 3 and the second finds nothing to do.
    ledger.Transactions.Replace(3, std::string(ledger.Transactions.Line(1)));
    core::RepairIndexes(book);
    EXPECT_FALSE(core::RepairIndexes(book));
    EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 1, 3}));

    ledger.DateIndex.Remove(4);
    // Dropping position 4 (record 3) and inserting record 1's entry again gives 4, 2, 1, 1: all
    // keys match, but record 3 is missing.
    ledger.DateIndex.Insert(ledger.DateIndex.at(3));
    EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 1, 1}));
    EXPECT_TRUE(core::RepairIndexes(book));
    EXPECT_EQ(dateOrder(), (std::vector<int>{4, 2, 1, 3}));
    // Records 1 and 3 are now both PAY 10 and record 4 is BIL 7: 10 + 10 + 7 = 27.
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(27));
}

TEST_F(IndexRepair, RekeyingDropsEntriesThatNameNoRecord)
{
    // No record 77 exists; rekeying by reference drops that entry and orders the rest as A1, B2,
    // C3, D4.
    ledger.QueryIndex.Append({77, core::MakeIndexKey("")});
    core::RebuildIndexKeys(book, ledger.QueryIndex, core::IndexKind::Reference);
    EXPECT_EQ(queryOrder(), (std::vector<int>{3, 4, 1, 2}));
}

} // namespace
