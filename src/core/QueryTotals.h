#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Money.h"

namespace core {

// The running totals of the transactions in the query index, shown under the grid: the payments
// (negative signed amounts) and the receipts (the rest), each as a sum of absolute amounts. They
// are kept in whole pence, as the grid's captions hold them, so adding and taking away the same
// amounts always comes back to the same total.
class QueryTotals {
public:
    Money Payments() const { return Money::FromPence(paymentPence_); }
    Money Receipts() const { return Money::FromPence(receiptPence_); }

    // Adds the absolute amount to the payments when `signedAmount` is negative, else to the receipts.
    void Add(Money signedAmount) { AddPence(signedAmount.Pence()); }
    // Takes the absolute amount away likewise.
    void Take(Money signedAmount)
    {
        (signedAmount.Pence() < 0 ? paymentPence_ : receiptPence_) -= Abs(signedAmount).Pence();
    }
    // Adds a signed amount in pence.
    void AddPence(std::int64_t signedPence)
    {
        if (signedPence < 0)
            paymentPence_ -= signedPence;
        else
            receiptPence_ += signedPence;
    }
    void Reset() { paymentPence_ = receiptPence_ = 0; }

private:
    std::int64_t paymentPence_ = 0;
    std::int64_t receiptPence_ = 0;
};

// A total as the grid's caption shows it: the grouped money format followed by one blank.
std::string FormatQueryTotal(Money total);

} // namespace core
