/*
 * Checks how the Qt layer colours controls whose program sets a background and a text colour.
 * controlPalette builds a widget palette from the two colour values and the desktop theme's
 * palette. readableText moves a text colour until its contrastRatio against the background reaches
 * ReadableContrast. Three themes, one light and two dark, are rebuilt as QPalettes, and each
 * colour pair the windows use is tried against each theme. The tests require that text reads, that
 * a fixed background stays, that the theme shows where nothing is set, and that a fixed text
 * colour keeps its hue.
 */
#include <QColor>
#include <QPalette>
#include <gtest/gtest.h>

#include <string>

#include "platform/SystemColours.h"
#include "qtgui/WidgetColours.h"

namespace {

using qtgui::contrastRatio;
using qtgui::controlPalette;
using qtgui::readableText;
using qtgui::ReadableContrast;

// Holds only the roles paletteOf sets; every other role keeps QPalette's default.
struct Theme {
    const char* name;
    QColor window, windowText, base, text, button, buttonText, toolTipBase;
};

// A light desktop, a GNOME user's dark one, and qt6ct's darker Fusion scheme, roughly as Qt
// reports them.
const Theme Themes[] = {
    {"light", QColor(0xEF, 0xEF, 0xEF), QColor(0, 0, 0), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0),
     QColor(0xEF, 0xEF, 0xEF), QColor(0, 0, 0), QColor(0xFF, 0xFF, 0xDC)},
    {"Adwaita dark", QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC), QColor(0x2D, 0x2D, 0x2D),
     QColor(0xFF, 0xFF, 0xFF), QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC), QColor(0xFF, 0xFF, 0xDC)},
    {"darker", QColor(0x42, 0x42, 0x42), QColor(0xD3, 0xD3, 0xD3), QColor(0x2A, 0x2A, 0x2A),
     QColor(0xD3, 0xD3, 0xD3), QColor(0x4A, 0x4A, 0x4A), QColor(0xD3, 0xD3, 0xD3), QColor(0x3C, 0x3C, 0x3C)},
};

// The disabled WindowText grey is set separately so a test can confirm that controlPalette leaves
// disabled colours as the theme had them.
QPalette paletteOf(const Theme& theme)
{
    QPalette palette;
    palette.setColor(QPalette::Window, theme.window);
    palette.setColor(QPalette::WindowText, theme.windowText);
    palette.setColor(QPalette::Base, theme.base);
    palette.setColor(QPalette::Text, theme.text);
    palette.setColor(QPalette::Button, theme.button);
    palette.setColor(QPalette::ButtonText, theme.buttonText);
    palette.setColor(QPalette::ToolTipBase, theme.toolTipBase);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// These are the platform's system colour values for button text and button face. Pairs that use
// both get the theme's own colours, as the bill box case in the second test shows.
constexpr long Default = platform::ButtonTextColour;
constexpr long Face = platform::ButtonFaceColour;

// The colour pairs the windows set: the edit box's per type, the filter dialog's marks, the
// template page's labels and margin frame, the example box, a hint in red.
struct Pair {
    const char* what;
    // back and fore are colour values as the platform stores them: either a fixed colour or one of
    // the system colour constants.
    long back;
    long fore;
};
const Pair Pairs[] = {
    {"payment box", 16051437, Default},      {"receipt box", 14342634, Default},
    {"transfer box", 15529196, Default},     {"invoice box", 0x80000018, Default},
    {"bill box", Face, Default},             {"criterion on", Face, 32768},
    {"criterion off", Face, Default},        {"printed object", 0xFFFFFF, 0},
    {"hidden object", 0xFFFFFF, 0x666666},   {"hidden boxed object", 0xF4ECED, 0x666666},
    {"example box", 0xFFFFFF, Default},      {"hint", Face, 0x0000C0},
};

TEST(ControlColours, EveryTextRoleReadsOnItsBackgroundInEveryTheme)
{
    // Each background role is paired with the text role drawn on it. All three pairs must read,
    // whichever role a given widget paints with.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {
        {QPalette::Window, QPalette::WindowText}, {QPalette::Base, QPalette::Text}, {QPalette::Button, QPalette::ButtonText}};
    for (const Theme& theme : Themes)
        for (const Pair& pair : Pairs) {
            SCOPED_TRACE(std::string(theme.name) + ", " + pair.what);
            // Only Active colours are compared; disabled text keeps the theme's grey and is not
            // held to the contrast threshold.
            const QPalette shown = controlPalette(pair.back, pair.fore, paletteOf(theme));
            for (const auto& [back, text] : roles)
                EXPECT_GE(contrastRatio(shown.color(QPalette::Active, text), shown.color(QPalette::Active, back)), ReadableContrast)
                    << "role " << text;
        }
}

