/*
 * Free helpers that frame a QDialog and create controls placed by twip rectangles. setUp gives a
 * fixed dialog with only a title and a close button. setWindowHeight and windowHeight convert
 * between the design height, which counts the frame, and the client area's pixel size.
 * centreOnScreen places a window in its screen's available area. Each control builder sets the
 * object name, geometry and direction, keeping the right-to-left reading order of the dialogs.
 */
#include "online/online_window_frame.h"

#include "controls/twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextOption>

namespace onlineframe {

void setUp(QDialog* dialog, const QString& objectName, const QString& title, bool toolWindow)
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(title);
    dialog->setLayoutDirection(Qt::RightToLeft);
    // With CustomizeWindowHint only the listed hints apply, so no minimise or maximise boxes
    // appear. The fixed-size hint, together with the disabled size grip, keeps the size as set.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (toolWindow)
        flags |= Qt::Tool;
    dialog->setWindowFlags(flags);
    dialog->setSizeGripEnabled(false);
}

void setWindowHeight(QDialog* dialog, int clientWidthTwips, int windowHeightTwips, int frameTwips)
{
    // For example, a 2295-twip window with a 345-twip frame gets a 1950-twip client area.
    dialog->setFixedSize(twips::size(clientWidthTwips, windowHeightTwips - frameTwips));
}

int windowHeight(const QDialog* dialog, int frameTwips)
{
    // This is the inverse of setWindowHeight: the client height in twips plus the frame.
    return twips::fromPixels(dialog->height()) + frameTwips;
}

void centreOnScreen(QWidget* window)
{
    // Falls back to the primary screen while the window has none. With no screen at all, the
    // window stays where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window's centre is put on the centre of the area left free of taskbars, by stepping back
    // half its width and half its height.
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);  // right even in a mirrored window
    l->setLayoutDirection(Qt::RightToLeft);
    return l;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, const QRect& place, bool rightToLeft)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(place);
    e->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // AlignAbsolute makes left and right physical. A left-to-right address box inside a
    // right-to-left dialog therefore still aligns left.
    e->setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& place)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    // Without auto-default, focusing a button does not make it the one that Enter presses.
    b->setAutoDefault(false);
    return b;
}

QPlainTextEdit* textBox(QWidget* parent, const QString& name, const QRect& place)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(name);
    t->setGeometry(place);
    t->setLayoutDirection(Qt::RightToLeft);
    QTextOption option = t->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    // The paragraphs are right-aligned and right-to-left through the document's default option, in
    // addition to the widget's own layout direction.
    t->document()->setDefaultTextOption(option);
    return t;
}

}  // namespace onlineframe
