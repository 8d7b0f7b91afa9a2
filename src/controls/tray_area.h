#pragma once
// The program's icon in the notification area: a visible flag, a tooltip, the mouse button pressed on it,
// and a request to restore the main window (a left click or a double click).

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>

class TrayArea : public QObject {
    Q_OBJECT
public:
    explicit TrayArea(const QIcon& icon, const QString& toolTip, QObject* parent = nullptr);

    // The flag as last set; the icon itself leaves the area when the event loop next runs, unless shown again.
    bool visible() const { return visible_; }
    void setVisible(bool on);

    QString toolTip() const;
    // The tooltip from `source`, asked again after each toolTipChanged() while the icon shows, and when it
    // appears or the tip is read: a hidden icon's tip is never made.
    void setToolTipSource(std::function<QString()> source);
    void toolTipChanged();

    // Whether the desktop has a notification area at all; without one the main window minimises instead.
    static bool isAvailable();

signals:
    // The mouse button as the old 16-bit code: 1 left, 2 right, 4 middle.
    void mouseEvent(int button);
    void restoreRequested();

private:
    void refreshToolTip() const;

    mutable QSystemTrayIcon icon_;  // a child, so a test can find it
    bool visible_ = false;
    bool hidePending_ = false;
    std::function<QString()> toolTipSource_;
    mutable bool toolTipStale_ = false;
};
