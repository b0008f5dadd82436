#include "core/GrossAmount.h"

#include "core/Vat.h"
#include "runtime/Error.h"

namespace core {

std::optional<Money> GrossWithin(NetOrGrossAmount typed, double rate, bool (*fits)(Money))
{
    if (!fits(typed.figure))
        return std::nullopt;
    if (!typed.net)
        return typed.figure;
    try {
        const Money gross = GrossOfNet(rate, typed.figure);
        if (fits(gross))
            return gross;
    } catch (const runtime::Error& error) {
        // A rate so high that the VAT of an amount in range passes every figure.
        if (error.number() != runtime::Overflow)
            throw;
    }
    return std::nullopt;
}

} // namespace core
