#include "runtime/NumberScan.h"

#include <string>

#include "runtime/Text.h"

namespace runtime {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

NumberSpan scanNumber(std::string_view text, std::size_t start)
{
    NumberSpan number;
    std::size_t pos = start;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    number.digitsStart = pos;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isDigit(c)) {
            number.hasDigits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    number.end = pos;
    return number;
}

std::optional<double> readPlainNumber(std::string_view text)
{
    const std::string trimmed = trim(text);
    const NumberSpan number = scanNumber(trimmed, 0);
    if (!number.hasDigits || number.end != trimmed.size())
        return std::nullopt;
    return val(trimmed);
}

} // namespace runtime
