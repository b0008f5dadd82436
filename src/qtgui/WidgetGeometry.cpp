/*
 * Converts between twips and pixels using the primary screen's logical dots per inch, read again
 * on each call. Places rectangles in pixels and keeps one within a screen area.
 */
#include "qtgui/WidgetGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace qtgui {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double DefaultDotsPerInch = 96;

} // namespace

double pixelsPerTwip()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, 96 dpi is used, so one pixel is 15 twips.
    return (screen == nullptr ? DefaultDotsPerInch : screen->logicalDotsPerInch()) / TwipsPerInch;
}

int toPixels(double twips)
{
    return static_cast<int>(std::lround(twips * pixelsPerTwip()));
}

double toTwips(double pixels)
{
    return pixels / pixelsPerTwip();
}

QRect toPixelRect(double left, double top, double width, double height)
{
    // Both corners are rounded, so neighbouring controls stay flush.
    const int x = toPixels(left);
    const int y = toPixels(top);
    // At 15 twips a pixel, left 100 and width 100 give x 7 and right edge 13, so width 6.
    return {x, y, std::max(0, toPixels(left + width) - x), std::max(0, toPixels(top + height) - y)};
}

QRect keptWithin(const QRect& screen, QRect rect)
{
    // The right-edge clamp comes first and the left edge wins, so a rectangle wider than the
    // screen starts at the screen's left.
    rect.moveLeft(std::max(screen.left(), std::min(rect.left(), screen.right() + 1 - rect.width())));
    rect.moveTop(std::max(screen.top(), std::min(rect.top(), screen.bottom() + 1 - rect.height())));
    return rect;
}

} // namespace qtgui
