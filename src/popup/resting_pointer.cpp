#include "popup/resting_pointer.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

RestingPointer::RestingPointer(QWidget* window) : QObject(window), window_(window)
{
    watchNativeWindow();
}

void RestingPointer::watchNativeWindow()
{
    // The native window comes into being when the window is first shown (or created ahead of that).
    QWindow* handle = window_->windowHandle();
    if (handle == watched_)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = handle;
    pointer_.reset();
    if (watched_)
        watched_->installEventFilter(this);
}

bool RestingPointer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != watched_)
        return false;
    switch (event->type()) {
        case QEvent::Enter:
            pointer_ = static_cast<QEnterEvent*>(event)->globalPosition();
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            pointer_ = static_cast<QMouseEvent*>(event)->globalPosition();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            pointer_.reset();
            break;
        default:
            break;
    }
    return false;
}

void RestingPointer::windowMoved()
{
    watchNativeWindow();
    // A held button keeps the press wherever the pointer goes: nothing to tell until the release.
    if (!pointer_ || !watched_ || !window_->isVisible() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    const QPointF local = window_->mapFromGlobal(*pointer_);
    const QPoint pixel = local.toPoint();
    const QRegion shown = window_->mask().isEmpty() ? QRegion(window_->rect()) : window_->mask();
    if (!shown.contains(pixel))
        return;  // the window system reports the pointer's leaving
    QMouseEvent move(QEvent::MouseMove, local, local, *pointer_, Qt::NoButton, Qt::NoButton,
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(watched_, &move);
}
