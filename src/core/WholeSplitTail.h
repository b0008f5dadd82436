#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Services;
}

namespace core {

// A stored record is whole when what follows its 156-character fixed part is exactly the split
// entries its count names: 51 characters each, nothing for a count below 1. An archive takes back
// only whole records, so every record a data file brings into the book is made whole.
bool HasWholeSplitTail(std::string_view line);

// The record made whole, holding what the book's readers read of it: the entries of its tail as
// they count them (the tail's length / 51, rounded), each padded with the blanks of its filler or
// cut after it, and a split count that names that many (at most 999). A tail cut short inside its
// last entry's filler, as the older files' conversion leaves it, gets its blanks back; a count of
// splits the tail does not hold becomes the number it does hold. Nothing for a whole record or a
// line too short for a fixed part.
std::optional<std::string> WithWholeSplitTail(std::string_view line);

// "Transaction Split Error": tells that `line` (as it was read) is repaired, after the plain and
// the exclamation beeps, under the default pointer. Shown whatever MessagesEnabled says.
void ShowSplitRepairBox(platform::Services& services, std::string_view line);

} // namespace core
