/*
 * Gives the default text measures of Services: width and height come from the fixed metrics at the
 * font's point size, and the widest width measures each text in turn.
 */
#include "platform/Services.h"

#include <algorithm>

#include "platform/TextMetrics.h"

namespace platform {

double Services::textWidth(const Font& font, const std::string& text)
{
    return fixedTextWidth(text, font.size);
}

double Services::widestTextWidth(const Font& font, const std::vector<std::string_view>& texts)
{
    // Starts at 0, so an empty list answers 0.
    double widest = 0;
    for (const std::string_view text : texts)
        widest = std::max(widest, textWidth(font, std::string(text)));
    return widest;
}

double Services::textHeight(const Font& font, const std::string& text)
{
    return fixedTextHeight(text, font.size);
}

} // namespace platform
