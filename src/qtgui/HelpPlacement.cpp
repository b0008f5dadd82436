/*
 * Chooses where a helper window opens so that it keeps clear of its owner window's clickable
 * parts. bestPlace tries eight top-left corners, four beside the owner and four in the screen's
 * corners, keeps each on the screen, and ranks them by buttons covered and then by owner area
 * covered. placeClearOf shrinks the size in 10% steps down to half until some place covers no
 * button. buttonsOf collects the screen rectangles that serve as those buttons.
 */
#include "qtgui/HelpPlacement.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "qtgui/WidgetGeometry.h"

namespace qtgui {

namespace {

long long overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    // A 64-bit product, so a large intersection's area cannot overflow int.
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

struct Placed {
    QRect rect;
    int covered = 0;
};

Placed bestPlace(QSize size, const QRect& screen, const QRect& owner, const std::vector<QRect>& buttons)
{
    // QRect::right() and bottom() are inclusive, so the right and below places start one pixel
    // past the owner's edge.
    const std::vector<QPoint> candidates = {
        {owner.right() + 1, owner.top()},            // beside the owner, right
        {owner.left() - size.width(), owner.top()},  // left
        {owner.left(), owner.bottom() + 1},          // below
        {owner.left(), owner.top() - size.height()}, // above
        screen.topRight() - QPoint(size.width() - 1, 0),
        screen.bottomRight() - QPoint(size.width() - 1, size.height() - 1),
        screen.bottomLeft() - QPoint(0, size.height() - 1),
        screen.topLeft(),
    };
    // A covered count of int max makes the first candidate always replace this start.
    Placed best{QRect(screen.topLeft(), size), std::numeric_limits<int>::max()};
    long long bestOverlap = std::numeric_limits<long long>::max();
    for (const QPoint& candidate : candidates) {
        const QRect placed = keptWithin(screen, QRect(candidate, size));
        const int covered = static_cast<int>(
            std::count_if(buttons.begin(), buttons.end(), [&](const QRect& button) { return placed.intersects(button); }));
        const long long covers = overlap(placed, owner);
        // Pairs compare in order, so fewer covered buttons wins first and less owner overlap
        // breaks ties. On an exact tie the earlier candidate stays.
        if (std::make_pair(covered, covers) < std::make_pair(best.covered, bestOverlap)) {
            best = {placed, covered};
            bestOverlap = covers;
        }
    }
    return best;
}

} // namespace

QRect placeClearOf(QSize size, const QRect& screen, const QRect& owner, const std::vector<QRect>& buttons)
{
    for (int percent = 100; percent >= 50; percent -= 10) {
        // A 400x300 size at 70% becomes 280x210.
        const Placed placed = bestPlace(size * percent / 100, screen, owner, buttons);
        if (placed.covered == 0)
            return placed.rect;
    }
    // No place is clear even at half size, so the full size is placed where it covers the fewest
    // buttons.
    return bestPlace(size, screen, owner, buttons).rect;
}

std::vector<QRect> buttonsOf(const QWidget& window)
{
    std::vector<QRect> buttons;
    const auto add = [&buttons](const QWidget* widget) {
        if (widget->isVisible())
            buttons.emplace_back(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        add(button);
    for (const QMenuBar* menuBar : window.findChildren<QMenuBar*>())
        add(menuBar);
    return buttons;
}

} // namespace qtgui
