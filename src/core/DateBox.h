#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {
class TextBox;
}

namespace core {

class Book;
class DatePicker;
class Messages;

// The longest date a user writes, its month in full and one blank between its parts: every date box
// holds this many characters, so a date is never cut to another day or year.
inline constexpr std::string_view LongestTypedDate = "30 September 2025";
inline constexpr int TypedDateWidth = static_cast<int>(LongestTypedDate.size());

// Leaving a date box, the one rule for every date box of the programs: a box that is not blank
// shows its whole text read as a typed date (ShowTypedDate), "dd/Mmm/yyyy", or today's date
// after the warning; a blank box stays as it is. False when the text was refused: a command that
// checks a box it has not left (Enter) then stores nothing.
bool LeaveDateBox(Messages& messages, platform::TextBox& box);

// A command that Enter presses from a date box runs before the box is left: it checks its date
// boxes as leaving them does. False when one was refused, with the focus back in it when it can
// take it: the command then stores nothing.
bool CheckDateBoxes(Messages& messages, std::initializer_list<platform::TextBox*> boxes);

// The behaviours every date box has: it holds TypedDateWidth characters; entered by the Tab key it
// selects its text; double-clicked it opens the date picker `calendar` (when there is one) at its
// date and takes the date picked; left, it is checked by LeaveDateBox.
void WireDateBox(Book& book, platform::TextBox& box, DatePicker* calendar);

} // namespace core
