#include "popup/on_top.h"

#include <QWidget>

bool SetOnTop(QWidget* window, bool on)
{
    if (!window)
        return false;
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
        // Changing the flags re-creates the native window, which hides it; show it again as it was.
        const bool wasVisible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (wasVisible)
            window->show();
    }
    if (on)
        window->raise();
    return true;
}
