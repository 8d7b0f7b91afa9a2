#pragma once
// The builders every window here is made with: its frame (a fixed tool window, right to left, its client area
// in twips) and its labels and buttons, each placed at a rectangle in twips.
// The rectangles are those of the Arabic design. In English the builders mirror the window, here and nowhere
// else: a control's left edge becomes its container's width less its design left and width (kept so when the
// container is resized), the window reads left to right, and an alignment to the right becomes one to the left.

#include "controls/twips.h"

#include <QRect>
#include <QString>
#include <Qt>

class Command;
class QAbstractButton;
class QDialog;
class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace build {

enum class Sizing { Fixed, Resizable };

// The windows' reading direction: right to left in Arabic, left to right in English.
Qt::LayoutDirection direction();
// `alignment` as the Arabic design gives it, mirrored in English.
Qt::Alignment mirrored(Qt::Alignment alignment);

// A Windows font name at a point size (the application maps the name to an installed Arabic font).
QFont windowsFont(const QString& family, double points, bool bold = false);
// The font the windows were designed in, "MS Sans Serif" 8.25 pt.
QFont designFont();

// A right-to-left tool window (kept out of the taskbar) with a title and a close box only, and a client area of
// `client`: fixed unless `sizing` lets the user resize it. Its place is left to the caller.
void toolWindow(QDialog* window, const QString& caption, twips::Size client, Sizing sizing = Sizing::Fixed);

// Puts a control at its rectangle (mirrored in its container in English).
void place(QWidget* control, const twips::Rect& place);
// As place(), for a rectangle of the design worked out in pixels.
void placePixels(QWidget* control, const QRect& design);
// The control's rectangle in the design, in pixels: its geometry in Arabic, the geometry it mirrors in English.
// What is worked out from a control's place is worked out from this, then placed with placePixels().
QRect designGeometry(const QWidget* control);
// As place(), but taller when the control's font needs more room than the design gave, so no Arabic text is
// clipped; the extra height is shared above and below.
void placeFitting(QWidget* control, const twips::Rect& place);

// A label in the windows' direction. The alignment is the Arabic design's (right means right there), mirrored in
// English.
QLabel* label(QWidget* parent, const char* name, const QString& text, const twips::Rect& place,
              Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
// As label(), but taller when its font needs it, as placeFitting() places.
QLabel* fittedLabel(QWidget* parent, const char* name, const QString& text, const twips::Rect& place,
                    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
// A check box or option button in the windows' direction, taller when its font needs it.
template <class Box>
Box* choice(QWidget* parent, const char* name, const QString& text, const twips::Rect& place)
{
    auto* box = new Box(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setLayoutDirection(direction());
    placeFitting(box, place);
    return box;
}
// The program's own drawn button.
Command* button(QWidget* parent, const char* name, const QString& caption, const twips::Rect& place);
// Enter anywhere in `dialog` that no control took for itself (a button presses itself, a text box makes a new
// line, an editable combo box confirms its text) presses `answer`, as Escape closes the dialog.
void answerEnter(QDialog* dialog, Command* answer);
// As above, for a plain push button.
void answerEnter(QDialog* dialog, QAbstractButton* answer);
// A plain push button that never takes Enter for itself.
QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption, const twips::Rect& place);
// A one-line text box whose text stands at the start of `direction`: right for Arabic, left for an address. A
// right-to-left box for words the user types reads left to right in English.
QLineEdit* lineEdit(QWidget* parent, const char* name, const twips::Rect& place, Qt::LayoutDirection direction);
// A multi-line text box in the windows' direction, its lines standing at its leading edge; in English each
// paragraph takes the direction of its own words, so Arabic text in it still reads right to left.
QPlainTextEdit* textBox(QWidget* parent, const char* name, const twips::Rect& place);

}  // namespace build
