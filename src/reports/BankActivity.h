#pragma once

#include <string>
#include <vector>

#include "core/FilterSetup.h"
#include "core/Money.h"

namespace core {
class Book;
}

namespace reports {

// A bank account's activity as the chooser asks for it.
struct BankActivityRequest {
    // The account and the period: BankOn, BankCode (in capitals), DateOn, FromDate and ToDate.
    core::FilterSetup Selection;
    // The balance the running balance starts from, as the user accepted it.
    core::Money StartBalance;
    // Unreconciled transactions are always listed; they count in the balances only when asked.
    bool CountUnreconciled = false;
    // The period's ends as the user typed them, for the report's heading.
    std::string ShownFrom;
    std::string ShownTo;
};

// A payment or receipt of the account, and the balance after it.
struct BankActivityRow {
    int RecordNumber = 0;
    core::Money Amount; // as stored, positive
    bool Payment = false;
    bool Reconciled = false;
    core::Money Balance;
};

struct BankActivity {
    core::Money StartBalance;
    std::vector<BankActivityRow> Rows; // oldest first
    // The sums of the counted rows, and the balance after the last.
    core::Money Payments;
    core::Money Receipts;
    core::Money EndBalance;
};

// The account's payments and receipts over the period with a running balance from the request's
// start balance.
BankActivity ComputeBankActivity(const core::Book& book, const BankActivityRequest& request);

} // namespace reports
