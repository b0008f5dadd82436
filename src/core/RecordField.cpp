/*
 * Compares a fixed-width code column without copying it.
 */
#include "core/RecordField.h"

#include <cstring>

namespace core {


bool RecordCodeIs(std::string_view line, RecordColumn column, std::string_view code)
{
    const auto width = static_cast<std::size_t>(column.width);
    if (code.size() != width)
        return false;
    const std::string_view field = RecordField(line, column);
    if (field.size() == width)
        return std::memcmp(field.data(), code.data(), width) == 0;
    // A short line holds only part of the column, and the rest counts as blanks: with width 3, a
    // field "AB" matches the code "AB ".
    return code.substr(0, field.size()) == field && code.find_first_not_of(' ', field.size()) == std::string_view::npos;
}

} // namespace core
