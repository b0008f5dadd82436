#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Drawing.h"

namespace qtgui {

// The size texts take on the screen in the system's fonts, in twips. Finding a font's metrics is
// dear next to measuring one short text, and a window measures thousands of cells in one font: the
// metrics of each font are found once and kept.
class ScreenTextMetrics {
public:
    ScreenTextMetrics();
    ~ScreenTextMetrics();
    ScreenTextMetrics(const ScreenTextMetrics&) = delete;
    ScreenTextMetrics& operator=(const ScreenTextMetrics&) = delete;

    // The widest of the text's lines (CR, LF or CR LF end one).
    double width(const platform::Font& font, const std::string& text);
    // The largest `width` of the texts, found without laying out every text: each line's characters
    // and the pairs of them bound its width, and a line is laid out only while its bound comes near
    // the widest found so far.
    double widest(const platform::Font& font, const std::vector<std::string_view>& texts);
    // The height of the text's lines (as `width` finds them).
    double height(const platform::Font& font, const std::string& text);

private:
    class FontMeasures;
    FontMeasures& measuresOf(const platform::Font& font);

    std::vector<std::unique_ptr<FontMeasures>> kept_;
};

} // namespace qtgui
