#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace qtgui {

// Where a window of `size` (its frame) opens on `screen` beside the window it serves (`owner`, its
// frame): of the places beside the owner and in the screen's corners, one that covers none of the
// owner's buttons (`buttons`, on the screen too), and of those the one that covers the least of
// the owner. Where no place is clear at that size, the window is made smaller, down to half its
// size, until one is; failing that, it keeps its size where it covers the fewest buttons.
QRect placeClearOf(QSize size, const QRect& screen, const QRect& owner, const std::vector<QRect>& buttons);

// The screen rectangles of a window's buttons and menu bar: what its user clicks.
std::vector<QRect> buttonsOf(const QWidget& window);

} // namespace qtgui
