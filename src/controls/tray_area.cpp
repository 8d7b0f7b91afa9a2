#include "controls/tray_area.h"

#include <QTimer>

TrayArea::TrayArea(const QIcon& icon, const QString& toolTip, QObject* parent) : QObject(parent), icon_(icon, this)
{
    icon_.setToolTip(toolTip);
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
            case QSystemTrayIcon::Context:
                emit mouseEvent(2);
                break;
            case QSystemTrayIcon::MiddleClick:
                emit mouseEvent(4);
                break;
            case QSystemTrayIcon::Trigger:
                emit mouseEvent(1);
                emit restoreRequested();
                break;
            case QSystemTrayIcon::DoubleClick:
                emit restoreRequested();
                break;
            default:
                break;
        }
    });
}

void TrayArea::setVisible(bool on)
{
    visible_ = on;
    if (on) {
        refreshToolTip();
        icon_.setVisible(true);
        return;
    }
    // The icon leaves the area once control is back in the event loop: a show before then (minimising sets the
    // flag true, false and true) keeps it there, instead of destroying its window and building it again.
    if (!hidePending_ && icon_.isVisible()) {
        hidePending_ = true;
        QTimer::singleShot(0, this, [this] {
            hidePending_ = false;
            icon_.setVisible(visible_);
        });
    }
}

QString TrayArea::toolTip() const
{
    refreshToolTip();
    return icon_.toolTip();
}

void TrayArea::setToolTipSource(std::function<QString()> source)
{
    toolTipSource_ = std::move(source);
    toolTipChanged();
}

void TrayArea::toolTipChanged()
{
    toolTipStale_ = true;
    if (visible_)
        refreshToolTip();
}

void TrayArea::refreshToolTip() const
{
    if (!toolTipStale_ || !toolTipSource_)
        return;
    toolTipStale_ = false;
    icon_.setToolTip(toolTipSource_());
}

bool TrayArea::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}
