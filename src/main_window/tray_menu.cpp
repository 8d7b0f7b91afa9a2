#include "main_window/tray_menu.h"

#include "controls/interface_texts.h"
#include "core/active_group.h"
#include "core/arabic_count.h"
#include "core/reminder_popup.h"
#include "core/schedule.h"

#include <QActionGroup>

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;

// The groups as the menu offers them, in the group chooser's order.
struct TrayGroup {
    int number;
    const char* name;
    const char* caption;  // translated where shown
};
constexpr TrayGroup kTrayGroups[] = {
    {1, "group1", QT_TRANSLATE_NOOP("TrayMenu", "الأذكار المدمجة والمضافة إليها")},
    {4, "group4", QT_TRANSLATE_NOOP("TrayMenu", "أدعية من القرآن الكريم")},
    {2, "group2", QT_TRANSLATE_NOOP("TrayMenu", "أذكار الصباح")},
    {3, "group3", QT_TRANSLATE_NOOP("TrayMenu", "أذكار المساء")},
    {activegroup::kByTimeOfDay, "group5", QT_TRANSLATE_NOOP("TrayMenu", "حسب وقت اليوم")},
};

}  // namespace

TrayMenu::TrayMenu(Schedule& schedule, QWidget* parent) : QMenu(parent), schedule_(schedule)
{
    // Opening the settings or the group chooser stops the reminders: the user starts them again from here too.
    // This Start is the user's own, so it ends a pause, as the main window's Start button does.
    start_ = addItem(this, "start", tr("تشغيل التذكير"), [this] { schedule_.Start(Schedule::PauseOnStart::End); });
    stop_ = addItem(this, "stop", tr("إيقاف التذكير"), [this] { schedule_.Stop(); });
    addSeparator()->setObjectName(QStringLiteral("running"));

    showNow_ = addItem(this, "showNow", tr("اعرض ذكراً الآن"), [this] { schedule_.showNow(); });
    pause_ = addMenu(tr("إيقاف مؤقت"));
    pause_->setObjectName(QStringLiteral("pauseMenu"));
    addItem(pause_, "pause15", tr("لمدة %1").arg(arabiccount::shownMinutes(15)),
            [this] { schedule_.pauseFor(15 * kMinuteMs); });
    addItem(pause_, "pause60", tr("لمدة ساعة"), [this] { schedule_.pauseFor(60 * kMinuteMs); });
    addItem(pause_, "pauseMorning", tr("حتى الصباح التالي"), [this] { schedule_.pauseUntilMorning(); });
    resume_ = addItem(this, "resume", tr("استئناف التذكير"), [this] { schedule_.resume(); });

    // The reminder on screen, for a user who can't reach the popup's small buttons with the pointer.
    shown_ = addMenu(interfacetexts::trayPopupMenu());
    shown_->setObjectName(QStringLiteral("shownMenu"));
    addItem(shown_, "holdShown", interfacetexts::trayHoldPopup(),
            [this] { withShown(&ReminderPopup::holdOrContinue); });
    addItem(shown_, "copyShown", interfacetexts::trayCopyPopup(), [this] { withShown(&ReminderPopup::copyShown); });
    addItem(shown_, "closeShown", interfacetexts::trayClosePopup(), [this] { withShown(&ReminderPopup::closeShown); });

    QMenu* groups = addMenu(tr("مجموعة الأذكار"));
    groups->setObjectName(QStringLiteral("groupMenu"));
    auto* exclusive = new QActionGroup(groups);
    for (const TrayGroup& g : kTrayGroups) {
        QAction* action = addItem(groups, g.name, tr(g.caption), [this, n = g.number] { emit groupChosen(n); });
        action->setCheckable(true);
        exclusive->addAction(action);
        groups_.append({g.number, action});
    }
    addSeparator()->setObjectName(QStringLiteral("quick"));

    // The active group can change behind the menu (the chooser, option.txt): it is looked at each opening.
    connect(this, &QMenu::aboutToShow, this, &TrayMenu::refresh);
    connect(&schedule_, &Schedule::stateChanged, this, &TrayMenu::refresh);
    connect(&schedule_, &Schedule::statusChanged, this, &TrayMenu::refresh);
    refresh();
}

void TrayMenu::refresh()
{
    const ScheduleStatus status = schedule_.status().status;
    const bool running = status != ScheduleStatus::Stopped;
    start_->setEnabled(!running);
    stop_->setEnabled(running);
    showNow_->setEnabled(running && status != ScheduleStatus::Showing);
    pause_->setEnabled(running);
    // A reminder shown on demand during a pause leaves the pause standing: it can still be ended.
    resume_->setEnabled(running && schedule_.pausedUntil().isValid());
    shown_->setEnabled(schedule_.shownPopup() != nullptr);
    for (const auto& [number, action] : groups_)
        action->setChecked(schedule_.Text9 == QString::number(number));
}

void TrayMenu::withShown(void (ReminderPopup::*action)())
{
    if (ReminderPopup* popup = schedule_.shownPopup())
        (popup->*action)();
}
