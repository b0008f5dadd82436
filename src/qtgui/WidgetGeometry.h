#pragma once

#include <QRect>

// The system places everything in twips (1440 to the inch: 15 to a pixel at 96 dpi); the screen's
// logical resolution turns them into pixels, so a layout keeps its size on a high-dpi desktop.
namespace qtgui {

double pixelsPerTwip();
int toPixels(double twips);
double toTwips(double pixels);
QRect toPixelRect(double left, double top, double width, double height);
// `rect` moved the least way that puts it wholly on `screen`; one larger than the screen keeps to
// the screen's top or left edge.
QRect keptWithin(const QRect& screen, QRect rect);

} // namespace qtgui
