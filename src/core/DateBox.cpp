#include "core/DateBox.h"

#include <optional>
#include <string>

#include "core/DateText.h"
#include "core/Messages.h"
#include "platform/Form.h"
#include "platform/TextBox.h"
#include "runtime/Text.h"

namespace core {

bool LeaveDateBox(Messages& messages, platform::TextBox& box)
{
    const std::string typed = runtime::rtrim(box.Text());
    if (typed.empty())
        return true;
    if (std::optional<std::string> shown = ReadTypedDate(typed, messages.services().now().year())) {
        box.setText(*shown);
        return true;
    }
    box.setText(FormatDisplayDate(messages, typed));
    return false;
}

bool CheckDateBoxes(Messages& messages, std::initializer_list<platform::TextBox*> boxes)
{
    for (platform::TextBox* box : boxes) {
        if (!LeaveDateBox(messages, *box)) {
            box->form().focusIfReachable(*box);
            return false;
        }
    }
    return true;
}

} // namespace core
