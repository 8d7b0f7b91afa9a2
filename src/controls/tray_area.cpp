#include "controls/tray_area.h"

TrayArea::TrayArea(const QIcon& icon, const QString& toolTip, QObject* parent) : QObject(parent), icon_(icon)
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
    icon_.setVisible(on);
}

bool TrayArea::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}
