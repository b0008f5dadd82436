/*
 * Maps a transaction's type and paid flag to the letter that set-ups select by. It also handles
 * the amount criterion's operator: its stored code, its caption on the dialog's button, the order
 * the button steps through, and the comparison itself. Two tables drive this: captions by
 * operator, and the button's cycle, whose order differs from the order of the codes.
 */
#include "core/FilterSetup.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

struct OperatorCaption {
    AmountOperator op;
    std::string_view caption;
};

constexpr std::array<OperatorCaption, 6> OperatorCaptions{{
    {AmountOperator::Equal, "="},
    {AmountOperator::NotEqual, "<>"},
    {AmountOperator::Greater, ">"},
    {AmountOperator::GreaterOrEqual, ">="},
    {AmountOperator::Less, "<"},
    {AmountOperator::LessOrEqual, "<="},
}};

// The order in which the operator button steps through the operators.
constexpr std::array<AmountOperator, 6> OperatorCycle{AmountOperator::Equal, AmountOperator::NotEqual,
                                                      AmountOperator::Less,  AmountOperator::LessOrEqual,
                                                      AmountOperator::Greater, AmountOperator::GreaterOrEqual};

} // namespace

// Only INV and BIL split by the paid flag. Any other type gives its first character, and an empty
// type gives an empty view.
std::string_view FilterTypeLetter(std::string_view type, bool paid)
{
    if (type == "INV")
        return paid ? "Y" : "I";
    if (type == "BIL")
        return paid ? "Z" : "B";
    return type.substr(0, 1);
}

// The stored code is looked up in the table. Example: a code of 0 or 7 finds no entry and falls
// back to Equal.
AmountOperator ShownAmountOperator(std::int16_t code)
{
    for (const auto& entry : OperatorCaptions)
        if (OperatorCode(entry.op) == code)
            return entry.op;
    return AmountOperator::Equal;
}

std::string_view OperatorText(AmountOperator op)
{
    for (const auto& entry : OperatorCaptions)
        if (entry.op == op)
            return entry.caption;
    return "=";
}

// An operator that is not in the cycle, or the last one (">="), wraps round to "=".
AmountOperator NextAmountOperator(AmountOperator op)
{
    const auto at = std::find(OperatorCycle.begin(), OperatorCycle.end(), op);
    if (at == OperatorCycle.end() || at + 1 == OperatorCycle.end())
        return OperatorCycle.front();
    return *(at + 1);
}

bool AmountPasses(std::int16_t op, Money amount, Money limit)
{
    // A code outside the six values reaches no case and so passes.
    switch (static_cast<AmountOperator>(op)) {
    case AmountOperator::Equal: return amount == limit;
    case AmountOperator::NotEqual: return amount != limit;
    case AmountOperator::Greater: return amount > limit;
    case AmountOperator::GreaterOrEqual: return amount >= limit;
    case AmountOperator::Less: return amount < limit;
    case AmountOperator::LessOrEqual: return amount <= limit;
    }
    return true;
}

} // namespace core
