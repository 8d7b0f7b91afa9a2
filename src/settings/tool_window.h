#pragma once
// How the settings windows are set up: a right-to-left tool window with a title and a close box only,
// a client area given in twips, centred on the screen and kept out of the task bar.

#include <QString>

class Command;
class QDialog;
class QLineEdit;
class QWidget;
class QRect;

namespace toolwindow {

void setUp(QDialog* window, const QString& caption, int widthTwips, int heightTwips, bool sizable);
void centreOnScreen(QWidget* window);
// Places a control at its twips rectangle, taller when its font needs more room than the design gave,
// so no Arabic text is clipped; the extra height is shared above and below.
void place(QWidget* control, const QRect& twipsRect);

// The name box and the OK and Cancel buttons that the add and rename windows share, at their places.
struct NameBoxControls {
    QLineEdit* Text1;
    Command* Command1;  // OK
    Command* Command2;  // Cancel
};
NameBoxControls addNameBoxAndButtons(QDialog* window);

}  // namespace toolwindow
