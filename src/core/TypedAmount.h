#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Money.h"

namespace core {

// The widest amount a money column stores, as a user writes it with its commas and sign: every amount
// box holds this many characters, and a net amount box one more for the "N".
inline constexpr std::string_view WidestTypedAmount = "+99,999,999.99";
inline constexpr int TypedAmountWidth = static_cast<int>(WidestTypedAmount.size());
inline constexpr int TypedNetAmountWidth = TypedAmountWidth + 1;

// An amount typed by the user, in exact pence, when the whole text is one: blanks around it, a sign, digits and one
// decimal point, with thousands commas when the first group has one to three digits and does not
// start with 0 and every later group before the point has exactly three ("1,234.50", "12,345,678").
// Nothing for any other text ("12,34", "0,500", "1234,567", "12a", "1.2.3", "1e3", the net amount
// "100N"), for a blank one, for one of more digits than an amount can have and for one with a
// decimal past the pence other than 0 ("12.345"; "0.500" is 0.5).
std::optional<Money> ParseTypedAmount(std::string_view text);

// What an amount box holds: its amount, 0 when it is blank, nothing when its text is not an amount.
// A box refuses text that reads as nothing (NotAnAmountMessage) rather than store another figure.
std::optional<Money> ReadTypedAmount(std::string_view text);

// A net amount typed with a trailing "N" ("1,175.00N", blanks after it allowed): the figure before the
// "N" as ParseTypedAmount reads it. Nothing for text that does not end in "N" or "n", or whose figure
// is not an amount ("N" alone is none).
std::optional<Money> ReadTypedNetAmount(std::string_view text);

// The refusal of a box's text that is not an amount: "'12a' is not a valid Amount".
std::string NotAnAmountMessage(std::string_view typed, std::string_view boxName);

} // namespace core
