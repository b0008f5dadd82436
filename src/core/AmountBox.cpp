#include "core/AmountBox.h"

#include <string>

#include "core/Messages.h"
#include "core/TypedAmount.h"
#include "platform/Form.h"
#include "platform/TextBox.h"
#include "runtime/Format.h"

namespace core {

namespace {

std::optional<double> readOrRefuse(Messages& messages, const platform::TextBox& box, std::string_view boxName)
{
    const std::optional<double> amount = ReadTypedAmount(box.Text());
    if (!amount)
        messages.ShowErrorBox(NotAnAmountMessage(box.Text(), boxName));
    return amount;
}

} // namespace

std::optional<double> ReadAmountBox(Messages& messages, platform::TextBox& box, std::string_view boxName)
{
    const std::optional<double> amount = readOrRefuse(messages, box, boxName);
    if (!amount)
        box.form().focusIfReachable(box);
    return amount;
}

std::optional<double> LeaveAmountBox(Messages& messages, platform::TextBox& box, std::string_view boxName)
{
    const std::optional<double> amount = readOrRefuse(messages, box, boxName);
    if (amount)
        box.setText(runtime::format(*amount, "0.00"));
    return amount;
}

} // namespace core
