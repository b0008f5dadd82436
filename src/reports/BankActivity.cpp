/*
 * Lists a bank account's payments and receipts over the period, each with the running balance
 * after it, and sums the rows that count.
 */
#include "reports/BankActivity.h"

#include <string_view>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/RecordField.h"
#include "reports/PeriodScan.h"

namespace reports {

BankActivity ComputeBankActivity(const core::Book& book, const BankActivityRequest& request)
{
    BankActivity activity;
    activity.StartBalance = request.StartBalance;
    core::Money balance = request.StartBalance;
    core::FilterSetup paymentsAndReceipts = request.Selection;
    // The request's selection is narrowed to the types P and R, whatever types it held.
    paymentsAndReceipts.TypeOn = core::FlagTrue;
    paymentsAndReceipts.Types = "PR";
    ForEachInPeriod(book.ledger, paymentsAndReceipts, [&](int recordNumber, std::string_view line) {
        BankActivityRow& row = activity.Rows.emplace_back();
        row.RecordNumber = recordNumber;
        row.Amount = core::RecordMoney(line);
        row.Payment = core::RecordField(line, core::RecordColumns::Type) == "PAY";
        row.Reconciled = core::RecordFlag(line, core::RecordColumns::Reconciled);
        // An unreconciled row is always listed but moves the balance and the sums only when
        // CountUnreconciled is set; otherwise its Balance repeats the one before it.
        if (request.CountUnreconciled || row.Reconciled) {
            // The balance takes the signed amount, while the sums add the stored positive amount.
            balance += core::GetSignedAmount(line);
            (row.Payment ? activity.Payments : activity.Receipts) += row.Amount;
        }
        row.Balance = balance;
    });
    activity.EndBalance = balance;
    return activity;
}

} // namespace reports
