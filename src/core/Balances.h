#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/Money.h"
#include "core/RecordField.h"

namespace core {

class Book;

// "PAY" and "BIL" take money out: their amounts count negative.
inline bool IsPaidOut(std::string_view record)
{
    const std::string_view type = RecordField(record, RecordColumns::Type);
    return type == "PAY" || type == "BIL";
}

// The signed value of a stored transaction: its amount (never negative in the record), negative
// for "PAY" and "BIL", positive for every other type.
inline Money GetSignedAmount(std::string_view record)
{
    const Money amount = RecordMoney(record);
    return IsPaidOut(record) ? -amount : amount;
}
// The same in whole pence, given the record's WrittenAmountPence: the amount column is read once.
inline std::int64_t SignedPenceOf(std::string_view record, std::int64_t writtenPence)
{
    if (writtenPence != NotWrittenForm)
        return IsPaidOut(record) ? -writtenPence : writtenPence;
    return GetSignedAmount(record).Pence();
}
inline std::int64_t GetSignedPence(std::string_view record)
{
    return SignedPenceOf(record, WrittenAmountPence(record));
}

// A bank account's totals over the live transactions dated strictly before `dateYmd`
// ("yyyymmdd"), walking the DateIndex in date order. Answers the reconciled total (every type
// counts once reconciled); the signed amounts of "PAY" and "RCP" are added to `cashTotal`, which
// the caller set.
Money SumBankAccountToDate(Book& book, std::string_view bankCode, std::string_view dateYmd, Money& cashTotal);
// The same over every live transaction of the book.
Money SumBankAccount(Book& book, std::string_view bankCode, Money& cashTotal);
// What a customer owes less what is owed to it: the unpaid invoices are added to `invoiceTotal`
// (which the caller set), and the answer is the unpaid bills (negative) plus `invoiceTotal`.
Money SumCustomerOutstanding(Book& book, std::string_view customerCode, Money& invoiceTotal);

// What SumBankAccount and SumCustomerOutstanding (with an invoice total from 0) give every code at
// once, from one walk over the table: for a page that lists every account. Each code the live
// transactions hold, as stored (blank-padded to its width), has its entry; a code no live
// transaction holds has none and sums to 0. The sums are made in the same order, so they are equal.
struct BankTotals {
    Money Reconciled;
    Money Cash;
};
struct CustomerTotals {
    Money Bills;    // unpaid bills, negative
    Money Invoices; // unpaid invoices
    Money Outstanding() const { return Bills + Invoices; }
};
struct AccountTotals {
    std::map<std::string, BankTotals, std::less<>> Banks;
    std::map<std::string, CustomerTotals, std::less<>> Customers;
};
AccountTotals SumEveryAccount(Book& book);

} // namespace core
