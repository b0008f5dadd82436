#include "qtgui/WidgetColours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qtgui {

namespace {

constexpr unsigned long SystemColourBit = 0x80000000UL;

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop's colour indexes 0 to 24, in their order.
constexpr std::array<SystemColour, 25> SystemColours{{
    {QPalette::Active, QPalette::Mid},              // scroll bars
    {QPalette::Active, QPalette::Dark},             // desktop
    {QPalette::Active, QPalette::Highlight},        // active title bar
    {QPalette::Inactive, QPalette::Highlight},      // inactive title bar
    {QPalette::Active, QPalette::Window},           // menu bar
    {QPalette::Active, QPalette::Base},             // window background
    {QPalette::Active, QPalette::Shadow},           // window frame
    {QPalette::Active, QPalette::WindowText},       // menu text
    {QPalette::Active, QPalette::Text},             // window text
    {QPalette::Active, QPalette::HighlightedText},  // active title bar text
    {QPalette::Active, QPalette::Window},           // active border
    {QPalette::Inactive, QPalette::Window},         // inactive border
    {QPalette::Active, QPalette::Dark},             // application workspace
    {QPalette::Active, QPalette::Highlight},        // highlight
    {QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {QPalette::Active, QPalette::Button},           // button face
    {QPalette::Active, QPalette::Dark},             // button shadow
    {QPalette::Disabled, QPalette::Text},           // grey text
    {QPalette::Active, QPalette::ButtonText},       // button text
    {QPalette::Inactive, QPalette::HighlightedText}, // inactive title bar text
    {QPalette::Active, QPalette::Light},            // button highlight
    {QPalette::Active, QPalette::Shadow},           // 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 3-D light
    {QPalette::Active, QPalette::ToolTipText},      // tool tip text
    {QPalette::Active, QPalette::ToolTipBase},      // tool tip background
}};

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The text roles and the background each is drawn on.
struct RolePair {
    QPalette::ColorRole back;
    QPalette::ColorRole text;
};
constexpr std::array<RolePair, 3> TextOnBack{{
    {QPalette::Window, QPalette::WindowText},
    {QPalette::Base, QPalette::Text},
    {QPalette::Button, QPalette::ButtonText},
}};

} // namespace

bool isSystemColour(long colour)
{
    return (static_cast<unsigned long>(colour) & SystemColourBit) != 0;
}

QColor toQColor(long colour, const QPalette& palette)
{
    const auto bits = static_cast<unsigned long>(colour);
    if (isSystemColour(colour)) {
        const unsigned long index = bits & 0xFFU;
        if (index >= SystemColours.size())
            return palette.color(QPalette::Active, QPalette::Window);
        const SystemColour& system = SystemColours[index];
        return palette.color(system.group, system.role);
    }
    return QColor(static_cast<int>(bits & 0xFFU), static_cast<int>((bits >> 8) & 0xFFU), static_cast<int>((bits >> 16) & 0xFFU));
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableText(const QColor& text, bool fixed, const QColor& back)
{
    if (contrastRatio(text, back) >= ReadableContrast)
        return text;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const bool darken = contrastRatio(black, back) >= contrastRatio(white, back);
    if (!fixed)
        return darken ? black : white;
    // Lightness moves the colour towards black or white steadily, keeping hue and saturation; the
    // nearest lightness that reads is found by halving. Black or white reads on any background.
    const QColor hsl = text.toHsl();
    double near = hsl.lightnessF();
    double far = darken ? 0.0 : 1.0;
    QColor reading = darken ? black : white;
    for (int step = 0; step < 24; ++step) {
        const double middle = (near + far) / 2;
        const QColor tried = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), static_cast<float>(middle)).toRgb();
        if (contrastRatio(tried, back) >= ReadableContrast) {
            far = middle;
            reading = tried;
        } else {
            near = middle;
        }
    }
    return reading;
}

QPalette controlPalette(long back, long fore, const QPalette& theme)
{
    QPalette palette = theme;
    const bool backSet = back != DefaultBackColour;
    if (!backSet && fore == DefaultForeColour)
        return palette;
    const QColor text = toQColor(fore, theme);
    const bool fixed = !isSystemColour(fore);
    for (const RolePair& pair : TextOnBack) {
        if (backSet)
            palette.setColor(pair.back, toQColor(back, theme));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, pair.text, readableText(text, fixed, palette.color(group, pair.back)));
    }
    return palette;
}

} // namespace qtgui
