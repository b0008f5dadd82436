/*
 * Formats a query total as the grid caption shows it, with its trailing blank.
 */
#include "core/QueryTotals.h"

#include "core/MoneyFormat.h"

namespace core {

std::string FormatQueryTotal(Money total)
{
    return FormatAmountGrouped(total) + " ";
}

} // namespace core
