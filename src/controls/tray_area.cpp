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
    if (on)
        refreshToolTip();
    icon_.setVisible(on);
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