TEST(ControlColours, FixedBackgroundsStayAndTheThemeStandsWhereNothingIsSet)
{
    const QPalette dark = paletteOf(Themes[1]);
    const struct {
        const char* what;
        long back;
        long fore;
        QColor window, windowText;
    } cases[] = {
        // The box keeps its colour; the theme's near-white text gives way to black.
        {"payment box", 16051437, Default, QColor(0xED, 0xEC, 0xF4), QColor(0, 0, 0)},
        {"invoice box", 0x80000018, Default, QColor(0xFF, 0xFF, 0xDC), QColor(0, 0, 0)},
        {"bill box", Face, Default, QColor(0x35, 0x35, 0x35), QColor(0xEE, 0xEE, 0xEC)},
        {"example box", 0xFFFFFF, Default, QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0)},
        // Black text on the theme's dark grey is no colour the program fixed a background for.
        {"printed object", 0xFFFFFF, 0, QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPalette shown = controlPalette(c.back, c.fore, dark);
        // Read without a group, QPalette returns the colour of its current colour group.
        EXPECT_EQ(shown.color(QPalette::Window), c.window);
        EXPECT_EQ(shown.color(QPalette::Active, QPalette::WindowText), c.windowText);
        EXPECT_EQ(shown.color(QPalette::Disabled, QPalette::WindowText), QColor(0x80, 0x80, 0x80)) << "disabled keeps the theme's grey";
    }
}

TEST(ControlColours, AFixedTextColourKeepsItsHueAndChangesOnlyAsMuchAsItMust)
{
    const QColor green(0, 0x80, 0);
    const struct {
        const char* what;
        QColor text, back;
        bool lighter, unchanged;
    } cases[] = {
        {"green on white reads as it is", green, QColor(0xFF, 0xFF, 0xFF), false, true},
        {"green on a light grey darkens a little", green, QColor(0xEF, 0xEF, 0xEF), false, false},
        {"green on a dark grey lightens", green, QColor(0x35, 0x35, 0x35), true, false},
        {"dark red on a dark grey lightens", QColor(0xC0, 0, 0), QColor(0x42, 0x42, 0x42), true, false},
        {"black on a dark grey lightens", QColor(0, 0, 0), QColor(0x35, 0x35, 0x35), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // true marks the colour as one the program fixed, so its hue is kept. With false, as in
        // the checks at the end, a theme colour that fails gives way to black or white.
        const QColor shown = readableText(c.text, true, c.back);
        // In every case the result must reach the readable threshold.
        EXPECT_GE(contrastRatio(shown, c.back), ReadableContrast);
        if (c.unchanged) {
            EXPECT_EQ(shown, c.text);
            continue;
        }
        // The upper bound of ReadableContrast + 0.2 shows the colour stopped near the threshold
        // instead of being pushed all the way to black or white.
        EXPECT_LT(contrastRatio(shown, c.back), ReadableContrast + 0.2) << "no further than reading needs";
        // The direction of the change: lighter only against the dark backgrounds.
        EXPECT_EQ(shown.lightnessF() > c.text.lightnessF(), c.lighter);
        // QColor::hslHue is -1 for greys such as black, which have no hue to keep, so the hue
        // check is skipped for them.
        if (c.text.hslHue() >= 0) {
            // A tolerance of 2 degrees of hue allows for the channels being whole numbers.
            EXPECT_NEAR(shown.hslHue(), c.text.hslHue(), 2);
        }
    }
    // A theme's colour that does not read gives way to black or white whole.
    EXPECT_EQ(readableText(QColor(0xEE, 0xEE, 0xEC), false, QColor(0xED, 0xEC, 0xF4)), QColor(0, 0, 0));
    // Dark text on a slightly lighter dark grey becomes full white, not just a lighter grey.
    EXPECT_EQ(readableText(QColor(0x20, 0x20, 0x20), false, QColor(0x35, 0x35, 0x35)), QColor(0xFF, 0xFF, 0xFF));
    // Black on white, the most distant pair, gives exactly 21, which fixes the scale
    // ReadableContrast is measured on.
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(0, 0, 0), QColor(0xFF, 0xFF, 0xFF)), 21);
}

} // namespace
