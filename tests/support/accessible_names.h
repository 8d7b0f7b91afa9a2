#pragma once
// What a screen reader would find nameless in a window: every control a user can reach with the keyboard or act
// on, asked through the accessibility interface as a reader asks it (so a caption, a buddy label or a spoken name
// all count), and the pictures and colours that stand for something (the shapes and colour boxes).

#include <QStringList>

class QWidget;

namespace testsupport {

// "class objectName" of each visible-or-hidden control under `window` (itself included) that has no accessible
// name; pictures and colours without a description are listed with "(no description)".
QStringList namelessControls(QWidget* window);

// Where Tab, from one control to the next, goes back against the right-to-left reading order of `window`: to a
// control on an earlier line, or further right on the same line ("from -> to"). The chain's last step back to
// the first control is no fault. Only the controls a user can reach now (shown and enabled) count.
QStringList tabOrderAgainstReading(QWidget* window);

}  // namespace testsupport
