/*
 * Prepares a given dialog as the shared frame of the gallery's add and rename windows: a modal
 * tool window centred on the screen, holding the name line edit and the OK and Cancel buttons. It
 * returns those three controls for the caller to fill and connect.
 */
#include "settings/name_box_window.h"

#include "controls/command_button.h"
#include "controls/window_placement.h"
#include "settings/gallery_rules.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

namespace namebox {

Controls setUp(QDialog* window, const QString& caption, twips::Size client, build::Sizing sizing)
{
    build::toolWindow(window, caption, client, sizing);
    window->setModal(true);
    placement::centreOnScreen(window);

    auto* box = new QLineEdit(window);
    box->setObjectName(QStringLiteral("Text1"));
    // The box accepts no more than kMaxDisplayNameLength characters, the limit that the gallery
    // rules set for display names.
    box->setMaxLength(galleryrules::kMaxDisplayNameLength);
    box->setAlignment(build::mirrored(Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter);
    box->setLayoutDirection(build::direction());
    build::placeFitting(box, {480, 240, 3615, 285});

    auto* ok =
        build::button(window, "Command1", QCoreApplication::translate("NameBox", "موافق"), {2520, 600, 1095, 375});
    auto* cancel = build::button(window, "Command2", QCoreApplication::translate("NameBox", "إلغاء الأمر"),
                                 {1080, 600, 1095, 375});
    build::answerEnter(window, ok);
    return {box, ok, cancel};
}

}  // namespace namebox
