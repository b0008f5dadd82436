#pragma once

#include <QRect>
#include <QSize>

namespace qtgui {

// A form reckons its Width and Height as its inside and this allowance for its window's frame, in
// twips; its window has a menu bar above that inside as well when the form has menus.
constexpr double FrameAllowanceWidth = 120;
constexpr double FrameAllowanceHeight = 405;

// The part of the screen the program's windows may take, in pixels: the screen's available area,
// which leaves out the desktop's panels. A Wayland compositor tells no program where its panels
// are (weston's sits at the top, other desktops' at the top or bottom), so there a strip of the
// screen's height is kept free for them.
QRect availableArea();

// What a window's frame adds to its inside, as last seen round a framed window of the program: a
// window manager's frame under X, the window's own decoration under Wayland. Until one is seen,
// the forms' allowance.
QSize windowFrameExtent();
void frameSeen(const QSize& extent);

// The largest size, in pixels, a form may give itself (as it reckons its size) for its window,
// frame and a menu bar included, to lie within the available area.
QSize formRoom();

} // namespace qtgui
