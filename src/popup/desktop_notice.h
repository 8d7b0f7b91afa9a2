#pragma once
// A reminder sent to the desktop's notification service (org.freedesktop.Notifications on the session bus), for
// a desktop where the popup can't be placed or a user who prefers the desktop's own notifications: the
// remembrance is the body, and a copy action puts it on the clipboard as the popup's copy button does.

#include <QHash>
#include <QObject>
#include <QString>

class DesktopNotice : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotice(QObject* parent = nullptr);
    ~DesktopNotice() override;

    // Whether a notification service is on the session bus now.
    static bool available();

    // Shows `text` for `seconds`, in place of the notice shown before; false when the service refused it.
    bool show(const QString& text, int seconds);
    // The reminder is over: the next one is a notice of its own (this one may stay in the desktop's list).
    void finish() { id_ = 0; }
    // Takes the notice shown off the desktop.
    void withdraw();

signals:
    // The user chose the copy action of a notice, also of one left in the desktop's list.
    void copyChosen(const QString& text);

private slots:
    void actionInvoked(uint id, const QString& action);
    void closed(uint id, uint reason);

private:
    uint id_ = 0;
    QHash<uint, QString> texts_;  // the latest notices' remembrances, by id, for their copy actions
    bool listening_ = false;
};
