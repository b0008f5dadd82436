#include "core/AmountBox.h"

#include <string>

#include "core/Messages.h"
#include "core/TypedAmount.h"
#include "platform/TextBox.h"
#include "runtime/Format.h"

namespace core {

std::optional<double> ReadAmountBox(Messages& messages, platform::TextBox& box, std::string_view boxName)
{
    const std::optional<double> amount = ReadTypedAmount(box.Text());
    if (!amount)
        messages.Refuse(NotAnAmountMessage(box.Text(), boxName), box);
    return amount;
}

std::optional<double> LeaveAmountBox(Messages& messages, platform::TextBox& box, std::string_view boxName)
{
    const std::optional<double> amount = ReadTypedAmount(box.Text());
    if (!amount)
        messages.ShowErrorBox(NotAnAmountMessage(box.Text(), boxName));
    else
        box.setText(runtime::format(*amount, "0.00"));
    return amount;
}

std::optional<NetOrGrossAmount> ReadNetOrGrossAmountBox(Messages& messages, platform::TextBox& box,
                                                        std::string_view boxName)
{
    if (const std::optional<double> net = ReadTypedNetAmount(box.Text()))
        return NetOrGrossAmount{*net, true};
    if (const std::optional<double> gross = ReadAmountBox(messages, box, boxName))
        return NetOrGrossAmount{*gross, false};
    return std::nullopt;
}

} // namespace core
