/*
 * Asks for a font through the installed hook when there is one, otherwise through Qt's modal font
 * dialog.
 */
#include "controls/font_dialog.h"

#include <QFontDialog>

namespace {
FontDialogs::Hook& hook()
{
    static FontDialogs::Hook h;
    return h;
}
}  // namespace

namespace FontDialogs {

void setHook(Hook h)
{
    hook() = std::move(h);
}

std::optional<QFont> getFont(QWidget* parent, const QFont& initial)
{
    if (hook())
        return hook()(initial);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
    // When the dialog is cancelled, nothing is returned, whatever font Qt hands back in that case.
    if (!ok)
        return std::nullopt;
    return chosen;
}

}  // namespace FontDialogs
