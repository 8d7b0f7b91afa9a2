#include "settings/tool_window.h"

#include "controls/twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace toolwindow {

void setUp(QDialog* window, const QString& caption, int widthTwips, int heightTwips, bool sizable)
{
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setLayoutDirection(Qt::RightToLeft);
    window->setModal(true);
    const QSize size = twips::size(widthTwips, heightTwips);
    if (sizable)
        window->resize(size);
    else
        window->setFixedSize(size);
    centreOnScreen(window);
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void place(QWidget* control, const QRect& twipsRect)
{
    QRect r = twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
    const int needed = control->sizeHint().height();
    if (needed > r.height()) {
        const int extra = needed - r.height();
        r.adjust(0, -extra / 2, 0, extra - extra / 2);
    }
    control->setGeometry(r);
}

}  // namespace toolwindow
