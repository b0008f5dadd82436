/*
 * Helpers for ledger tests. FieldsOf copies a test Txn into the fields the core edits take,
 * turning its amount into Money from pounds. line and add pass those fields to record assembly or
 * to AddTransaction on the shared book. store puts a line in the table without indexing it.
 * dateOrder and queryOrder read record numbers off the two indexes.
 */
#include "LedgerTest.h"

namespace {

std::vector<int> RecordNumbers(const core::TransactionIndex& index)
{
    std::vector<int> numbers;
    for (const core::IndexEntry& entry : index.entries())
        numbers.push_back(entry.RecordNumber);
    return numbers;
}

} // namespace

core::TransactionFields FieldsOf(const Txn& txn)
{
    core::TransactionFields fields;
    fields.Number = txn.number;
    fields.Date = txn.date;
    fields.Reference = txn.ref;
    fields.Bank = txn.bank;
    fields.Customer = txn.cust;
    fields.VAT = txn.vat;
    fields.Category = txn.cat;
    fields.Type = txn.type;
    fields.Memo = txn.memo;
    fields.Amount = core::MoneyOfPounds(txn.amount);
    fields.Reconciled = txn.reconciled;
    fields.Paid = txn.paid;
    fields.Deleted = txn.deleted;
    return fields;
}

LedgerTest::LedgerTest()
{
    // The fake window follows the book's changes, so tests can count what the book reported, such
    // as codeChanges.
    book.changes.Subscribe(window);
    ledger.Filters.CurrentFilter.Types = "PRIBYZ";
}

std::string LedgerTest::line(const Txn& txn)
{
    core::TransactionFields fields = FieldsOf(txn);
    return core::AssembleTransactionRecord(book, fields, "").value();
}

bool LedgerTest::add(const Txn& txn)
{
    core::TransactionFields fields = FieldsOf(txn);
    return core::AddTransaction(book, fields, {});
}

void LedgerTest::store(const std::string& recordLine)
{
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed append ends store but
    // lets the calling test go on.
    ASSERT_TRUE(ledger.Transactions.Append(recordLine));
}

std::vector<int> LedgerTest::dateOrder() const
{
    return RecordNumbers(ledger.DateIndex);
}

std::vector<int> LedgerTest::queryOrder() const
{
    return RecordNumbers(ledger.QueryIndex);
}
