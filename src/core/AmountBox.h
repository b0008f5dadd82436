#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Money.h"

namespace platform {
class TextBox;
}

namespace core {

class Messages;

// The one reader of every amount box of the programs (core::ReadTypedAmount), with its one refusal:
// the message naming the box ("'12a' is not a valid Start Balance"), nothing read, so nothing is
// stored, and the box keeps the text as typed.

// Before a box's amount is used (Update, OK, Print): its amount, 0 when it is blank. Refused, the
// focus goes back to the box when it can take it.
std::optional<Money> ReadAmountBox(Messages& messages, platform::TextBox& box, std::string_view boxName);

// The form a left box shows its amount in ("1,234.5" as "1234.50"), when that form is itself an
// amount the boxes read; nothing otherwise (an amount of more digits than any column holds, which
// written out with its pence would be longer than the box and than any amount read), the box then
// keeping the text as typed.
std::optional<std::string> ShownAmountText(Money amount);

// Leaving a box: its amount, which it then shows as "0.00" (ShownAmountText). Refused, the focus goes on where it was
// going: on screen a control clicked while the message shows keeps the focus, so taking it back
// would leave the box again and refuse again without end.
std::optional<Money> LeaveAmountBox(Messages& messages, platform::TextBox& box, std::string_view boxName);

// What a box that also takes a net amount holds: the figure typed, and whether it is the net
// amount before VAT ("1,175.00N") rather than the gross.
struct NetOrGrossAmount {
    Money figure;
    bool net = false;
};

// What a text that also takes a net amount holds: a net amount's figure (ReadTypedNetAmount), else
// the amount ReadTypedAmount reads; nothing when it is neither.
std::optional<NetOrGrossAmount> ReadNetOrGrossAmount(std::string_view text);

// Before the amount of a box that also takes a net amount is used: a net amount's figure
// (ReadTypedNetAmount), else the box's amount as ReadAmountBox reads it and refuses it. A net amount
// whose figure is no amount ("12aN") is refused as the box's text.
std::optional<NetOrGrossAmount> ReadNetOrGrossAmountBox(Messages& messages, platform::TextBox& box,
                                                        std::string_view boxName);

} // namespace core
