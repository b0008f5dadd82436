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
    return code.substr(0, field.size()) == field && code.find_first_not_of(' ', field.size()) == std::string_view::npos;
}

double RecordAmount(std::string_view line)
{
    // The written form's ten digits in pence, read straight, give the same double as the
    // leading-number rule.
    if (const std::int64_t pence = WrittenAmountPence(line); pence != NotWrittenForm)
        return static_cast<double>(pence) / 100;
    return RecordNumber(line, RecordColumns::Amount);
}

} // namespace core
