#pragma once
// The reminder schedule and the main window's stored fields, apart from any widget: Start, Stop, the
// start-up decision, the long-interval timer and the popup's list.

#include "core/data_folder.h"
#include "core/day_rhythm.h"
#include "core/extra_settings.h"
#include "core/extra_timer.h"
#include "core/occasion_plan.h"
#include "core/reminder_gate.h"
#include "core/reminder_popup.h"
#include "core/settings_files.h"
#include "core/tray_status.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class DesktopProbe;

class Schedule : public QObject {
    Q_OBJECT
public:
    using PopupFactory = std::function<std::unique_ptr<ReminderPopup>()>;

    Schedule(const DataFolder& folder, PopupFactory makePopup, QObject* parent = nullptr);
    ~Schedule() override;

    // The interval check of Start: the interval 1..59 first, then the display time 3..59.
    enum class StartCheck { Accepted, IntervalOutOfRange, DisplayTimeOutOfRange };
    Q_ENUM(StartCheck)
    static StartCheck checkStart(const QString& interval, const QString& displayTime);
    // Whether a stored interval starts the schedule at once at start-up: the whole text is a number, not 0.
    static bool startsAtOnce(const QString& interval);

    // The main window's fields, as the windows and files see them: background.txt's, with the design
    // values until the files are read, and the active group.
    BackgroundSettings background{
        QStringLiteral("1"), QStringLiteral("MS Sans Serif"), QStringLiteral("0"), {}, {}, true, false};
    QString Text9 = QStringLiteral("Text9");

    bool running() const { return running_; }
    ExtraTimer& Timer1() { return timer1_; }
    // The popup, built at the first reminder after Start and gone at Stop; null in between.
    ReminderPopup* popup() const { return popup_.get(); }
    // The entries of the active group, as the last reload read them (read now when none has since the stored
    // settings were loaded); the popup picks from a copy.
    const ReminderList& entries();
    const DataFolder& folder() const { return folder_; }

    // Start: false when a check refused it (startRefused() has told why). A pause the user set stands through a
    // Stop and the Start that follows it (the popup's close button restarts so, and so does the program's next run)
    // unless this Start is the user's own, which ends it.
    enum class PauseOnStart { Keep, End };
    bool Start(PauseOnStart pause = PauseOnStart::Keep);
    void Stop();
    // Writes background.txt; false with the reason when it could not be saved.
    bool Svsetting(QString* error = nullptr);
    // Empties the popup's list and fills it from the active group.
    void seldate_click();
    void Wiswis2_click() { seldate_click(); }

    // Start-up: the active group and background.txt into the fields; seconds when no unit is chosen. The group's
    // entries are left for the first Start (or entries()), which reads them anyway. extras.txt is taken from
    // `extras` when the program has read it already, else read here.
    void loadStoredSettings(std::optional<ExtraSettings> extras = std::nullopt);
    // Re-reads option.txt into Text9 (the fallback group when it names none).
    void readActiveGroup();
    // Fills the fields that a missing or short background.txt left empty.
    void fillDefaults();

    // The long-interval timer switched by the other windows: the popup when a reminder has withdrawn, the
    // settings dialog when it opens. Switching on does nothing while the reminders are paused or one is held.
    void setLongTimerEnabled(bool on);

    // extras.txt, read once (at start-up, or at the first Start without one) and again only after another window
    // may have written it; the program's own writes (the pause) change the copy in memory as they change the file.
    // The pause kept there is set right when it differs from the one in force (run out, or written back from an
    // older copy).
    void loadExtraSettings();
    const ExtraSettings& extraSettings() const { return gate_.settings(); }
    // How long a fully shown reminder with this text stays.
    int staySeconds(int displaySeconds, const QString& text) const;
    int staySeconds(int displaySeconds, const ReminderEntry& entry) const;
    // The group of the time of day, the quiet after prayers and the next prayer, from extras.txt.
    DayRhythm& dayRhythm() { return rhythm_; }
    const DayRhythm& dayRhythm() const { return rhythm_; }
    // The group whose list the popup shows: Text9's, or the time of day's when Text9 asks for it; 0 for none.
    int listGroup() const;

