#pragma once

#include <QColor>
#include <QPalette>

#include "platform/SystemColours.h"

// Colours arrive as the platform writes them: 0x00BBGGRR, or with the top bit set a system colour
// (0x80000000 + the desktop's colour index: 5 window background, 8 window text, 15 button face ...),
// which takes the matching role of the widget's palette so the desktop's theme shows through.
namespace qtgui {

// The colours every control and form starts with (button face, button text). With them a widget
// keeps the desktop theme's own look for its kind (a text box's white, a button's face) rather than
// one colour for every kind.
constexpr long DefaultBackColour = platform::ButtonFaceColour;
constexpr long DefaultForeColour = platform::ButtonTextColour;

bool isSystemColour(long colour);
QColor toQColor(long colour, const QPalette& palette);

// The contrast of two colours by their relative luminance, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);
// The least contrast at which text reads.
inline constexpr double ReadableContrast = 4.5;

// The colour text takes on `back`: `text` itself where it reads there. Otherwise a colour the
// program fixed keeps its hue, lightened or darkened just enough to read (a mark in green stays
// green), and a theme's colour gives way to black or white, whichever reads better.
QColor readableText(const QColor& text, bool fixed, const QColor& back);

// The palette a control shows with its colours (BackColor, ForeColor) over the theme's palette for
// its kind. Where both are the defaults the theme's palette stands. A background set by the program
// fills the control, and its text is made to read on it: a theme's text colour on a fixed
// background is no longer the theme's. Text given a colour on the theme's backgrounds is made to
// read on each of them. Disabled text keeps the theme's grey.
QPalette controlPalette(long back, long fore, const QPalette& theme);

} // namespace qtgui
