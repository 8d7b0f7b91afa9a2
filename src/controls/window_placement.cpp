/*
 * Works out where a window's frame goes on screen: centred in an area, or beside a rectangle it
 * must leave visible, and in both cases kept inside the area. screenArea chooses the available
 * area of the window's screen, else its owner's, else the primary screen. centreOnScreen joins
 * screenArea and centred.
 */
#include "controls/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace placement {

namespace {

// QRect's right and bottom are inclusive, hence the +1. Example: area 0–1919, frame 400 wide, x
// 1700 gives min(1700, 1520) = 1520. A frame larger than the area is pinned to the area's left or
// top edge.
QPoint keptInside(QPoint topLeft, const QSize& frame, const QRect& area)
{
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
    return topLeft;
}

long long overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    // The area is computed in long long so a large product cannot overflow int; rectangles that do
    // not meet count as 0.
    return both.isValid() ? 1LL * both.width() * both.height() : 0;
}

}  // namespace

QPoint centred(const QSize& frame, const QRect& area)
{
    const QPoint topLeft(area.left() + (area.width() - frame.width()) / 2,
                         area.top() + (area.height() - frame.height()) / 2);
    return keptInside(topLeft, frame, area);
}

QPoint clearOf(const QSize& frame, const QRect& uncovered, const QRect& area)
{
    const int acrossX = uncovered.left() + (uncovered.width() - frame.width()) / 2;
    const int acrossY = uncovered.top() + (uncovered.height() - frame.height()) / 2;
    // The candidates are tried in order: below, above, left, then right of the rectangle, each
    // centred along it.
    const std::array<QPoint, 4> candidates{
        QPoint(acrossX, uncovered.bottom() + 1),
        QPoint(acrossX, uncovered.top() - frame.height()),
        QPoint(uncovered.left() - frame.width(), acrossY),
        QPoint(uncovered.right() + 1, acrossY),
    };
    QPoint best;
    long long leastCovered = -1;
    for (const QPoint& wanted : candidates) {
        const QPoint place = keptInside(wanted, frame, area);
        const long long covered = overlap(QRect(place, frame), uncovered);
        if (covered == 0)
            return place;
        // The strict comparison keeps the earlier candidate on a tie.
        if (leastCovered < 0 || covered < leastCovered) {
            leastCovered = covered;
            best = place;
        }
    }
    return best;
}

QRect screenArea(const QWidget* window)
{
    QScreen* screen = window && window->isVisible() ? window->screen() : nullptr;
    // A window not shown yet opens over its owner, on the owner's screen.
    const QWidget* owner = window ? window->parentWidget() : nullptr;
    if (!screen && owner && owner->isVisible())
        screen = owner->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the rectangle is empty, and centreOnScreen then leaves the window
    // where it is.
    return screen ? screen->availableGeometry() : QRect();
}

void centreOnScreen(QWidget* window)
{
    const QRect area = screenArea(window);
    if (area.isEmpty())
        return;
    // Before the first showing the frame is not known yet; the client size is the best guess then.
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    window->move(centred(frame, area));
}

}  // namespace placement
