#pragma once
// What the online windows share in their frames: fixed size in twips, right-to-left, centred, and the
// window height in twips (the client area plus the frame the sizes were designed with).

#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRect;
class QWidget;

namespace onlineframe {

// A fixed dialog without minimise or maximise buttons; a tool window when `toolWindow`.
void setUp(QDialog* dialog, const QString& objectName, const QString& title, bool toolWindow);
// Sets the window's height as designed: `windowHeightTwips` less the frame's `frameTwips` is the client area.
void setWindowHeight(QDialog* dialog, int clientWidthTwips, int windowHeightTwips, int frameTwips);
int windowHeight(const QDialog* dialog, int frameTwips);
void centreOnScreen(QWidget* window);

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place);
QLineEdit* lineEdit(QWidget* parent, const QString& name, const QRect& place, bool rightToLeft);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& place);
// A multi-line text box whose lines stand at its right edge.
QPlainTextEdit* textBox(QWidget* parent, const QString& name, const QRect& place);

}  // namespace onlineframe
