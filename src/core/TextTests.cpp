/*
 * Small text helpers for blank tests, capital-letter typing and case-blind compares; every
 * upper-casing goes through runtime::ucase, and TypeInCapitals wires UpperCaseKey into a control's
 * KeyPress handler.
 */
#include "core/TextTests.h"

#include "platform/Control.h"
#include "runtime/Text.h"

namespace core {

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

int UpperCaseKey(int keyCode)
{
    // Only codes 0 to 255 fit in one char, so any other key code comes back as it came.
    if (keyCode < 0 || keyCode > 255)
        return keyCode;
    const std::string upper = runtime::ucase(std::string(1, static_cast<char>(keyCode)));
    // Read back through unsigned char so that codes 128 to 255 do not turn negative.
    return static_cast<unsigned char>(upper[0]);
}

void TypeInCapitals(platform::Control& control)
{
    control.KeyPress = [](int& keyAscii) { keyAscii = UpperCaseKey(keyAscii); };
}

void UpperCasePrefix(std::string& text, int length)
{
    const std::string prefix = runtime::left(text, length);
    text = runtime::ucase(prefix) + text.substr(prefix.size());
}

bool IsSameFirstFour(std::string_view a, std::string_view b)
{
    return runtime::ucase(runtime::left(a, 4)) == runtime::ucase(runtime::left(b, 4));
}

} // namespace core
