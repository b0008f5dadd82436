#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// The two counters stored with the book: the last transaction number and the last invoice number
// given out. Transaction numbers only grow; invoice numbers start again at 1 above 999999.
// Numbers are written "000000" (a number of seven digits keeps all of them).
class SequenceCounters {
public:
    double TransactionNumberCounter = 0;
    double InvoiceNumberCounter = 0;

    std::string TakeNextTransactionNumber();
    std::string PeekNextTransactionNumberText() const;

    double AdvanceInvoiceNumber();
    std::string TakeNextInvoiceNumber();
    double PeekNextInvoiceNumber() const;
    std::string PeekNextInvoiceNumberText() const;
};

// A typed invoice number: the number when the whole text, blanks around it aside, is one and it is
// whole ("0" and "-5" included: the caller asks again below 1); nothing for "12abc" or "12.5",
// which would otherwise set another number than the one typed.
std::optional<double> ReadTypedInvoiceNumber(std::string_view text);

} // namespace core
