#pragma once
// The program's icon in the notification area: a visible flag, a tooltip, the mouse button pressed on it,
// and a request to restore the main window (a left click or a double click).

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

class TrayArea : public QObject {
    Q_OBJECT
public:
    explicit TrayArea(const QIcon& icon, const QString& toolTip, QObject* parent = nullptr);

    bool visible() const { return visible_; }
    void setVisible(bool on);

    QString toolTip() const { return icon_.toolTip(); }
    void setToolTip(const QString& text) { icon_.setToolTip(text); }

    // Whether the desktop has a notification area at all; without one the main window minimises instead.
    static bool isAvailable();

signals:
    // The mouse button as the old 16-bit code: 1 left, 2 right, 4 middle.
    void mouseEvent(int button);
    void restoreRequested();

private:
    QSystemTrayIcon icon_;
    bool visible_ = false;
};
