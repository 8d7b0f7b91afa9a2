#include "controls/message_box.h"

#include <QLabel>

namespace {
MessageBoxes::Hook& hook()
{
    static MessageBoxes::Hook h;
    return h;
}
}  // namespace

namespace MessageBoxes {

void setHook(Hook h)
{
    hook() = std::move(h);
}

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    if (hook())
        return hook()(ShownMessage{icon, title, text, buttons});

    QMessageBox box(icon, title, text, buttons, parent);
    box.setLayoutDirection(Qt::RightToLeft);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);  // not mirrored
    return QMessageBox::StandardButton(box.exec());
}

}  // namespace MessageBoxes
