#pragma once

#include <optional>

#include "core/AmountBox.h"
#include "core/Money.h"

namespace core {

// The gross of an amount typed net or gross (a net one grossed up at `rate`), when both the figure
// typed and its gross keep to a column (`fits`); nothing otherwise, for the caller to refuse with
// the column's range. A figure past the column is never grossed up, so no amount too large for the
// book can overflow on the way.
std::optional<Money> GrossWithin(NetOrGrossAmount typed, double rate, bool (*fits)(Money));

} // namespace core
