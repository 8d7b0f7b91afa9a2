#pragma once
// Where the program puts its own windows: centred on the screen, or beside a window whose text must stay
// readable. Done by the program itself, so it holds with no window manager as well.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace placement {

// The top-left corner that centres a window of `frame` size in `area`, kept inside it.
QPoint centred(const QSize& frame, const QRect& area);

// The top-left corner for a window of `frame` size that leaves `uncovered` in view: below it, else above,
// else beside it (left, then right), each time centred along it and kept inside `area`. When none of these
// fits, the place that covers the least of it.
QPoint clearOf(const QSize& frame, const QRect& uncovered, const QRect& area);

// The available area of the screen the window is on; before it is shown, its shown owner's screen, else the
// primary screen.
QRect screenArea(const QWidget* window);

// Moves a top-level window to the centre of its screen.
void centreOnScreen(QWidget* window);

}  // namespace placement
