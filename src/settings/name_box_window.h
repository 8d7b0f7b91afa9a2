#pragma once
// What the add and rename windows of the background gallery share: a modal tool window centred on the screen,
// with a name box and the OK and Cancel buttons at their places.

#include "controls/twips.h"
#include "controls/window_builder.h"

#include <QString>

class Command;
class QDialog;
class QLineEdit;

namespace namebox {

struct Controls {
    QLineEdit* Text1;
    Command* Command1;  // OK
    Command* Command2;  // Cancel
};

Controls setUp(QDialog* window, const QString& caption, twips::Size client, build::Sizing sizing);

}  // namespace namebox
