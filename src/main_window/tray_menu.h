#pragma once
// The quick actions of the notification-area icon's menu: start and stop, a reminder now, a pause, resume, the
// reminder on screen (hold, copy, close), and the active group. The main window adds its own items below them. The
// items follow the schedule as it changes, also while the menu is open.

#include "controls/named_action.h"

#include <QMenu>

class QAction;
class ReminderPopup;
class Schedule;

class TrayMenu : public QMenu {
    Q_OBJECT
public:
    TrayMenu(Schedule& schedule, QWidget* parent);

signals:
    // The user picked a group; the main window stores it as the group chooser does.
    void groupChosen(int group);

private:
    template <typename Handler>
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, Handler handler)
    {
        return addNamedAction(menu, name, caption, this, handler);
    }
    void refresh();
    void withShown(void (ReminderPopup::*action)());

    Schedule& schedule_;
    QAction* start_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* showNow_ = nullptr;
    QMenu* pause_ = nullptr;
    QAction* resume_ = nullptr;
    QMenu* shown_ = nullptr;  // hold, copy or close the reminder on screen
    QList<QPair<int, QAction*>> groups_;
};
