#pragma once
// Keeps the controls of a window that moves under a resting pointer told where the pointer is.
//
// The window system reports the pointer's crossing into a top-level window once, at the first pixel the
// window brings under it, and then nothing while the window slides on: the control that was under the pointer
// at that instant stays hovered, and the one that comes to rest under it never hears of it. After each move
// of the window, the pointer's last reported place is played again as a move at its new spot in the window,
// as the system itself does for a window that moves under the mouse on Windows. Nothing asks the window
// system where the pointer is: while it is over the window, every motion is reported to the window anyway.

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>

class QWidget;
class QWindow;

class RestingPointer : public QObject {
    Q_OBJECT
public:
    explicit RestingPointer(QWidget* window);

    // To be called after the window moved or changed its shape: the control now under the pointer takes the
    // hover, the one that was under it loses it.
    void windowMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchNativeWindow();

    QWidget* window_;
    QPointer<QWindow> watched_;
    std::optional<QPointF> pointer_;  // on the desktop, where the pointer was last reported over the window
};
