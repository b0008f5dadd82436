/*
 * Turns the text typed in an amount box into Money through the typed-amount readers. A refusal
 * reaches the user in one of two ways: Refuse, which is handed the box, is used by the readers
 * called before an amount is used; ShowErrorBox, without the box, is used on leaving a box.
 * Reformatting a left box goes through ShownAmountText, which offers a text only when it reads
 * back.
 */
#include "core/AmountBox.h"

#include <string>

#include "core/Messages.h"
#include "core/MoneyFormat.h"
#include "core/TypedAmount.h"
#include "platform/TextBox.h"

namespace core {

std::optional<Money> ReadAmountBox(Messages& messages, platform::TextBox& box, std::string_view boxName)
{
    const std::optional<Money> amount = ReadTypedAmount(box.Text());
    if (!amount)
        messages.Refuse(NotAnAmountMessage(box.Text(), boxName), box);
    return amount;
}

std::optional<Money> LeaveAmountBox(Messages& messages, platform::TextBox& box, std::string_view boxName)
{
    const std::optional<Money> amount = ReadTypedAmount(box.Text());
    // On leaving, a refusal shows only the error box, and the box is rewritten only when a shown
    // form exists.
    if (!amount)
        messages.ShowErrorBox(NotAnAmountMessage(box.Text(), boxName));
    else if (const std::optional<std::string> shown = ShownAmountText(*amount))
        box.setText(*shown);
    return amount;
}

std::optional<std::string> ShownAmountText(Money amount)
{
    std::string shown = FormatAmountBare(amount);
    // The formatted text must read back as an amount, or the box would later refuse what it shows
    // itself.
    if (!ParseTypedAmount(shown))
        return std::nullopt;
    return shown;
}

std::optional<NetOrGrossAmount> ReadNetOrGrossAmount(std::string_view text)
{
    // Net is tried first, so a text both readers accept counts as net.
    if (const std::optional<Money> net = ReadTypedNetAmount(text))
        return NetOrGrossAmount{*net, true};
    if (const std::optional<Money> gross = ReadTypedAmount(text))
        return NetOrGrossAmount{*gross, false};
    return std::nullopt;
}

std::optional<NetOrGrossAmount> ReadNetOrGrossAmountBox(Messages& messages, platform::TextBox& box,
                                                        std::string_view boxName)
{
    const std::optional<NetOrGrossAmount> amount = ReadNetOrGrossAmount(box.Text());
    if (!amount)
        messages.Refuse(NotAnAmountMessage(box.Text(), boxName), box);
    return amount;
}

} // namespace core
