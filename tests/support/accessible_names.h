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

}  // namespace testsupport
