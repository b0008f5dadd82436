/*
 * Gives every date box one check: leaving the box (LostFocus) and a command pressed by Enter
 * (CheckDateBoxes) both run LeaveDateBox. It reads the trimmed text once through ShowTypedDate and
 * writes back the shown date, or today's date when the text is refused. WireDateBox's handlers
 * capture the book and box by reference, so both must outlive the box's events.
 */
#include "core/DateBox.h"

#include <string>

#include "core/Book.h"
#include "core/DateText.h"
#include "core/ListHelpers.h"
#include "core/Messages.h"
#include "core/PickDate.h"
#include "platform/Form.h"
#include "platform/TextBox.h"
#include "runtime/Text.h"

namespace core {

bool LeaveDateBox(Messages& messages, platform::TextBox& box)
{
    const std::string typed = runtime::rtrim(box.Text());
    // A blank box is accepted as it is, with no warning and no date written into it.
    if (typed.empty())
        return true;
    const ShownTypedDate date = ShowTypedDate(messages, typed);
    box.setText(date.shown);
    return !date.refused;
}

bool CheckDateBoxes(Messages& messages, std::initializer_list<platform::TextBox*> boxes)
{
    for (platform::TextBox* box : boxes) {
        if (!LeaveDateBox(messages, *box)) {
            // Stops at the first refused box, so one command shows at most one warning and the
            // later boxes are left unchecked.
            box->form().focusIfReachable(*box);
            return false;
        }
    }
    return true;
}

void WireDateBox(Book& book, platform::TextBox& box, DatePicker* calendar)
{
    box.setMaxLength(TypedDateWidth);
    box.GotFocus = [&book, &box] { SelectAllText(book.services(), box); };
    box.LostFocus = [&book, &box] { LeaveDateBox(book.messages, box); };
    // The calendar pointer is captured by value; when it is null, a double-click does nothing.
    box.DblClick = [&book, &box, calendar] {
        if (calendar)
            box.setText(PickDate(book, *calendar, box.Text()));
    };
}

} // namespace core
