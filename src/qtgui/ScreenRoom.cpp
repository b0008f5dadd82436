/*
 * Works out the screen room for the program's windows from the primary screen's available area and
 * a cached frame extent, then leaves room for a form.
 */
#include "qtgui/ScreenRoom.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "qtgui/WidgetGeometry.h"

namespace qtgui {

namespace {

// Half an inch: room for a panel of any of the usual desktops.
constexpr double WaylandPanelAllowance = 720;

QSize& seenFrame()
{
    // Empty until frameSeen stores a size, so windowFrameExtent falls back to the forms'
    // allowance.
    static QSize extent;
    return extent;
}

QSize frameAllowance()
{
    return {toPixels(FrameAllowanceWidth), toPixels(FrameAllowanceHeight)};
}

int menuBarHeight()
{
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    return bar.sizeHint().height();
}

} // namespace

QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    QRect area = screen->availableGeometry();
    // Only when the available area is the whole screen: at 96 dpi, 720 twips is 48 pixels.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && area == screen->geometry())
        area.setHeight(area.height() - toPixels(WaylandPanelAllowance));
    return area;
}

QSize windowFrameExtent()
{
    return seenFrame().isEmpty() ? frameAllowance() : seenFrame();
}

void frameSeen(const QSize& extent)
{
    seenFrame() = extent;
}

QSize formRoom()
{
    // A form's size already counts the allowance, so it is added back after the real frame is
    // taken off. expandedTo keeps the room from going negative.
    const QSize room = availableArea().size() - windowFrameExtent() + frameAllowance() - QSize(0, menuBarHeight());
    return room.expandedTo(QSize(0, 0));
}

} // namespace qtgui