    // Quick actions of the notification area. Each does nothing while the schedule is stopped.
    // One reminder at once (false when none could be shown); the interval starts again after it.
    bool showNow();
    // A pause is kept in extras.txt as soon as it is set, so that it outlasts the program.
    void pauseUntil(const QDateTime& until);
    void pauseFor(qint64 ms) { pauseUntil(clock_().addMSecs(ms)); }
    // Until the next Fajr of the user's place (its quiet, when on, follows as after any prayer); without a place
    // of the user's own, until 06:00.
    void pauseUntilMorning();
    void resume();
    // The end of the pause the user set; invalid when there is none.
    QDateTime pausedUntil() const { return gate_.pausedUntil(); }

    TrayStatus status() const;
    // The popup of the reminder on screen; null while none shows.
    ReminderPopup* shownPopup() const { return showing_ ? popup_.get() : nullptr; }
    QDateTime now() const { return clock_(); }

    // The next occasion of the week or the Hijri year the one timer waits for; nothing while stopped or when
    // every occasion is off.
    std::optional<occasions::Due> nextOccasion() const { return nextOccasion_; }

    // Stand-ins for tests: the desktop (not owned) and the clock.
    void setDesktopProbe(DesktopProbe* probe);
    void setClock(ReminderGate::Clock clock);

signals:
    // Running or stopped changed; the window shows it.
    void stateChanged(bool running);
    // What the tooltip tells changed: running, waiting until, showing, held, paused until.
    void statusChanged();
    // The stored fields were changed from the files (start-up, defaults); the window refreshes its boxes.
    void fieldsChanged();
    // Start refused the interval or the display time; the schedule stays as it was.
    void startRefused(Schedule::StartCheck why);
    // Start could not save background.txt; told at the first such Start only, the schedule runs all the same.
    void settingsNotSaved();

private:
    ReminderPopup& ensurePopup();
    void destroyPopup();
    DesktopProbe& probe();
    void reminderDue();
    void showReminder();
    void armLongTimer();
    void startHolding();
    void endHolding();
    void afterFullScreen();
    void waitForQuietEnd();
    void afterQuiet();
    void followHold(ReminderGate::Verdict verdict);
    void dayRhythmChanged();
    void waitForPauseEnd();
    void endPause();
    void restorePause();
    void savePause();
    // Writes extras.txt with one instant changed; the copy in memory changes only when the file was written.
    void keepInExtras(QDateTime ExtraSettings::*field, const QDateTime& value, const char* failure);
    void readExtraSettingsOnce();
    void useExtraSettings();
    void armOccasionTimer();
    void occasionDue();
    // The text of a pending occasion, shown in place of the next entry; false when none is pending.
    bool showPendingOccasion();

    DataFolder folder_;
    PopupFactory makePopup_;
    std::unique_ptr<ReminderPopup> popup_;
    ReminderList entries_;
    ExtraTimer timer1_;
    bool running_ = false;
    bool showing_ = false;  // a reminder is on screen, from its start until it has withdrawn
    QDateTime nextDue_;
    ExtraSettings extras_;  // extras.txt as last read or written
    bool extrasRead_ = false;
    bool toldSaveFailure_ = false;
    ReminderGate::Clock clock_;
    std::unique_ptr<DesktopProbe> ownProbe_;
    DesktopProbe* probe_ = nullptr;
    DayRhythm rhythm_;
    int loadedGroup_ = 0;         // the group the popup's list was filled from
    bool entriesWanted_ = false;  // the stored settings are loaded and the group's entries not read yet
    ReminderGate gate_;
    QTimer resumeTimer_;    // one shot, to the end of a pause
    QTimer settleTimer_;    // one shot, a moment after a full screen ended
    QTimer quietTimer_;     // one shot, to the end of the quiet after a prayer
    QTimer occasionTimer_;  // one shot, to the next occasion
    std::optional<occasions::Due> nextOccasion_;
    std::optional<occasions::Due> pendingOccasion_;  // due, waiting for the gate to let a reminder show
    QDateTime occasionsTakenUntil_;                  // occasions up to this instant are taken; invalid while stopped
};
