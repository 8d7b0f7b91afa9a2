/*
 * Sets up the settings windows and places their controls from twips. setUp gives a dialog its
 * flags, caption, right-to-left direction and a fixed or resizable size, then centres it. place
 * converts a twips rectangle and grows it to the control's size hint. addNameBoxAndButtons creates
 * the name box and the two buttons that the add and rename windows share.
 */
#include "settings/tool_window.h"

#include "controls/command_button.h"
#include "controls/twips.h"
#include "settings/gallery_rules.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace toolwindow {

void setUp(QDialog* window, const QString& caption, int widthTwips, int heightTwips, bool sizable)
{
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setLayoutDirection(Qt::RightToLeft);
    window->setModal(true);
    const QSize size = twips::size(widthTwips, heightTwips);
    // A sizable window only gets a starting size; any other window cannot be resized.
    if (sizable)
        window->resize(size);
    else
        window->setFixedSize(size);
    centreOnScreen(window);
}

void centreOnScreen(QWidget* window)
{
    // With no screen at all, the window stays where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame geometry includes the title bar, so the whole window is centred, not only its
    // client area.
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
        // The height only grows. A 19-pixel rectangle with a 24-pixel hint gets 5 more pixels, 2
        // above and 3 below.
        r.adjust(0, -extra / 2, 0, extra - extra / 2);
    }
    control->setGeometry(r);
}

NameBoxControls addNameBoxAndButtons(QDialog* window)
{
    auto* box = new QLineEdit(window);
    box->setObjectName(QStringLiteral("Text1"));
    box->setMaxLength(galleryrules::kMaxDisplayNameLength);
    box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);  // right even in a mirrored window
    box->setLayoutDirection(Qt::RightToLeft);
    // The box goes through place, so a taller font makes it taller. The buttons keep their exact
    // twips rectangles.
    place(box, QRect(480, 240, 3615, 285));

    auto* ok = new Command(window);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setCaption(QStringLiteral("موافق"));
    ok->setGeometry(twips::rect(2520, 600, 1095, 375));
    auto* cancel = new Command(window);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setCaption(QStringLiteral("إلغاء الأمر"));
    cancel->setGeometry(twips::rect(1080, 600, 1095, 375));
    return {box, ok, cancel};
}

}  // namespace toolwindow
