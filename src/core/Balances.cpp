/*
 * Sums the ledger's transactions into bank and customer totals, skipping any record whose Deleted
 * flag is set. The per-code functions match a padded code against one column and pass each match
 * to AddToBankTotals or AddToCustomerTotals. SumEveryAccount instead passes every live record to
 * both, keyed by its stored codes. Each public function holds a BusyPointer on the book's services
 * while it walks.
 */
#include "core/Balances.h"

#include <cstdint>
#include <map>
#include <string>

#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/RecordField.h"
#include "runtime/Text.h"

namespace core {

namespace {

bool IsLive(std::string_view record)
{
    return !RecordFlag(record, RecordColumns::Deleted);
}

// Calls `use` with every live transaction of the table, in table order, whose `column` holds `code`.
template <class Use>
void ForEachLiveRecordWithCode(const TransactionTable& table, RecordColumn column, std::string_view code, Use use)
{
    // Stored codes are blank-padded to the column width, so in a column six wide "AB" is compared
    // as "AB" followed by four blanks.
    const std::string padded = runtime::padRight(code, column.width);
    for (int recordNumber = 1; recordNumber <= table.UpperBound(); ++recordNumber) {
        const std::string_view record = table.Line(recordNumber);
        if (RecordCodeIs(record, column, padded) && IsLive(record))
            use(record);
    }
}

// Adds one transaction of the bank account to its totals.
void AddToBankTotals(std::string_view record, Money& reconciled, Money& cashTotal)
{
    const Money amount = GetSignedAmount(record);
    // Any type counts toward the reconciled total once flagged, but only RCP and PAY move the cash
    // total, so a reconciled INV of 10 adds 10 to the first only.
    if (RecordFlag(record, RecordColumns::Reconciled))
        reconciled += amount;
    const std::string_view type = RecordField(record, RecordColumns::Type);
    if (type == "RCP" || type == "PAY")
        cashTotal += amount;
}

// Adds one transaction of the customer to its unpaid bills or unpaid invoices.
void AddToCustomerTotals(std::string_view record, Money& bills, Money& invoices)
{
    // A paid record adds to neither total, whatever its type.
    if (RecordFlag(record, RecordColumns::Paid))
        return;
    const std::string_view type = RecordField(record, RecordColumns::Type);
    if (type == "BIL")
        bills += GetSignedAmount(record);
    else if (type == "INV")
        invoices += GetSignedAmount(record);
}

// The totals kept for the code a record holds in `column` (at its full width), new ones at zero.
template <class Totals>
Totals& TotalsOfCode(std::map<std::string, Totals, std::less<>>& totals, std::string_view record, RecordColumn column)
{
    const std::string_view code = RecordField(record, column);
    // The map's std::less<> lets the field be looked up without building a string; a code seen for
    // the first time is inserted under its full-width padded text.
    if (const auto found = totals.find(code); found != totals.end())
        return found->second;
    return totals[PaddedRecordField(record, column)];
}

} // namespace

Money SumBankAccountToDate(Book& book, std::string_view bankCode, std::string_view dateYmd, Money& cashTotal)
{
    const BusyPointer busy(book.services());
    const std::string code = runtime::padRight(bankCode, RecordColumns::Bank.width);
    // Both sides are padded to the Date width so the fixed-width yyyymmdd texts compare in date
    // order.
    const std::string date = runtime::padRight(dateYmd, RecordColumns::Date.width);
    const Ledger& ledger = book.ledger;
    Money reconciled;
    for (const IndexEntry& entry : ledger.DateIndex.entries()) {
        const std::string_view record = ledger.Transactions.Line(entry.RecordNumber);
        // Stopping at the first record dated on or after the date relies on DateIndex listing
        // records in date order; that day's own records are left out.
        if (RecordField(record, RecordColumns::Date) >= date)
            break;
        if (RecordCodeIs(record, RecordColumns::Bank, code) && IsLive(record))
            AddToBankTotals(record, reconciled, cashTotal);
    }
    return reconciled;
}

Money SumBankAccount(Book& book, std::string_view bankCode, Money& cashTotal)
{
    const BusyPointer busy(book.services());
    Money reconciled;
    ForEachLiveRecordWithCode(book.ledger.Transactions, RecordColumns::Bank, bankCode,
                              [&](std::string_view record) { AddToBankTotals(record, reconciled, cashTotal); });
    return reconciled;
}

Money SumCustomerOutstanding(Book& book, std::string_view customerCode, Money& invoiceTotal)
{
    const BusyPointer busy(book.services());
    Money bills;
    ForEachLiveRecordWithCode(book.ledger.Transactions, RecordColumns::Customer, customerCode,
                              [&](std::string_view record) { AddToCustomerTotals(record, bills, invoiceTotal); });
    // invoiceTotal includes whatever the caller started it at, so the answer is the customer's
    // outstanding sum only when it starts at zero.
    return bills + invoiceTotal;
}

AccountTotals SumEveryAccount(Book& book)
{
    const BusyPointer busy(book.services());
    const TransactionTable& table = book.ledger.Transactions;
    AccountTotals totals;
    for (int recordNumber = 1; recordNumber <= table.UpperBound(); ++recordNumber) {
        const std::string_view record = table.Line(recordNumber);
        if (!IsLive(record))
            continue;
        BankTotals& bank = TotalsOfCode(totals.Banks, record, RecordColumns::Bank);
        AddToBankTotals(record, bank.Reconciled, bank.Cash);
        // A live record with a blank customer or bank code still gets an entry under the all-blank
        // key.
        CustomerTotals& customer = TotalsOfCode(totals.Customers, record, RecordColumns::Customer);
        AddToCustomerTotals(record, customer.Bills, customer.Invoices);
    }
    return totals;
}

} // namespace core
