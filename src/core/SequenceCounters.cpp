/*
 * Gives out transaction and invoice numbers from the book's two counters. The Take methods advance
 * a counter and answer the new number's text, while the Peek methods answer the next number
 * without changing anything. Invoice numbers wrap from 999999 back to 1; transaction numbers do
 * not.
 */
#include "core/SequenceCounters.h"

#include <cmath>

#include "runtime/Format.h"
#include "runtime/NumberScan.h"

namespace core {

namespace {

constexpr double HighestInvoiceNumber = 999999;

// "000000": a whole number of up to six digits is written straight, as every number taken in a run
// of imported transactions is; any other takes the general format.
std::string numberText(double number)
{
    constexpr int Width = 6;
    // Negative, fractional or above-999999 values go to the general "000000" format, so 1000000
    // keeps all seven digits.
    if (!(number >= 0 && number <= HighestInvoiceNumber) || number != std::floor(number))
        return runtime::format(number, "000000");
    std::string text(Width, '0');
    // Digits are written from the right over the zeros, so 42 gives "000042" and 0 leaves
    // "000000".
    for (auto rest = static_cast<long>(number), i = long{Width - 1}; rest > 0; rest /= 10, --i)
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
    return text;
}

} // namespace

std::string SequenceCounters::TakeNextTransactionNumber()
{
    TransactionNumberCounter += 1;
    return numberText(TransactionNumberCounter);
}

std::string SequenceCounters::PeekNextTransactionNumberText() const
{
    return numberText(TransactionNumberCounter + 1);
}

double SequenceCounters::AdvanceInvoiceNumber()
{
    InvoiceNumberCounter = PeekNextInvoiceNumber();
    return InvoiceNumberCounter;
}

std::string SequenceCounters::TakeNextInvoiceNumber()
{
    return numberText(AdvanceInvoiceNumber());
}

double SequenceCounters::PeekNextInvoiceNumber() const
{
    const double next = InvoiceNumberCounter + 1;
    // 999999 is followed by 1, not 1000000.
    return next > HighestInvoiceNumber ? 1 : next;
}

std::string SequenceCounters::PeekNextInvoiceNumberText() const
{
    return numberText(PeekNextInvoiceNumber());
}

std::optional<double> ReadTypedInvoiceNumber(std::string_view text)
{
    const std::optional<double> number = runtime::readPlainNumber(text);
    if (!number || *number != std::floor(*number))
        return std::nullopt;
    return number;
}

} // namespace core
