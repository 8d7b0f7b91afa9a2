#pragma once
// The reminder schedule and the main window's stored fields, apart from any widget: Start, Stop, the
// start-up decision, the long-interval timer and the popup's list.

#include "controls/extra_timer.h"
#include "core/data_folder.h"
#include "core/reminder_popup.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

class Schedule : public QObject {
    Q_OBJECT
public:
    using PopupFactory = std::function<std::unique_ptr<ReminderPopup>()>;

    Schedule(const DataFolder& folder, PopupFactory makePopup, QObject* parent = nullptr);
    ~Schedule() override;

    // The interval check of Start: the interval 1..59 first, then the display time 3..59.
    enum class StartCheck { Accepted, IntervalOutOfRange, DisplayTimeOutOfRange };
    static StartCheck checkStart(const QString& interval, const QString& displayTime);
    // Whether a stored interval starts the schedule at once at start-up: the whole text is a number, not 0.
    static bool startsAtOnce(const QString& interval);

    // The main window's fields, as the windows and files see them.
    QString Text1;  // interval count
    QString Text2;  // display time
    QString Text4 = QStringLiteral("MS Sans Serif");
    QString Text5 = QStringLiteral("1");
    QString Text6 = QStringLiteral("0");
    QString Text9 = QStringLiteral("Text9");
    bool Option1 = true;
    bool Option2 = false;

    bool running() const { return running_; }
    ExtraTimer& Timer1() { return timer1_; }
    ReminderPopup* popup() const { return popup_.get(); }
    const DataFolder& folder() const { return folder_; }

    // Start: false when a check refused it (a message has been shown).
    bool Start();
    void Stop();
    // Writes background.txt; false with the reason when it could not be saved.
    bool Svsetting(QString* error = nullptr);
    // Empties the popup's list and fills it from the active group.
    void seldate_click();
    void Wiswis2_click() { seldate_click(); }

    // Start-up: the active group and background.txt into the fields; seconds when no unit is chosen.
    void loadStoredSettings();
    // Re-reads option.txt into Text9 ("0" when it can't be read).
    void readActiveGroup();
    // Fills the fields that a missing or short background.txt left empty.
    void fillDefaults();

    // Parent of the schedule's message boxes.
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

signals:
    // Running or stopped changed; the window shows it.
    void stateChanged(bool running);
    // The stored fields were changed from the files (start-up, defaults); the window refreshes its boxes.
    void fieldsChanged();

private:
    ReminderPopup& ensurePopup();
    void destroyPopup();

    DataFolder folder_;
    PopupFactory makePopup_;
    std::unique_ptr<ReminderPopup> popup_;
    ExtraTimer timer1_;
    bool running_ = false;
    bool toldSaveFailure_ = false;
    QWidget* dialogParent_ = nullptr;
};
