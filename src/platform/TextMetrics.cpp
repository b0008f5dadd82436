/*
 * Measures text with fixed per-point metrics where no screen measures it, finds a font name in a
 * list, and raises the invalid-property error 380.
 */
#include "platform/TextMetrics.h"

#include <algorithm>

#include "platform/ListModel.h"
#include "runtime/Error.h"
#include "runtime/LineEnd.h"

namespace platform {

double fixedTextWidth(const std::string& text, double fontSize)
{
    std::size_t widest = 0;
    runtime::ForEachLine(text, [&widest](std::string_view line) { widest = std::max(widest, line.size()); });
    // The width follows the longest line's byte count: 10 characters at 12 points make 120 times
    // CharacterWidthPerPoint.
    return static_cast<double>(widest) * fontSize * CharacterWidthPerPoint;
}

double fixedTextHeight(const std::string& text, double fontSize)
{
    return static_cast<double>(runtime::LineCount(text)) * fontSize * LineHeightPerPoint;
}

std::string findFontName(const std::vector<std::string>& fonts, const std::string& name)
{
    for (const std::string& font : fonts)
        if (compareListText(font, name) == 0)
            return font;
    // The empty name when no font matches.
    return {};
}

void throwInvalidPropertyValue()
{
    throw runtime::Error(380, "Invalid property value");
}

} // namespace platform
